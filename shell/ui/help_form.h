// THelpForm: the About box with the version, credits and a link to the
// player's guide.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gravlin {

class Language;
struct Session;

class THelpForm final : public QDialog {
  Q_OBJECT
 public:
  THelpForm(Session& s, QWidget* mainWindow);
  void ShowAbout();

  QLabel* Credits = nullptr;
  QLabel* ASLink1 = nullptr;
  QPushButton* BAboutClose = nullptr;

 private:
  Session& s_;
  QWidget* main_;
};

// The About box's line that names the MIDI sound font in use, in the
// language's words.
QString SoundFontLine(const Language& language, const std::string& soundFont);

// The player's guide shipped in the data folder, in the language of the
// language file in use (".../German.ini" gives guide/German.html), else the
// English one, as a file URL.
QString GuideLink(const std::string& dataFolder, const std::string& languageFile);

}  // namespace gravlin

// THelpForm: the About box with the version, credits and a link to the
// game's README.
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

// The README beside or above the program's folder, as a file URL; the
// project's page name when none is found.
QString ReadmeLink(const std::string& programFolder);

}  // namespace gravlin

// TCustomGameForm: the custom game dialog. It shows the chosen pack, music
// and language files, asks for new ones and runs the pack tool; the rules
// live in shell/app/custom_game.
#pragma once

#include <QDialog>
#include <functional>

#include "shell/app/custom_game.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gravlin {

class TGravlinForm;

class TCustomGameForm final : public QDialog, public CustomGamePort {
  Q_OBJECT
 public:
  TCustomGameForm(Session& s, TGravlinForm& mainWindow);

  // The Settings command: texts of the language in use, centred on the main
  // window, modal.
  void ShowCustomGame();

  QGroupBox* CustomGroupBox1 = nullptr;
  QLabel* CustomLabel32 = nullptr;
  QLineEdit* EditCustom32 = nullptr;
  QPushButton* BLoad32 = nullptr;
  QLabel* CustomLabel40 = nullptr;
  QLineEdit* EditCustom40 = nullptr;
  QPushButton* BLoad40 = nullptr;
  QLabel* CustomLabelFonts = nullptr;
  QLineEdit* EditCustomFonts = nullptr;
  QPushButton* BLoadFonts = nullptr;
  QGroupBox* CustomGroupBox2 = nullptr;
  QLabel* CustomSoundsLabel = nullptr;
  QLineEdit* EditCustomSounds = nullptr;
  QPushButton* BLoadSounds = nullptr;
  QLabel* CustomMusicLabel = nullptr;
  QLineEdit* EditCustomMusic = nullptr;
  QPushButton* BLoadMusic = nullptr;
  QPushButton* UnpackButton = nullptr;
  QPushButton* PackButton = nullptr;
  QGroupBox* LanguageGroupBox = nullptr;
  QLineEdit* EditLanguage = nullptr;
  QPushButton* BLanguage = nullptr;
  QPushButton* BCustomClose = nullptr;

  // CustomGamePort
  std::optional<std::string> ChooseOpenFile(const std::string& folder, const std::string& filter,
                                            const std::string& defaultSuffix) override;
  std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string& filter,
                                            const std::string& defaultSuffix) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  void Inform(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void StopTimers() override;
  void StartTimers() override;
  void LanguageChanged() override;

  // Every closing (Close, Escape, the close box) runs CustomClose.
  void done(int result) override;

 private:
  // The six edit boxes show the file names of the six paths.
  void ShowFileNames();
  // Captions from the language file.
  void ApplyTexts();
  // Runs one button's rules, then shows the paths as they now are.
  void Act(const std::function<void()>& rules);

  Session& s_;
  TGravlinForm& main_;
};

}  // namespace gravlin

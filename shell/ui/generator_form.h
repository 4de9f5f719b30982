// TGeneratorForm: the Cave generator dialog of the editor. It fills the shown
// cave and level from a seed, four probabilities and five list choices, which
// it keeps in the slot.
#pragma once

#include <QDialog>
#include <array>

#include "caves/editor/dialog_context.h"
#include "caves/editor/generator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gravlin {

class Language;
class TUpDown;

class TGeneratorForm final : public QDialog {
  Q_OBJECT
 public:
  // Creation: the five lists take their entries from the language in use now.
  TGeneratorForm(const Language& language, QWidget* mainWindow);

  // Shows the dialog modally, centred on the main window, with the texts of
  // the language and the settings of the context's slot. Returns whether the
  // set was changed (a Generate, or a Close that stored other settings).
  bool ShowFor(QWidget* mainWindow, const Language& language, const EditorDialogContext& ctx);

  // Seed, then probabilities 1..4.
  std::array<QLineEdit*, 5> GenEdit{};
  std::array<TUpDown*, 5> UpDown{};
  std::array<QLabel*, 5> GenLab_Number{};  // GenLab_Seed, GenLab_Prob1..4
  // Initial item, then items 1..4.
  std::array<QComboBox*, 5> GenComboBox{};
  std::array<QLabel*, 5> GenLab_List{};  // GenLab_InitialItem, GenLab_Item1..4
  QPushButton* GenButton_Generate = nullptr;
  QPushButton* BGeneratorClose = nullptr;

 private:
  void Show(const Language& language);
  void ShowSettings();
  void GenButton_GenerateClick();
  void BGeneratorCloseClick();

  EditorDialogContext ctx_;
  // The settings as the controls show them; a byte changes only when its
  // control is changed, so an out-of-range byte survives a Close.
  GeneratorSettings settings_;
  bool changed_ = false;
};

}  // namespace gravlin

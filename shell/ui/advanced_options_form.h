// TAdvancedOptionsForm: the Advanced options dialog of the editor, for the
// less common parameters and the construction-kit transforms of the shown
// cave and level.
#pragma once

#include <array>

#include "caves/editor/advanced_options.h"
#include "shell/ui/slot_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gravlin {

class TUpDown;

class TAdvancedOptionsForm final : public TSlotDialog {
  Q_OBJECT
 public:
  // creation: the eleven lists take their entries from the language in use now.
  TAdvancedOptionsForm(const Language& language, QWidget* mainWindow);

  QGroupBox* GroupBoxProperties = nullptr;
  QGroupBox* GroupBoxZEKT = nullptr;
  // In the order of AdvancedValues: Edit_AmoebaMax .. Edit_ExtraTime.
  std::array<QLabel*, AdvancedValueCount> ValueLabel{};
  std::array<QLineEdit*, AdvancedValueCount> Edit{};
  std::array<TUpDown*, AdvancedValueCount> UpDown{};
  QCheckBox* CheckBox_Stops = nullptr;
  QCheckBox* CheckBox_Intermission = nullptr;
  // ComboBox1 .. ComboBox11 with their labels.
  std::array<QLabel*, AdvancedListCount> ListLabel{};
  std::array<QComboBox*, AdvancedListCount> ComboBox{};
  QPushButton* Button_Reset = nullptr;
  QPushButton* BAdvancedClose = nullptr;

 private:
  void Activate(const Language& language) override { ActivateOptions(language); }
  void StoreShown(CaveSet& set) const override;
  void ActivateOptions(const Language& language);
  void ShowOptions();
  void Button_ResetClick();
  std::array<QCheckBox*, AdvancedCheckCount> Checks() const { return {CheckBox_Stops, CheckBox_Intermission}; }

  // The bytes as the controls show them; a byte changes only when its
  // control is changed, so an out-of-range byte survives a Close.
  AdvancedOptions options_;
};

}  // namespace gravlin

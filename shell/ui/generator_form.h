// TGeneratorForm: the Cave generator dialog of the editor. It fills the shown
// cave and level from a seed, four probabilities and five list choices, which
// it keeps in the slot.
#pragma once

#include <array>

#include "caves/editor/generator.h"
#include "shell/ui/slot_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gravlin {

class TUpDown;

// One column of the dialog: the seed and the probabilities, or the initial
// item and the items.
inline constexpr size_t GeneratorRows = 1 + std::tuple_size_v<decltype(GeneratorSettings::probability)>;

class TGeneratorForm final : public TSlotDialog {
  Q_OBJECT
 public:
  // Creation: the five lists take their entries from the language in use now.
  TGeneratorForm(const Language& language, QWidget* mainWindow);

  // Seed, then probabilities 1..4.
  std::array<QLineEdit*, GeneratorRows> GenEdit{};
  std::array<TUpDown*, GeneratorRows> UpDown{};
  std::array<QLabel*, GeneratorRows> GenLab_Number{};  // GenLab_Seed, GenLab_Prob1..4
  // Initial item, then items 1..4.
  std::array<QComboBox*, GeneratorRows> GenComboBox{};
  std::array<QLabel*, GeneratorRows> GenLab_List{};  // GenLab_InitialItem, GenLab_Item1..4
  QPushButton* GenButton_Generate = nullptr;
  QPushButton* BGeneratorClose = nullptr;

 private:
  void Activate(const Language& language) override { Show(language); }
  void StoreShown(CaveSet& set) const override;
  void Show(const Language& language);
  void ShowSettings();
  void GenButton_GenerateClick();
  // The byte behind row i of each column.
  uint8_t& NumberByte(size_t i) { return i == 0 ? settings_.seed : settings_.probability[i - 1]; }
  uint8_t& ListByte(size_t i) { return i == 0 ? settings_.initialItem : settings_.item[i - 1]; }

  // The settings as the controls show them; a byte changes only when its
  // control is changed, so an out-of-range byte survives a Close.
  GeneratorSettings settings_;
  const Language* language_ = nullptr;  // the language of the last Show
};

}  // namespace gravlin

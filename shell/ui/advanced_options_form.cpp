/*
 * Builds a dialog from the tables of values, check boxes and lists, and edits a private copy of
 * the option bytes. Activation loads the copy for the shown cave and level and puts it into the
 * controls; the controls' signals then write single bytes back to the copy. StoreShown hands the
 * whole copy to the cave set. The control arrays, the tables and the arrays in options_ share
 * their indexes, so their orders must agree.
 */
#include "shell/ui/advanced_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "caves/editor/item_names.h"
#include "settings/language_file.h"
#include "shell/ui/fitting_list.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/up_down.h"

namespace gravlin {

namespace {

// Inside each group: rows of 40 pixels, a label and 16 pixels below it the
// field or list; the check boxes follow the values in rows of 26 pixels.
constexpr int RowTop = 16;
constexpr int RowStep = 40;
constexpr int FieldBelowLabel = 16;
constexpr int Inset = 10;
constexpr int CheckGap = 18;
constexpr int CheckStep = 26;
constexpr int GroupBottom = 12;
constexpr int GroupWidth = 220;
constexpr int Margin = 10;
constexpr int GroupTop = 8;
constexpr int ButtonGap = 23;

// Row 2 has its label at 16 + 2 * 40 = 96 and its field at 96 + 16 = 112.
constexpr int RowY(int row) { return RowTop + RowStep * row; }
constexpr int CheckY(int i) { return RowY(AdvancedValueCount) + CheckGap + CheckStep * i; }
// The last check box is 17 pixels high. As the height comes from the table sizes, a new value or
// check box also pushes the buttons down.
constexpr int PropertiesHeight = CheckY(AdvancedCheckCount - 1) + 17 + GroupBottom;
constexpr int ZektHeight = RowY(AdvancedListCount) + 9;
constexpr int ButtonsY = GroupTop + PropertiesHeight + ButtonGap;

}  // namespace

TAdvancedOptionsForm::TAdvancedOptionsForm(const Language& language, QWidget* mainWindow)
    : TSlotDialog("AdvancedOptionsForm", mainWindow) {
  // The height fits the taller column: the list group on the right, or the properties group with
  // the 25-pixel buttons below it.
  setFixedSize(Margin + 2 * GroupWidth + Margin + Margin,
               std::max(GroupTop + ZektHeight, ButtonsY + 25) + GroupBottom);

  GroupBoxProperties = new QGroupBox(this);
  GroupBoxProperties->setObjectName("GroupBoxProperties");
  GroupBoxProperties->setGeometry(Margin, GroupTop, GroupWidth, PropertiesHeight);
  for (size_t i = 0; i < AdvancedValueCount; ++i) {
    const AdvancedValue& v = AdvancedValues[i];
    const int y = RowY(static_cast<int>(i));
    ValueLabel[i] = new QLabel(GroupBoxProperties);
    ValueLabel[i]->setGeometry(Inset, y, 200, 13);
    Edit[i] = new QLineEdit(GroupBoxProperties);
    Edit[i]->setObjectName(Qs(v.control));
    Edit[i]->setGeometry(Inset, y + FieldBelowLabel, 40, 21);
    UpDown[i] = new TUpDown(Edit[i], GroupBoxProperties);
    UpDown[i]->setObjectName(Qs(v.upDown));
    UpDown[i]->setGeometry(Inset + 40, y + FieldBelowLabel, 40, 21);
    // The range is set before Changed is connected, so setting it cannot write to options_.
    UpDown[i]->SetRange(v.min, v.max);
    ValueLabel[i]->setBuddy(Edit[i]);
    // Change: the byte follows the arrows; Close decides what is stored.
    connect(UpDown[i], &TUpDown::Changed, this,
            [this, i](int shown) { options_.values[i] = StoredValue(static_cast<int>(i), shown); });
  }
  // Checks() copies these two pointers, so both boxes must exist before it is called.
  CheckBox_Stops = new QCheckBox(GroupBoxProperties);
  CheckBox_Intermission = new QCheckBox(GroupBoxProperties);
  const auto checks = Checks();
  for (size_t i = 0; i < AdvancedCheckCount; ++i) {
    checks[i]->setObjectName(Qs(AdvancedChecks[i].control));
    checks[i]->setGeometry(Inset, CheckY(static_cast<int>(i)), 200, 17);
    connect(checks[i], &QCheckBox::toggled, this, [this, i](bool ticked) { options_.checks[i] = CheckByte(ticked); });
  }

  GroupBoxZEKT = new QGroupBox(this);
  GroupBoxZEKT->setObjectName("GroupBoxZEKT");
  GroupBoxZEKT->setGeometry(Margin + GroupWidth + Margin, GroupTop, GroupWidth, ZektHeight);
  for (size_t i = 0; i < AdvancedListCount; ++i) {
    const AdvancedList& l = AdvancedLists[i];
    const int y = RowY(static_cast<int>(i));
    ListLabel[i] = new QLabel(GroupBoxZEKT);
    ListLabel[i]->setGeometry(Inset, y, 200, 13);
    ComboBox[i] = new TFittingList(GroupBoxZEKT);
    ComboBox[i]->setObjectName(Qs(l.control));
    ComboBox[i]->setGeometry(Inset, y + FieldBelowLabel, 200, 21);
    ComboBox[i]->setMaxVisibleItems(12);
    // An entry's position is the byte that gets stored, while its text comes from firstItem +
    // position: with firstItem 5, entry 3 shows item 8 and stores 3. Filling an empty QComboBox
    // selects its first entry and signals that, so the entries are added before the connect below.
    for (int e = 0; e < l.count; ++e) ComboBox[i]->addItem(Qs(language.Text("Items", ItemsKey(l.firstItem + e))));
    ListLabel[i]->setBuddy(ComboBox[i]);
    // ComboChange.
    connect(ComboBox[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      // Index -1 means no selection and must not be cast to a byte, where it would become 255.
      if (index >= 0) options_.lists[i] = static_cast<uint8_t>(index);
    });
  }

  Button_Reset = new QPushButton(this);
  Button_Reset->setObjectName("Button_Reset");
  Button_Reset->setGeometry(Margin + 2, ButtonsY, 100, 25);
  BAdvancedClose = new QPushButton(this);
  BAdvancedClose->setObjectName("BAdvancedClose");
  BAdvancedClose->setGeometry(Margin + 2 + 116, ButtonsY, 100, 25);
  connect(Button_Reset, &QPushButton::clicked, this, &TAdvancedOptionsForm::Button_ResetClick);
  connect(BAdvancedClose, &QPushButton::clicked, this, &TAdvancedOptionsForm::CloseClick);
}

void TAdvancedOptionsForm::ActivateOptions(const Language& language) {
  auto text = [&](std::string_view section, std::string_view key) { return Qs(language.Text(section, key)); };
  setWindowTitle(text("Editor", "Advanced"));
  Button_Reset->setText(text("Advanced", "Reset"));
  GroupBoxProperties->setTitle(text("Advanced", "Properties"));
  GroupBoxZEKT->setTitle(text("Advanced", "ZEKT"));
  for (size_t i = 0; i < AdvancedValueCount; ++i) ValueLabel[i]->setText(text("Advanced", AdvancedValues[i].key));
  const auto checks = Checks();
  for (size_t i = 0; i < AdvancedCheckCount; ++i) checks[i]->setText(text("Advanced", AdvancedChecks[i].key));
  for (size_t i = 0; i < AdvancedListCount; ++i) ListLabel[i]->setText(text("Advanced", AdvancedLists[i].key));
  BAdvancedClose->setText(text("Menu", "Close"));

  // Replaces the whole copy, so edits that were not stored before are dropped. It has to come
  // before ShowOptions, which reads only options_.
  options_ = LoadAdvancedOptions(ctx_.Set(), ctx_.cave, ctx_.level);
  ShowOptions();
  // Disabling the box leaves its byte in options_ as it was loaded.
  CheckBox_Intermission->setEnabled(BigIntermissionEnabled(ctx_.cave));
  BAdvancedClose->setFocus();
}

// Puts options_ into the controls, each value as it is stored.
void TAdvancedOptionsForm::ShowOptions() {
  for (size_t i = 0; i < AdvancedValueCount; ++i) UpDown[i]->SetPosition(ShownValue(static_cast<int>(i), options_.values[i]));
  const auto checks = Checks();
  for (size_t i = 0; i < AdvancedCheckCount; ++i) {
    // Without the blocker, ticking the box for a stored byte such as 7 would run the toggled
    // handler and put CheckByte's result in its place.
    const QSignalBlocker quiet(checks[i]);
    checks[i]->setChecked(options_.checks[i] != 0);
  }
  for (size_t i = 0; i < AdvancedListCount; ++i) {
    const QSignalBlocker quiet(ComboBox[i]);
    // An index outside the list shows no selection and is kept.
    ComboBox[i]->setCurrentIndex(options_.lists[i] < AdvancedLists[i].count ? options_.lists[i] : -1);
  }
}

// Changes only the dialog's copy and its controls; the cave set keeps its bytes until StoreShown
// runs.
void TAdvancedOptionsForm::Button_ResetClick() {
  options_ = AdvancedOptionsDefaults();
  ShowOptions();
}

// Writes from options_ rather than from the controls, because a list showing no selection can no
// longer tell which byte it stands for.
void TAdvancedOptionsForm::StoreShown(CaveSet& set) const { StoreAdvancedOptions(set, ctx_.cave, ctx_.level, options_); }

}  // namespace gravlin

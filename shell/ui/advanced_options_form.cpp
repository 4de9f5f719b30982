#include "shell/ui/advanced_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "caves/editor/item_names.h"
#include "settings/language_file.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/up_down.h"

namespace gravlin {

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }
QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Inside each group: rows of 40 pixels, a label and 16 pixels below it the
// field or list.
constexpr int RowTop = 16;
constexpr int RowStep = 40;
constexpr int Inset = 10;

}  // namespace

TAdvancedOptionsForm::TAdvancedOptionsForm(const Language& language, QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("AdvancedOptionsForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(470, 485);

  GroupBoxProperties = new QGroupBox(this);
  GroupBoxProperties->setObjectName("GroupBoxProperties");
  GroupBoxProperties->setGeometry(10, 8, 220, 409);
  for (size_t i = 0; i < AdvancedValueCount; ++i) {
    const AdvancedValue& v = AdvancedValues[i];
    const int y = RowTop + RowStep * static_cast<int>(i);
    ValueLabel[i] = new QLabel(GroupBoxProperties);
    ValueLabel[i]->setGeometry(Inset, y, 200, 13);
    Edit[i] = new QLineEdit(GroupBoxProperties);
    Edit[i]->setObjectName(Qs(v.control));
    Edit[i]->setGeometry(Inset, y + 16, 40, 21);
    UpDown[i] = new TUpDown(Edit[i], GroupBoxProperties);
    UpDown[i]->setObjectName(Qs(v.upDown));
    UpDown[i]->setGeometry(Inset + 40, y + 16, 40, 21);
    UpDown[i]->SetRange(v.min, v.max);
    ValueLabel[i]->setBuddy(Edit[i]);
    // Change: every step is an edit of the set.
    connect(UpDown[i], &TUpDown::Changed, this, [this, i](int shown) {
      options_.values[i] = StoredValue(static_cast<int>(i), shown);
      ctx_.MarkModified();
    });
  }
  CheckBox_Stops = new QCheckBox(GroupBoxProperties);
  CheckBox_Intermission = new QCheckBox(GroupBoxProperties);
  const std::array<QCheckBox*, AdvancedCheckCount> checks = {CheckBox_Stops, CheckBox_Intermission};
  const int checkY[] = {354, 380};
  for (size_t i = 0; i < AdvancedCheckCount; ++i) {
    checks[i]->setObjectName(Qs(AdvancedChecks[i].control));
    checks[i]->setGeometry(Inset, checkY[i], 200, 17);
    connect(checks[i], &QCheckBox::toggled, this, [this, i](bool ticked) {
      options_.checks[i] = CheckByte(ticked);
      ctx_.MarkModified();
    });
  }

  GroupBoxZEKT = new QGroupBox(this);
  GroupBoxZEKT->setObjectName("GroupBoxZEKT");
  GroupBoxZEKT->setGeometry(240, 8, 220, 465);
  for (size_t i = 0; i < AdvancedListCount; ++i) {
    const AdvancedList& l = AdvancedLists[i];
    const int y = RowTop + RowStep * static_cast<int>(i);
    ListLabel[i] = new QLabel(GroupBoxZEKT);
    ListLabel[i]->setGeometry(Inset, y, 200, 13);
    ComboBox[i] = new QComboBox(GroupBoxZEKT);
    ComboBox[i]->setObjectName(Qs(l.control));
    ComboBox[i]->setGeometry(Inset, y + 16, 200, 21);
    ComboBox[i]->setMaxVisibleItems(12);
    for (int e = 0; e < l.count; ++e) ComboBox[i]->addItem(Qs(language.Text("Items", ItemsKey(l.firstItem + e))));
    ListLabel[i]->setBuddy(ComboBox[i]);
    // ComboChange.
    connect(ComboBox[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (index < 0) return;
      options_.lists[i] = static_cast<uint8_t>(index);
      ctx_.MarkModified();
    });
  }

  Button_Reset = new QPushButton(this);
  Button_Reset->setObjectName("Button_Reset");
  Button_Reset->setGeometry(12, 440, 100, 25);
  BAdvancedClose = new QPushButton(this);
  BAdvancedClose->setObjectName("BAdvancedClose");
  BAdvancedClose->setGeometry(128, 440, 100, 25);
  connect(Button_Reset, &QPushButton::clicked, this, &TAdvancedOptionsForm::Button_ResetClick);
  connect(BAdvancedClose, &QPushButton::clicked, this, &TAdvancedOptionsForm::BAdvancedCloseClick);
}

bool TAdvancedOptionsForm::ShowFor(QWidget* mainWindow, const Language& language, const EditorDialogContext& ctx) {
  ctx_ = ctx;
  changed_ = false;
  ActivateOptions(language);
  CentreOn(this, mainWindow);
  exec();
  ctx_ = {};
  return changed_;
}

void TAdvancedOptionsForm::ActivateOptions(const Language& language) {
  auto text = [&](std::string_view section, std::string_view key) { return Qs(language.Text(section, key)); };
  setWindowTitle(text("Editor", "Advanced"));
  Button_Reset->setText(text("Advanced", "Reset"));
  GroupBoxProperties->setTitle(text("Advanced", "Properties"));
  GroupBoxZEKT->setTitle(text("Advanced", "ZEKT"));
  for (size_t i = 0; i < AdvancedValueCount; ++i) ValueLabel[i]->setText(text("Advanced", AdvancedValues[i].key));
  CheckBox_Stops->setText(text("Advanced", AdvancedChecks[CheckStops].key));
  CheckBox_Intermission->setText(text("Advanced", AdvancedChecks[CheckIntermission].key));
  for (size_t i = 0; i < AdvancedListCount; ++i) ListLabel[i]->setText(text("Advanced", AdvancedLists[i].key));
  BAdvancedClose->setText(text("Menu", "Close"));

  options_ = LoadAdvancedOptions(ctx_.Set(), ctx_.cave, ctx_.level);
  ShowOptions();
  CheckBox_Intermission->setEnabled(BigIntermissionEnabled(ctx_.cave));
  BAdvancedClose->setFocus();
}

// Puts options_ into the controls without counting it as an edit.
void TAdvancedOptionsForm::ShowOptions() {
  for (size_t i = 0; i < AdvancedValueCount; ++i) UpDown[i]->SetPosition(ShownValue(static_cast<int>(i), options_.values[i]));
  const std::array<QCheckBox*, AdvancedCheckCount> checks = {CheckBox_Stops, CheckBox_Intermission};
  for (size_t i = 0; i < AdvancedCheckCount; ++i) {
    const QSignalBlocker quiet(checks[i]);
    checks[i]->setChecked(options_.checks[i] != 0);
  }
  for (size_t i = 0; i < AdvancedListCount; ++i) {
    const QSignalBlocker quiet(ComboBox[i]);
    // An index outside the list shows no selection.
    ComboBox[i]->setCurrentIndex(options_.lists[i] < AdvancedLists[i].count ? options_.lists[i] : -1);
  }
}

void TAdvancedOptionsForm::Button_ResetClick() {
  ctx_.MarkModified();
  options_ = AdvancedOptionsDefaults();
  ShowOptions();
}

void TAdvancedOptionsForm::BAdvancedCloseClick() {
  changed_ = CloseAdvancedOptions(ctx_, options_);
  accept();
}

}  // namespace gravlin

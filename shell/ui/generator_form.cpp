#include "shell/ui/generator_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "settings/language_file.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/up_down.h"

namespace gravlin {

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// Rows of 40 pixels: a label, and 16 pixels below it the field or list.
constexpr int RowTop = 16;
constexpr int RowStep = 40;
constexpr int LeftColumn = 12;
constexpr int RightColumn = 240;

}  // namespace

TGeneratorForm::TGeneratorForm(const Language& language, QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("GeneratorForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(470, 265);

  const char* numberLabels[] = {"GenLab_Seed", "GenLab_Prob1", "GenLab_Prob2", "GenLab_Prob3", "GenLab_Prob4"};
  const char* listLabels[] = {"GenLab_InitialItem", "GenLab_Item1", "GenLab_Item2", "GenLab_Item3", "GenLab_Item4"};
  for (size_t i = 0; i < 5; ++i) {
    const int y = RowTop + RowStep * static_cast<int>(i);
    GenLab_Number[i] = new QLabel(this);
    GenLab_Number[i]->setObjectName(numberLabels[i]);
    GenLab_Number[i]->setGeometry(LeftColumn, y, 200, 13);
    GenEdit[i] = new QLineEdit(this);
    GenEdit[i]->setObjectName(QString("GenEdit%1").arg(i + 1));
    GenEdit[i]->setGeometry(LeftColumn, y + 16, 40, 21);
    UpDown[i] = new TUpDown(GenEdit[i], this);
    UpDown[i]->setObjectName(QString("UpDown%1").arg(i + 1));
    UpDown[i]->setGeometry(LeftColumn + 40, y + 16, 40, 21);
    UpDown[i]->SetRange(0, 255);
    GenLab_Number[i]->setBuddy(GenEdit[i]);
    connect(UpDown[i], &TUpDown::Changed, this, [this, i](int v) {
      if (i == 0)
        settings_.seed = static_cast<uint8_t>(v);
      else
        settings_.probability[i - 1] = static_cast<uint8_t>(v);
    });

    GenLab_List[i] = new QLabel(this);
    GenLab_List[i]->setObjectName(listLabels[i]);
    GenLab_List[i]->setGeometry(RightColumn, y, 200, 13);
    GenComboBox[i] = new QComboBox(this);
    GenComboBox[i]->setObjectName(QString("GenComboBox%1").arg(i + 1));
    GenComboBox[i]->setGeometry(RightColumn, y + 16, 200, 21);
    GenComboBox[i]->setMaxVisibleItems(12);
    for (int e = 0; e < GeneratorListSize; ++e)
      GenComboBox[i]->addItem(Qs(language.Text("Items", GeneratorEntryKey(e))));
    GenLab_List[i]->setBuddy(GenComboBox[i]);
    connect(GenComboBox[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (index < 0) return;
      if (i == 0)
        settings_.initialItem = static_cast<uint8_t>(index);
      else
        settings_.item[i - 1] = static_cast<uint8_t>(index);
    });
  }
  const int buttons = RowTop + RowStep * 5 + 12;
  GenButton_Generate = new QPushButton(this);
  GenButton_Generate->setObjectName("GenButton_Generate");
  GenButton_Generate->setGeometry(12, buttons, 100, 25);
  BGeneratorClose = new QPushButton(this);
  BGeneratorClose->setObjectName("BGeneratorClose");
  BGeneratorClose->setGeometry(128, buttons, 100, 25);
  connect(GenButton_Generate, &QPushButton::clicked, this, &TGeneratorForm::GenButton_GenerateClick);
  connect(BGeneratorClose, &QPushButton::clicked, this, &TGeneratorForm::BGeneratorCloseClick);
}

bool TGeneratorForm::ShowFor(QWidget* mainWindow, const Language& language, const EditorDialogContext& ctx) {
  ctx_ = ctx;
  changed_ = false;
  Show(language);
  CentreOn(this, mainWindow);
  exec();
  ctx_ = {};
  return changed_;
}

void TGeneratorForm::Show(const Language& language) {
  setWindowTitle(Qs(language.Text("Editor", "Generator")));
  GenLab_Number[0]->setText(Qs(language.Text("Generator", "SeedValue")));
  GenLab_List[0]->setText(Qs(language.Text("Generator", "InitialItem")));
  for (size_t k = 1; k < 5; ++k) {
    GenLab_Number[k]->setText(Qs(language.Text("Generator", "ProbabilityOfItem" + std::to_string(k))));
    GenLab_List[k]->setText(Qs(language.Text("Generator", "Item" + std::to_string(k))));
  }
  GenButton_Generate->setText(Qs(language.Text("Generator", "Generate")));
  BGeneratorClose->setText(Qs(language.Text("Menu", "Close")));
  settings_ = LoadGeneratorSettings(ctx_.Set(), ctx_.cave, ctx_.level);
  ShowSettings();
  BGeneratorClose->setFocus();
}

void TGeneratorForm::ShowSettings() {
  UpDown[0]->SetPosition(settings_.seed);
  for (size_t k = 0; k < 4; ++k) UpDown[k + 1]->SetPosition(settings_.probability[k]);
  const uint8_t lists[] = {settings_.initialItem, settings_.item[0], settings_.item[1], settings_.item[2],
                           settings_.item[3]};
  for (size_t i = 0; i < 5; ++i) {
    const QSignalBlocker quiet(GenComboBox[i]);
    // An index outside the list shows no selection.
    GenComboBox[i]->setCurrentIndex(lists[i] < GeneratorListSize ? lists[i] : -1);
  }
}

void TGeneratorForm::GenButton_GenerateClick() {
  GenerateFromDialog(ctx_, settings_);
  changed_ = true;
}

void TGeneratorForm::BGeneratorCloseClick() {
  if (CloseGenerator(ctx_, settings_)) changed_ = true;
  accept();
}

}  // namespace gravlin

/*
 * Edits a working copy of the cave generator's settings, one row per number byte and list byte;
 * row 0 holds the seed and the initial item. Show loads the copy for the cave and level in ctx_,
 * and the controls' signals write each change straight into it. The cave itself changes only when
 * Generate passes the copy to GenerateFromDialog, while StoreShown can put the copy into a given
 * set without generating.
 */
#include "shell/ui/generator_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "settings/language_file.h"
#include "shell/ui/fitting_list.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/up_down.h"

namespace gravlin {

namespace {

// Rows of 40 pixels: a label, and 16 pixels below it the field or list.
constexpr int RowTop = 16;
// Row 1, for example, has its label at y 56 and its field from 72 to 93, three pixels above row 2
// at 96.
constexpr int RowStep = 40;
constexpr int FieldBelowLabel = 16;
constexpr int LeftColumn = 12;
constexpr int RightColumn = 240;
constexpr int ButtonsY = RowTop + RowStep * static_cast<int>(GeneratorRows) + 12;

}  // namespace

TGeneratorForm::TGeneratorForm(const Language& language, QWidget* mainWindow)
    : TSlotDialog("GeneratorForm", mainWindow) {
  setFixedSize(470, ButtonsY + 25 + 12);

  for (size_t i = 0; i < GeneratorRows; ++i) {
    const int y = RowTop + RowStep * static_cast<int>(i);
    const QString n = QString::number(i);
    GenLab_Number[i] = new QLabel(this);
    // Label names count from 0 and control names from 1: row 1 has GenLab_Prob1 but GenEdit2 and
    // GenComboBox2.
    GenLab_Number[i]->setObjectName(i == 0 ? "GenLab_Seed" : "GenLab_Prob" + n);
    GenLab_Number[i]->setGeometry(LeftColumn, y, 200, 13);
    GenEdit[i] = new QLineEdit(this);
    GenEdit[i]->setObjectName(QString("GenEdit%1").arg(i + 1));
    GenEdit[i]->setGeometry(LeftColumn, y + FieldBelowLabel, 40, 21);
    UpDown[i] = new TUpDown(GenEdit[i], this);
    UpDown[i]->setObjectName(QString("UpDown%1").arg(i + 1));
    UpDown[i]->setGeometry(LeftColumn + 40, y + FieldBelowLabel, 40, 21);
    // The range of one byte, so the cast in the handler below loses nothing.
    UpDown[i]->SetRange(0, 255);
    GenLab_Number[i]->setBuddy(GenEdit[i]);
    connect(UpDown[i], &TUpDown::Changed, this, [this, i](int v) { NumberByte(i) = static_cast<uint8_t>(v); });

    GenLab_List[i] = new QLabel(this);
    GenLab_List[i]->setObjectName(i == 0 ? "GenLab_InitialItem" : "GenLab_Item" + n);
    GenLab_List[i]->setGeometry(RightColumn, y, 200, 13);
    GenComboBox[i] = new TFittingList(this);
    GenComboBox[i]->setObjectName(QString("GenComboBox%1").arg(i + 1));
    GenComboBox[i]->setGeometry(RightColumn, y + FieldBelowLabel, 200, 21);
    GenComboBox[i]->setMaxVisibleItems(12);
    // A list position is the byte that gets stored, so the entries must stay in the order of
    // GeneratorEntryKey. They are added before the signal is connected, because the first entry
    // added to an empty box becomes current and would otherwise write to ListByte.
    for (int e = 0; e < GeneratorListSize; ++e)
      GenComboBox[i]->addItem(Qs(language.Text("Items", GeneratorEntryKey(e))));
    GenLab_List[i]->setBuddy(GenComboBox[i]);
    connect(GenComboBox[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      // Index -1 means no selection and leaves the stored byte as it was.
      if (index >= 0) ListByte(i) = static_cast<uint8_t>(index);
    });
  }
  GenButton_Generate = new QPushButton(this);
  GenButton_Generate->setObjectName("GenButton_Generate");
  GenButton_Generate->setGeometry(LeftColumn, ButtonsY, 100, 25);
  BGeneratorClose = new QPushButton(this);
  BGeneratorClose->setObjectName("BGeneratorClose");
  BGeneratorClose->setGeometry(LeftColumn + 116, ButtonsY, 100, 25);
  connect(GenButton_Generate, &QPushButton::clicked, this, &TGeneratorForm::GenButton_GenerateClick);
  connect(BGeneratorClose, &QPushButton::clicked, this, &TGeneratorForm::CloseClick);
}

void TGeneratorForm::Show(const Language& language) {
  // Only the address is kept, for the question in GenButton_GenerateClick, so the language object
  // must outlive its use there.
  language_ = &language;
  setWindowTitle(Qs(language.Text("Editor", "Generator")));
  GenLab_Number[0]->setText(Qs(language.Text("Generator", "SeedValue")));
  GenLab_List[0]->setText(Qs(language.Text("Generator", "InitialItem")));
  for (size_t k = 1; k < GeneratorRows; ++k) {
    GenLab_Number[k]->setText(Qs(language.Text("Generator", "ProbabilityOfItem" + std::to_string(k))));
    GenLab_List[k]->setText(Qs(language.Text("Generator", "Item" + std::to_string(k))));
  }
  GenButton_Generate->setText(Qs(language.Text("Generator", "Generate")));
  BGeneratorClose->setText(Qs(language.Text("Menu", "Close")));
  // ctx_ must already name the cave and level here. Loading replaces the working copy, so edits
  // made for the previous cave have to be stored before.
  settings_ = LoadGeneratorSettings(ctx_.Set(), ctx_.cave, ctx_.level);
  ShowSettings();
  BGeneratorClose->setFocus();
}

void TGeneratorForm::ShowSettings() {
  for (size_t i = 0; i < GeneratorRows; ++i) {
    UpDown[i]->SetPosition(NumberByte(i));
    // The blocker lasts for one pass of the loop, so choices made later by the user reach ListByte
    // again.
    const QSignalBlocker quiet(GenComboBox[i]);
    // An index outside the list shows no selection and is kept.
    GenComboBox[i]->setCurrentIndex(ListByte(i) < GeneratorListSize ? ListByte(i) : -1);
  }
}

void TGeneratorForm::GenButton_GenerateClick() {
  // Like Paste, a cave with a demo asks first, and names the demo's loss.
  if (GenerateDropsDemo(ctx_) && language_) {
    const std::string text =
        language_->Text("Editor", "GenerateQuestion") + "\n\n" + language_->Text("Editor", "PasteDropsDemo");
    QMessageBox box(QMessageBox::Warning, Qs(language_->Text("Menu", "CavesEditor")), Qs(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName("EditorQuestion");
    // Escape counts as No here. Nothing has been changed yet, so returning leaves both the cave
    // and the settings as they were.
    if (box.exec() != QMessageBox::Yes) return;
  }
  GenerateFromDialog(ctx_, settings_);
  NoteChanged();
}

// Writes to the set passed in, not to ctx_.Set(), and includes edits that were never generated
// from.
void TGeneratorForm::StoreShown(CaveSet& set) const { StoreGeneratorSettings(set, ctx_.cave, ctx_.level, settings_); }

}  // namespace gravlin

/*
 * Asks the player for a name after a high score and hands it to the session. AskHighScoreName
 * draws the heading, empties the field and blocks in exec. While the player types, a validator
 * refuses what the score table cannot store, so the conversion to Windows-1252 at the end meets no
 * foreign characters. Enter stores the name and closes the box; closing it by the title bar passes
 * no name on.
 */
#include "shell/ui/input_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValidator>

#include "base/text_encoding.h"

#include "engine/high_scores.h"
#include "shell/app/commands.h"
#include "shell/name_entry_heading.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

// Refuses the characters a stored name cannot hold (it keeps one
// Windows-1252 byte per character).
class StoredNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid, not Intermediate, makes the field reject the keystroke or paste at once, leaving the
  // text as it was.
  State validate(QString& input, int&) const override {
    return FitsWindows1252(input.toStdString()) ? Acceptable : Invalid;
  }
};

}  // namespace

TInputForm::TInputForm(Session& s, QWidget* mainWindow) : QDialog(mainWindow), s_(s), main_(mainWindow) {
  setObjectName("InputForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  // Counts UTF-16 units. The characters the validator lets through take one unit and one stored
  // byte each, so this limit is the stored length too.
  Edit1->setMaxLength(HighScoreNameMax);
  Edit1->setValidator(new StoredNameValidator(Edit1));
  QFont f = Edit1->font();
  f.setBold(true);
  f.setPixelSize(16);
  Edit1->setFont(f);
  Edit1->setMinimumWidth(260);
  Edit1->setAlignment(Qt::AlignCenter);
  Heading = new QLabel(this);
  Heading->setObjectName("Heading");
  Heading->setAlignment(Qt::AlignCenter);
  // Black as the game's screen, the field in the colours of its texts.
  setStyleSheet(
      "QDialog#InputForm { background: black; }"
      "QLineEdit#Edit1 { background: #101010; color: #f0d040; border: 2px solid #a07820; border-radius: 3px;"
      " padding: 3px 8px; selection-background-color: #a07820; selection-color: black; }");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 8, 16, 16);
  column->addWidget(Heading, 0, Qt::AlignHCenter);
  column->addWidget(Edit1);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The field sends returnPressed only while its validator accepts the text.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { PressingEnter(); });
  setWindowTitle("High Score");
}

void TInputForm::AskHighScoreName() {
  setWindowTitle(Qs(s_.language.Text("Menu", "HighScore")));
  const std::string prompt = s_.language.Text("Menu", "NewHighScore");
  const Surface heading = NameEntryHeading(s_.graphics.fonts, prompt, s_.lastScore);
  // QImage borrows the surface's pixels without copying them, so heading must outlive image. A
  // pixel takes four bytes: a heading 200 wide has rows of 800 bytes.
  const QImage image(reinterpret_cast<const uchar*>(heading.pixels.data()), heading.width, heading.height,
                     heading.width * 4, QImage::Format_RGB32);
  Heading->setPixmap(QPixmap::fromImage(image));  // a copy: the surface goes now
  Heading->setAccessibleName(Qs(prompt));
  Edit1->clear();
  CentreOn(this, main_);
  Edit1->setFocus();
  exec();
}

// QDialog would reject the dialog on Escape, so the key is accepted here and goes no further.
// Other keys keep their usual effect.
void TInputForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TInputForm::PressingEnter() {
  // One byte per character in the stored table: Windows-1252, which the
  // field's validator keeps the name to.
  std::string name;
  Utf8ToWindows1252(Edit1->text().toStdString(), name);
  // The name is handed over before accept, so the session has it by the time exec returns in
  // AskHighScoreName.
  HighScoreNameEntered(s_, name);
  accept();
}

}  // namespace gravlin

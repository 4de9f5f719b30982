// The main window's side of Editor > Solve: the progress window with its
// Stop button, the question about a way found (play, keep or close) and the
// other answers.
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "shell/app/editor_solve.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

// A button of a message box, named by its language key.
QPushButton* AddButton(QMessageBox& box, const Language& lang, const char* key, QMessageBox::ButtonRole role) {
  // The key serves twice: it finds the caption and becomes the object name, which therefore stays
  // the same in every language.
  const QString caption = Qs(lang.Text("Editor", key));
  QPushButton* b = box.addButton(caption, role);
  b->setObjectName(key);
  b->setAccessibleName(caption);
  return b;
}

}  // namespace

// An empty text hides the window but keeps it, so the next text shows the same one again. It is
// built at the first text that is not empty.
void TGravlinForm::ShowEditorProgress(const std::string& text) {
  if (text.empty()) {
    if (solveProgress_) solveProgress_->hide();
    return;
  }
  if (!solveProgress_) {
    // A tool window belonging to the form, opened with show and not exec: the main window's event
    // loop goes on, and Stop can be clicked during the search.
    solveProgress_ = new QWidget(this, Qt::Tool);
    solveProgress_->setObjectName("SolveProgress");
    auto* row = new QHBoxLayout(solveProgress_);
    auto* line = new QLabel(solveProgress_);
    line->setObjectName("SolveProgressLine");
    auto* stop = new QPushButton(solveProgress_);
    stop->setObjectName("SolveProgressStop");
    row->addWidget(line);
    row->addWidget(stop);
    connect(stop, &QPushButton::clicked, this, [this] { StopSolveClick(s_); });
  }
  const QString caption = Qs(s_.language.Text("Editor", "StopSolve"));
  // Only the window is kept as a member, so its parts are found again by object name. These names
  // must match the ones given above, or the pointers are null. The captions are set at every call
  // and so follow a change of language.
  auto* line = solveProgress_->findChild<QLabel*>("SolveProgressLine");
  auto* stop = solveProgress_->findChild<QPushButton*>("SolveProgressStop");
  line->setText(Qs(text));
  line->setAccessibleName(Qs(text));
  stop->setText(caption);
  stop->setAccessibleName(caption);
  solveProgress_->setWindowTitle(Qs(s_.language.Text("Editor", "Solve")));
  solveProgress_->show();
}

// Blocks until the player has chosen, and turns the clicked button into a WayChoice.
WayChoice TGravlinForm::AskAboutWay(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Qs(s_.language.Text("Editor", "Solve")), Qs(text), QMessageBox::NoButton,
                  this);
  box.setObjectName("SolveWay");
  QPushButton* play = AddButton(box, s_.language, "SolvePlay", QMessageBox::ActionRole);
  QPushButton* keep = AddButton(box, s_.language, "SolveKeep", QMessageBox::AcceptRole);
  QPushButton* close = AddButton(box, s_.language, "SolveClose", QMessageBox::RejectRole);
  // Escape and the title bar then count as SolveClose, which the last line maps to Close together
  // with everything that is neither play nor keep.
  box.setEscapeButton(close);
  HoldTimers(true);
  box.exec();
  HoldTimers(false);
  if (box.clickedButton() == play) return WayChoice::Play;
  return box.clickedButton() == keep ? WayChoice::Keep : WayChoice::Close;
}

// The same kind of box for answers that leave nothing to choose. Its single button is the escape
// button too, so Enter, Escape and the title bar all just end it.
void TGravlinForm::ShowSolveAnswer(const std::string& text) {
  QMessageBox box(QMessageBox::Information, Qs(s_.language.Text("Editor", "Solve")), Qs(text), QMessageBox::NoButton,
                  this);
  box.setObjectName("SolveAnswer");
  box.setEscapeButton(AddButton(box, s_.language, "SolveClose", QMessageBox::AcceptRole));
  HoldTimers(true);
  box.exec();
  HoldTimers(false);
}

}  // namespace gravlin

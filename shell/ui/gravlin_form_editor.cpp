// The main window's side of the cave editor: its questions, file dialogs
// and messages, the caption, the popups, the hovered cell and the two
// dialogs of the editor.
#include <cmath>

#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

#include "caves/editor/editor_fields.h"
#include "engine/engine.h"
#include "settings/failure_words.h"
#include "shell/app/editor_glue.h"
#include "shell/app/session_host.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/ui/check_set_window.h"
#include "shell/ui/draw_surface.h"
#include "shell/ui/editor_panel.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

}  // namespace

// Shows a modal warning and returns the standard button that ended it. buttons is an or of
// QMessageBox::StandardButton flags. A noteKey adds a second paragraph after a blank line, and an
// empty one leaves the question alone. The save question and both yes/no questions below come
// through here.
int TGravlinForm::EditorQuestion(std::string_view key, int buttons, std::string_view noteKey) {
  std::string text = s_.language.Text("Editor", key);
  if (!noteKey.empty()) text += "\n\n" + s_.language.Text("Editor", noteKey);
  QMessageBox box(QMessageBox::Warning, Qs(s_.language.Text("Menu", "CavesEditor")), Qs(text),
                  static_cast<QMessageBox::StandardButtons>(buttons), this);
  box.setObjectName("EditorQuestion");
  // exec runs its own event loop, in which the window's timers could still fire, so they are held
  // for just as long as the box is open. The release has to follow exec on the same path.
  HoldTimers(true);
  const int answer = box.exec();
  HoldTimers(false);
  return answer;
}

// Escape and the title bar's close button report Cancel, because Qt picks the Cancel button as the
// way out. Thus closing the box is never taken for a No, which would drop the changes.
SaveAnswer TGravlinForm::AskSaveChanges() {
  switch (EditorQuestion("Modified", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return SaveAnswer::Yes;
    case QMessageBox::No: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
  }
}

// With only Yes and No in the box, Qt makes No the escape button, so dismissing the question
// refuses.
bool TGravlinForm::AskYesNo(std::string_view key) {
  return EditorQuestion(key, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TGravlinForm::AskYesNoNoting(std::string_view key, std::string_view noteKey) {
  return EditorQuestion(key, QMessageBox::Yes | QMessageBox::No, noteKey) == QMessageBox::Yes;
}

// The buttons carry the program's own captions, so the answer is read from clickedButton and not
// from exec's number. Whatever is not the TakeFile button counts as keeping: true keeps the
// editor's version, false takes the file's.
bool TGravlinForm::AskKeepMine(const std::string& file) {
  const std::string text = FillIn(s_.language.Text("Editor", "FileChanged"), {file});
  QMessageBox box(QMessageBox::Warning, Qs(s_.language.Text("Menu", "CavesEditor")), Qs(text), QMessageBox::NoButton,
                  this);
  box.setObjectName("FileChangedQuestion");
  QPushButton* keep = box.addButton(Qs(s_.language.Text("Editor", "KeepMine")), QMessageBox::AcceptRole);
  QPushButton* take = box.addButton(Qs(s_.language.Text("Editor", "TakeFile")), QMessageBox::DestructiveRole);
  keep->setObjectName("KeepMine");
  take->setObjectName("TakeFile");
  keep->setAccessibleName(keep->text());
  take->setAccessibleName(take->text());
  // Enter on the untouched box and Escape both lead to keeping, so the file is taken only when its
  // button is chosen on purpose.
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  HoldTimers(true);
  box.exec();
  HoldTimers(false);
  return box.clickedButton() != take;
}

std::optional<std::string> TGravlinForm::ChooseOpenFile(const std::string& folder) { return ChooseCaveSetFile(folder); }

// Gives the chosen path, or nullopt when the dialog is cancelled or names no file. It only asks;
// nothing is written here.
std::optional<std::string> TGravlinForm::ChooseSaveFile(const std::string& folder) {
  QFileDialog dialog(this, QString(), Qs(folder), Qs(s_.language.Text("Messages", "CaveSets")) + " (*.gvc)");
  dialog.setObjectName("SaveDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // AnyFile allows a name that does not exist yet, which a new cave set needs.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before overwriting
  // A name typed without a suffix gets this one: "mine" comes back as "mine.gvc".
  dialog.setDefaultSuffix("gvc");
  HoldTimers(true);
  const int result = dialog.exec();
  HoldTimers(false);
  // Done before the result is looked at, so that a cancelled dialog gives the focus back as well.
  FocusTestCave();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

// The box says what went wrong in the sentence under key, then a space, then the reason put into
// words from why.
void TGravlinForm::ShowMessage(std::string_view key, const FileProblem& why) {
  QMessageBox box(QMessageBox::Warning, Qs(s_.language.Text("Menu", "CavesEditor")),
                  Qs(s_.language.Text("Editor", key) + " " + FailureIn(s_.language, why)), QMessageBox::Ok, this);
  box.setObjectName("EditorMessage");
  HoldTimers(true);
  box.exec();
  HoldTimers(false);
}

void TGravlinForm::FocusTestCave() { Panel().FocusTestCave(); }

void TGravlinForm::CaptionChanged(const std::string& caption) { setWindowTitle(Qs(caption)); }

void TGravlinForm::StopLoopingSounds() {
  SessionHost host(s_);
  // The namespace is needed: inside the class the plain name finds this method, which takes no
  // arguments, and hides the free function.
  gravlin::StopLoopingSounds(s_.game, host);
}

void TGravlinForm::EditorChanged() {
  if (editorPanel_) editorPanel_->ShowState();  // a new panel shows the state itself
}

// The window is made at the first call and kept with this form as its parent. Start runs on each
// call, also for a window that is already there.
void TGravlinForm::ShowCheckSet() {
  if (!checkSet_) checkSet_ = new TCheckSetWindow(s_, this);
  checkSet_->Start();
}

void TGravlinForm::ShowEditorPopup(const PopupRequest& popup) {
  // The popup opens where the click was: its point in the editor's units
  // through the zoom and the frame's place in the surface.
  const int zoom = EditorZoom(s_.editor);
  const QImage& frame = DXDraw->Frame();
  // From the editor's units to the frame's pixels: at zoom 2 a click at (10, 20) becomes (20, 40).
  // With no frame to map through, this point is used as it is.
  QPoint at(popup.x * zoom, popup.y * zoom);
  if (!frame.isNull()) {
    // A rectangle of one pixel is mapped for the sake of its corner. The result is in device
    // pixels while mapToGlobal wants Qt's logical ones, hence the division: at a ratio of 2, (340,
    // 180) becomes (170, 90).
    const TargetRect t = FrameRectInTarget(DXDraw->Placement(), frame.width(), frame.height(), at.x(), at.y(), 1, 1);
    const double dpr = DXDraw->devicePixelRatioF();
    at = QPoint(static_cast<int>(std::lround(t.x / dpr)), static_cast<int>(std::lround(t.y / dpr)));
  }
  Panel().ShowPopup(popup, DXDraw->mapToGlobal(at));
}

void TGravlinForm::ShowEditorHover(const std::string& text) {
  const QString tip = Qs(text);
  // A tip already up keeps its old text by itself: it follows, or goes when empty.
  if (QToolTip::isVisible() && QToolTip::text() == DXDraw->toolTip() && QToolTip::text() != tip) {
    if (tip.isEmpty()) QToolTip::hideText();
    else if (DXDraw->underMouse()) QToolTip::showText(QCursor::pos(), tip, DXDraw);
  }
  DXDraw->setToolTip(tip);
  // Leaving the editor or its surface clears the panel's line too.
  if (text.empty() && editorPanel_) editorPanel_->ShowCell(-1, -1, "");
}

void TGravlinForm::ShowEditorCell(int x, int y, const std::string& element) { Panel().ShowCell(x, y, element); }

// Here noteKey is the whole text of the box, not an addition to a question. Only the TestAnyway
// button gives true; Cancel, Escape and closing the box give false.
bool TGravlinForm::AskTestAnyway(std::string_view noteKey) {
  QMessageBox box(QMessageBox::Warning, Qs(s_.language.Text("Menu", "CavesEditor")),
                  Qs(s_.language.Text("Editor", noteKey)), QMessageBox::NoButton, this);
  box.setObjectName("TestNote");
  QPushButton* test = box.addButton(Qs(s_.language.Text("Editor", "TestAnyway")), QMessageBox::AcceptRole);
  test->setObjectName("TestAnyway");
  box.addButton(QMessageBox::Cancel)->setObjectName("Cancel");
  HoldTimers(true);
  box.exec();
  HoldTimers(false);
  return box.clickedButton() == test;
}

// Shows the generator when generator is true, else the advanced options, and then brings the
// editor's fields, panel and menus up to date, whether or not the dialog changed something.
void TGravlinForm::EditorDialog(bool generator) {
  const EditorDialogContext ctx = EditorDialogContextFor(s_);
  HoldTimers(true);
  // Must come before the pointers in dialogs_ are tested, or a dialog not made yet would be
  // skipped without a word.
  MakeDialogsNow();
  if (generator && dialogs_.generator) dialogs_.generator->ShowFor(this, s_.language, ctx);
  if (!generator && dialogs_.advanced) dialogs_.advanced->ShowFor(this, s_.language, ctx);
  HoldTimers(false);
  // The window takes the keyboard back, so that its shortcuts act at once.
  activateWindow();
  // The generator may have changed the shown slot's values and its demo.
  ShowEditorFields(s_.editor, EditorDocument(s_), ShownOf(s_));
  // Comes after the fields have been filled again, so the panel shows the new values.
  EditorChanged();
  MenusChanged();
}

}  // namespace gravlin

/*
 * Runs the shared life of a slot dialog: ShowFor keeps the context, lets the subclass fill its
 * controls and blocks until closed, and CloseClick stores them.
 */
#include "shell/ui/slot_dialog.h"

#include "shell/ui/qt_helpers.h"

namespace gravlin {

TSlotDialog::TSlotDialog(const char* objectName, QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(objectName);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  UseDialogStyle(this);
}

bool TSlotDialog::ShowFor(QWidget* mainWindow, const Language& language, const EditorDialogContext& ctx) {
  ctx_ = ctx;
  changed_ = false;
  Activate(language);
  CentreOn(this, mainWindow);
  exec();
  // The context is valid only while the dialog is open.
  ctx_ = {};
  return changed_;
}

void TSlotDialog::CloseClick() {
  // Set but not cleared here, so an earlier NoteChanged survives a Close that stores nothing.
  if (StoreAsOneStep(ctx_, [this](CaveSet& set) { StoreShown(set); })) changed_ = true;
  accept();
}

}  // namespace gravlin

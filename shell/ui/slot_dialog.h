// TSlotDialog: what the editor's Advanced options and Cave generator dialogs
// share. Each edits bytes of the shown cave and level; it is shown modally
// for one slot, and its Close stores what the controls show as one undo step
// (the set marked modified) only when bytes change.
#pragma once

#include <QDialog>

#include "caves/editor/dialog_context.h"

namespace gravlin {

class Language;

class TSlotDialog : public QDialog {
  Q_OBJECT
 public:
  // Shows the dialog modally, centred on the main window, with the texts of
  // the language and the bytes of the context's slot. Returns whether the
  // set was changed while it was open.
  bool ShowFor(QWidget* mainWindow, const Language& language, const EditorDialogContext& ctx);

 protected:
  TSlotDialog(const char* objectName, QWidget* mainWindow);

  // The texts of the language and the slot's bytes into the controls, and
  // the focus on Close.
  virtual void Activate(const Language& language) = 0;
  // Writes the bytes the controls show into the slot of ctx in set.
  virtual void StoreShown(CaveSet& set) const = 0;

  // The Close button: stores, then closes.
  void CloseClick();
  // A change the dialog made to the set by itself (a Generate).
  void NoteChanged() { changed_ = true; }

  EditorDialogContext ctx_;

 private:
  bool changed_ = false;
};

}  // namespace gravlin

// What the editor hands to its two dialogs: the set, the shown cave and
// level, and the hooks for the "modified" flag and the undo history, which
// the editor owns.
#pragma once

#include <functional>

#include "engine/cave_set.h"

namespace gravlin {

struct EditorDialogContext {
  CaveSet* set = nullptr;
  int cave = 0;
  int level = 0;
  // Sets CavesModified.
  std::function<void()> markModified;
  // Called just before each undoable change the dialog makes to the set (a
  // Generate, or a Close whose stored bytes differ), while the set still
  // holds the state to return to.
  std::function<void()> recordUndo;

  void MarkModified() const {
    if (markModified) markModified();
  }
  void RecordUndo() const {
    if (recordUndo) recordUndo();
  }
};

// The one way the dialogs change the set: store writes the dialog's bytes
// into a copy of the set; when the copy differs, the set as it was becomes
// one undo step, the copy takes its place and the set is marked modified.
// Returns whether any byte changed.
bool StoreAsOneStep(const EditorDialogContext& ctx, const std::function<void(CaveSet&)>& store);

}  // namespace gravlin

// What the editor hands to its two dialogs: the document and the shown cave
// and level. The dialogs change the set only through the document.
#pragma once

#include <functional>

#include "caves/editor/cave_set_document.h"

namespace gravlin {

struct EditorDialogContext {
  CaveSetDocument* document = nullptr;
  int cave = 0;
  int level = 0;

  // The set as it stands.
  const CaveSet& Set() const { return document->Set(); }
  // Sets CavesModified.
  void MarkModified() const {
    if (document) document->MarkModified();
  }
};

// The one way the dialogs change the set: store writes the dialog's bytes
// into a copy of the set; when the copy differs, the set as it was becomes
// one undo step, the copy takes its place and the set is marked modified.
// Returns whether any byte changed.
bool StoreAsOneStep(const EditorDialogContext& ctx, const std::function<void(CaveSet&)>& store);

}  // namespace gravlin

// What the editor hands to its two dialogs: the document and the shown cave
// and level. The dialogs change the set only through the document.
#pragma once

#include "caves/editor/cave_set_document.h"

namespace gravlin {

struct EditorDialogContext {
  CaveSetDocument* document = nullptr;
  int cave = 0;
  int level = 0;

  // The set as it stands.
  const CaveSet& Set() const { return document->set; }
  // Sets CavesModified.
  void MarkModified() const {
    if (document) document->MarkModified();
  }
};

}  // namespace gravlin

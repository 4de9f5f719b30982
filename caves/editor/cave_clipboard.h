// The Edit menu: Copy, Paste and Clear cave on the shown cave and level,
// through the editor's one-place clipboard.
#pragma once

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

// Stores the fields, then copies the shown slot's grid (an intermission's
// 20 x 12 into the top-left corner of a steel field) and its 46 parameter
// bytes into the clipboard. Leaves CavesModified alone.
void CopyCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// With a full clipboard, asks PasteQuestion; on Yes writes the clipboard
// into the shown slot (an intermission keeps its big-intermission flag and
// takes only the top-left 20 x 12) and drops the shown cave's demo.
// True when it pasted.
bool PasteCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// Asks ClearQuestion; on Yes the shown slot becomes a dirt field in a steel
// border with default parameters (its dirt choice kept) and the shown
// cave's demo is dropped. True when it cleared.
bool ClearCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

}  // namespace gravlin

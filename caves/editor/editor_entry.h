// Entering and leaving the cave editor, as far as the cave set and the
// editor's state go; the window's layout, menus, music and packs are the
// shell's business.
#pragma once

#include <array>
#include <cstdint>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"
#include "engine/game.h"
#include "engine/random.h"

namespace gravlin {

// Entering (also after every test play): empties the clipboard, creates a
// fresh set when none is present, sets the caption, stops the looping
// sounds, sets TestMode, shows the fields, draws a fresh look variant for
// each cell from rng, zeroes the rectangle corners and focuses Test Cave.
void EnterEditor(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port, Random& rng,
                 std::array<uint8_t, GridCells>& variant);

// Exit Editor: stores the fields and settles unsaved changes (Yes saves; No
// reloads the set's file, if it has one, to drop the changes). A set
// without a file, or whose file cannot be read back, is no longer present
// afterwards. Stops the looping sounds,
// clears TestMode and the history and sets the caption "Gravlin". False
// when the editor stays open (Cancel, or a save that did not succeed);
// on true the caller also ends any demo and returns to the title screen.
bool LeaveEditor(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

}  // namespace gravlin

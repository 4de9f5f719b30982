// What the selection does besides copying: Delete fills it with Space, Cut
// region copies and then deletes, Fill region fills it with the brush, a
// drag of its inside moves its cells, Escape drops it. A selection belongs
// to the cave and level it was made on; every change is one undo step.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/draw_tools.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

// The selection when it belongs to the shown cave and level, cut to the
// cells of the cave; nothing otherwise.
std::optional<CellRect> ShownSelection(const EditorState& ed, ShownSlot at);
// Every cell of the shown selection := code (on all five levels with All
// levels on). True when a cell changed.
bool FillSelection(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, uint8_t code);
// Delete, Backspace: the selection becomes Space.
bool DeleteSelection(const EditorState& ed, CaveSetDocument& doc, ShownSlot at);
// Edit > Fill region: the selection takes the brush; false without one.
bool FillSelectionWithBrush(const EditorState& ed, CaveSetDocument& doc, ShownSlot at);
// Edit > Cut region: the shown level's cells go to the region, then the
// selection becomes Space. False when nothing is selected here.
bool CutSelection(EditorState& ed, CaveSetDocument& doc, ShownSlot at);

// The left button went down on c inside the shown selection: its cells are
// lifted for a move. False when c is not inside it.
bool StartSelectionMove(EditorState& ed, const CaveSetDocument& doc, ShownSlot at, CellPos c);
// The button came up at c: the cells move by the way dragged, the place
// they leave becomes Space, the selection goes with them.
void EndSelectionMove(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c);
// The selection's cells as the move would leave them, for the preview.
std::vector<CellWrite> MovePreview(const EditorState& ed);

// Escape: a move is cancelled, else a waiting paste dropped, else the
// selection cleared. False when there was nothing to drop.
bool EditorEscape(EditorState& ed);

}  // namespace gravlin

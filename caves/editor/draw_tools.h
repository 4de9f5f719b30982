// The editor's drawing tools on the shown cave: the cells of a line, a
// rectangle and a flood fill, the brush (any element, also one taken from
// the cave), the selection with region copy and paste, and the left
// button's press, drag and release for each tool. Every tool's change to
// the set is one undo step.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/draw_tool_state.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

// A block of cells by its top-left and bottom-right cell.
struct CellRect {
  CellPos from, to;
};

// Every cell of the 8-connected line from a to b, a first and b last.
std::vector<CellPos> LineCells(CellPos a, CellPos b);
// The cells of the rectangle with corners a and b in any order: its outline,
// or all of it when filled.
std::vector<CellPos> RectangleCells(CellPos a, CellPos b, bool filled);
// The 4-connected region of cells holding the element of start, within the
// cells the editor may write in that cave.
std::vector<CellPos> FloodFillCells(const CaveSet& set, int cave, int level, CellPos start);

// The element the tools paint with, or nothing without a brush.
std::optional<uint8_t> BrushCode(const EditorState& ed);
// Makes code the brush; the palette selection moves to its slot, or to
// none when the palette has no slot for it.
void TakeBrush(EditorState& ed, uint8_t code);

// Writes the cells of the shown cave and level (all five levels with All
// levels on) as one undo step; cells the editor may not write (outside the
// grid, outside an intermission's 20 x 12) are left out. True when a cell
// changed.
bool ApplyCells(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, std::span<const CellWrite> writes);

// The cells of the selection of the shown cave and level; false (and the
// region kept) when nothing is selected there.
bool CopyRegion(EditorState& ed, const CaveSetDocument& doc, ShownSlot at);
// The region's cells with its top-left at topLeft, those beyond the cave's
// 40 x 22 cut off.
std::vector<CellWrite> RegionWrites(const CaveRegion& region, CellPos topLeft);
// Paste region: a copied region waits for a click; false when none is copied.
bool StartRegionPaste(EditorState& ed);
// Escape: a waiting paste is dropped; false when none was waiting.
bool CancelRegionPaste(EditorState& ed);

// A tool chosen from the Tools menu or by its key; a drag under way ends.
void ChooseTool(EditorState& ed, DrawTool tool);

// The left button on cell c of the cave with the tool in use (all but the
// pencil, which editor_mouse paints) and with a waiting paste.
void ToolPress(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c);
// The mouse moved to cell c, with or without the left button held.
void ToolMove(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c, bool leftHeld);
// The left button came up at cell c: a dragged line or rectangle is drawn,
// a selection made.
void ToolRelease(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c);

// What the editor view shows over the cave now: the line or rectangle being
// dragged in the brush, or the waiting paste at the hovered cell, clipped
// to the cells the editor may write in cave.
std::vector<CellWrite> ToolPreview(const EditorState& ed, int cave);
// The selection of cave and level (where a move has dragged it), or the
// rectangle being selected: its top-left and bottom-right cells; nothing
// when there is neither.
std::optional<CellRect> SelectionRect(const EditorState& ed, int cave, int level);

}  // namespace gravlin

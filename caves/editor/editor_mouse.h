// The mouse on the editor's drawing surface (800 x 472 pixels): painting
// cells, right-button rectangles, middle-click popups and the palette.
#pragma once

#include <optional>
#include <string>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_popup.h"
#include "caves/editor/editor_state.h"
#include "settings/language_file.h"

namespace gravlin {

enum class EditorButton { Left, Right, Middle };

// The editor writes only cells of the cave (CellInCave), so the demo and
// high-score bytes stored around an intermission survive.

// A button pressed at surface pixel (x, y). Returns the popup to open (kind
// None for no popup).
PopupRequest MouseDown(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorButton button, int x, int y);

// The mouse moved to (x, y) with these buttons held: the left one paints,
// the right one drags the rectangle's current corner.
void MouseMove(EditorState& ed, CaveSetDocument& doc, ShownSlot at, int x, int y, bool leftHeld, bool rightHeld);

// A button released at (x, y): the right one fills the dragged rectangle.
void MouseUp(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorButton button, int x, int y);

// A cell of the shown cave and its element code.
struct CellUnderMouse {
  int x = 0, y = 0;
  uint8_t code = 0;
};

// The cell of the shown cave under surface pixel (x, y); none off the cave
// (and outside an intermission's 20 x 12).
std::optional<CellUnderMouse> CellUnder(const CaveSetDocument& doc, ShownSlot at, int x, int y);

// For a status line or tooltip: the column, row and element name of the cell
// under (x, y), such as "12, 5  Boulder stationary"; empty when the pixel is
// not on a cell of the shown cave. Over the palette: the slot's element name.
std::string HoverText(const CaveSetDocument& doc, ShownSlot at, const Language& language, int x, int y);

}  // namespace gravlin

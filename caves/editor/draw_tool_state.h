// What the drawing tools remember between mouse events: the tool in use,
// a brush taken from the cave, the shape being dragged, the selection and
// the copied region. Plain data inside the editor's state.
#pragma once

#include <cstdint>
#include <vector>

namespace gravlin {

enum class DrawTool { Pencil, Line, Rectangle, FilledRectangle, FloodFill, Pick, Select };

struct CellPos {
  int x = 0, y = 0;
  bool operator==(const CellPos&) const = default;
};

// A block of cells copied from a cave, row by row.
struct CaveRegion {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;
  bool Empty() const { return width <= 0 || height <= 0; }
};

struct DrawToolState {
  DrawTool tool = DrawTool::Pencil;
  DrawTool beforePick = DrawTool::Pencil;  // Pick hands back to this tool
  // A brush taken from the cave: its code while the palette selection is
  // still the one it set (brushSlot); -1 for the selected slot's element.
  int brush = -1;
  int brushSlot = -1;
  // The left button is held with Line, Rectangle, Filled rectangle or Select.
  bool dragging = false;
  CellPos anchor, current;
  // The pencil's stroke and its last cell, so a fast drag leaves no gaps.
  bool stroking = false;
  CellPos last;
  // The rectangle chosen with Select (corners ordered, inside the cave) and
  // the cave and level it was made on: it belongs to them alone.
  bool selected = false;
  CellPos selFrom, selTo;
  int selCave = -1, selLevel = -1;
  // The selection's cells being dragged: grabbed at moveGrab, now over
  // moveAt; moved holds the shown level's cells for the preview.
  bool moving = false;
  CellPos moveGrab, moveAt;
  CaveRegion moved;
  CaveRegion region;
  // Paste region waits for a click; the preview follows the hovered cell.
  bool pasting = false;
  CellPos hover;
};

}  // namespace gravlin

/*
 * Turns mouse presses, drags and releases into lists of cell writes for the shown cave. ToolPress
 * starts a drag, a selection move, a fill, a pick or a waiting paste; ToolMove only follows the
 * mouse, and ToolRelease draws the shape or keeps the selection. All of them share ed.tools, whose
 * pasting, moving and dragging flags say what is under way. The preview and the final drawing of a
 * shape come from the same function, so what is shown is what gets written. Changes reach the
 * document through ApplyCells or, for a moved selection, EndSelectionMove.
 */
#include "caves/editor/draw_tools.h"

#include <algorithm>
#include <cstdlib>

#include "caves/editor/editor_mouse.h"
#include "caves/editor/map_writes.h"
#include "caves/editor/selection.h"
#include "caves/editor/palette.h"

namespace gravlin {

namespace {

std::vector<CellWrite> InBrush(const std::vector<CellPos>& cells, uint8_t code) {
  std::vector<CellWrite> w;
  w.reserve(cells.size());
  for (const CellPos& c : cells) w.push_back({c.x, c.y, code});
  return w;
}

// The shape a drag with the tool in use would draw, in the brush.
std::vector<CellWrite> DraggedShape(const EditorState& ed) {
  const DrawToolState& t = ed.tools;
  const auto brush = BrushCode(ed);
  // Needs dragging still set, so ToolRelease clears the flag only after asking for the shape.
  if (!t.dragging || !brush) return {};
  switch (t.tool) {
    case DrawTool::Line: return InBrush(LineCells(t.anchor, t.current), *brush);
    case DrawTool::Rectangle: return InBrush(RectangleCells(t.anchor, t.current, false), *brush);
    case DrawTool::FilledRectangle: return InBrush(RectangleCells(t.anchor, t.current, true), *brush);
    // Select drags a rectangle too, but it draws nothing into the cave.
    default: return {};
  }
}

}  // namespace

std::vector<CellPos> LineCells(CellPos a, CellPos b) {
  // Bresenham: one cell per step along the longer axis, so neighbours touch
  // at least at a corner.
  std::vector<CellPos> cells;
  // dy is kept negative, so err holds the balance of both axes and one doubled value serves both
  // tests below. From (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2; the cells are (0,0),
  // (1,0), (2,1) and (3,1).
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  CellPos p = a;
  for (;;) {
    cells.push_back(p);
    // Tested after the push, so a line from a cell to itself still yields that one cell.
    if (p == b) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
  return cells;
}

std::vector<CellPos> RectangleCells(CellPos a, CellPos b, bool filled) {
  // Sorting the corners lets a drag go in any direction. Corners (4,4) and (2,2) give 8 outline
  // cells, or 9 when filled, and each cell is listed once even when the rectangle is one row or
  // column wide.
  const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
  const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
  std::vector<CellPos> cells;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (filled || x == x1 || x == x2 || y == y1 || y == y2) cells.push_back({x, y});
  return cells;
}

std::vector<CellPos> FloodFillCells(const CaveSet& set, int cave, int level, CellPos start) {
  std::vector<CellPos> cells;
  if (!CellInCave(cave, start.x, start.y)) return cells;
  const uint8_t code = set[CellIndex(start.x, cave, level, start.y)];
  // Sized for the full grid and indexed by FullCaveWidth, also for an intermission, so one formula
  // fits both kinds of cave.
  std::vector<bool> seen(GridCells, false);
  std::vector<CellPos> todo{start};
  seen[static_cast<size_t>(start.y * FullCaveWidth + start.x)] = true;
  while (!todo.empty()) {
    const CellPos p = todo.back();
    todo.pop_back();
    cells.push_back(p);
    for (const CellPos d : {CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}}) {
      const CellPos n{p.x + d.x, p.y + d.y};
      // Must come before the index: a negative coordinate would turn into a huge size_t, and bytes
      // beside an intermission's cells could be taken for cells.
      if (!CellInCave(cave, n.x, n.y)) continue;
      const auto i = static_cast<size_t>(n.y * FullCaveWidth + n.x);
      if (seen[i] || set[CellIndex(n.x, cave, level, n.y)] != code) continue;
      seen[i] = true;
      todo.push_back(n);
    }
  }
  return cells;
}

std::optional<uint8_t> BrushCode(const EditorState& ed) {
  // A taken brush counts only while the palette selection is the one TakeBrush set. This also
  // holds for an element without a palette slot, because both fields then carry the same result of
  // PaletteSlotOf.
  if (ed.tools.brush >= 0 && ed.tools.brushSlot == ed.selection) return static_cast<uint8_t>(ed.tools.brush);
  if (ed.selection >= 0 && ed.selection < PaletteSlots) return PaletteElement(ed.selection);
  return std::nullopt;
}

void TakeBrush(EditorState& ed, uint8_t code) {
  ed.selection = PaletteSlotOf(code);
  ed.tools.brush = code;
  ed.tools.brushSlot = ed.selection;
}

bool ApplyCells(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, std::span<const CellWrite> writes) {
  return WriteMap(ed, doc, at, writes);
}

bool CopyRegion(EditorState& ed, const CaveSetDocument& doc, ShownSlot at) {
  // An intermission's cells end at its 20 x 12; the bytes beyond are not cells.
  const auto sel = ShownSelection(ed, at);
  if (!sel) return false;
  CaveRegion r;
  // Both corners belong to the selection, hence the + 1: columns 3 to 5 are 3 cells wide.
  r.width = sel->to.x - sel->from.x + 1;
  r.height = sel->to.y - sel->from.y + 1;
  for (int y = sel->from.y; y <= sel->to.y; ++y)
    for (int x = sel->from.x; x <= sel->to.x; ++x) r.cells.push_back(doc.Set()[CellIndex(x, at.cave, at.level, y)]);
  // Replaced only once a selection was found, so a failed copy keeps the earlier region.
  ed.tools.region = std::move(r);
  return true;
}

std::vector<CellWrite> RegionWrites(const CaveRegion& region, CellPos topLeft) {
  std::vector<CellWrite> w;
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x) {
      const int cx = topLeft.x + x, cy = topLeft.y + y;
      // Cuts at the full grid only; an intermission's smaller area is enforced by ToolPreview and
      // by the document's WriteCells. A region 3 wide placed at x = 38 keeps columns 38 and 39 and
      // loses 40, since FullCaveWidth is 40.
      if (cx < 0 || cy < 0 || cx >= FullCaveWidth || cy >= FullCaveHeight) continue;
      w.push_back({cx, cy, region.cells[static_cast<size_t>(y * region.width + x)]});
    }
  return w;
}

bool StartRegionPaste(EditorState& ed) {
  ed.tools.pasting = !ed.tools.region.Empty();
  // A shape being dragged is given up, so the coming release doesn't draw it as well.
  ed.tools.dragging = false;
  return ed.tools.pasting;
}

bool CancelRegionPaste(EditorState& ed) {
  const bool was = ed.tools.pasting;
  ed.tools.pasting = false;
  return was;
}

void ChooseTool(EditorState& ed, DrawTool tool) {
  DrawToolState& t = ed.tools;
  // Choosing Pick while it is already in use must not store Pick as the tool to return to, or a
  // pick would never hand back.
  if (tool == DrawTool::Pick && t.tool != DrawTool::Pick) t.beforePick = t.tool;
  t.tool = tool;
  t.dragging = false;
}

void ToolPress(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c) {
  DrawToolState& t = ed.tools;
  t.hover = c;
  // A waiting paste takes the press whatever the tool is, and one click uses it up even if no cell
  // changes.
  if (t.pasting) {
    t.pasting = false;
    const auto writes = RegionWrites(t.region, c);
    ApplyCells(ed, doc, at, writes);
    return;
  }
  switch (t.tool) {
    case DrawTool::Pencil: break;
    case DrawTool::Line:
    case DrawTool::Rectangle:
    case DrawTool::FilledRectangle:
    case DrawTool::Select:
      // A press inside the selection grabs its cells; elsewhere a new one begins.
      if (StartSelectionMove(ed, doc, at, c)) break;
      t.dragging = true;
      // Both ends start at the pressed cell, so a click without movement draws or selects a single
      // cell.
      t.anchor = t.current = c;
      break;
    case DrawTool::FloodFill: {
      const auto brush = BrushCode(ed);
      // The start is checked before its byte is read, as c may lie outside the cells of this cave.
      if (!brush || !CellInCave(at.cave, c.x, c.y)) break;
      // Filling an area with the element it already holds would change nothing, so the search is
      // skipped.
      if (doc.Set()[CellIndex(c.x, at.cave, at.level, c.y)] == *brush) break;
      // The cells are collected in full before the first write, so the search compares against the
      // unchanged cave.
      ApplyCells(ed, doc, at, InBrush(FloodFillCells(doc.Set(), at.cave, at.level, c), *brush));
      break;
    }
    case DrawTool::Pick:
      if (!CellInCave(at.cave, c.x, c.y)) break;
      TakeBrush(ed, doc.Set()[CellIndex(c.x, at.cave, at.level, c.y)]);
      // Pick works once and then hands back to the earlier tool. A press outside the cave leaves
      // it in use.
      t.tool = t.beforePick;
      break;
  }
}

void ToolMove(EditorState& ed, CaveSetDocument&, ShownSlot, CellPos c, bool leftHeld) {
  // Kept up to date without the button too, because a waiting paste is previewed at the hovered
  // cell.
  ed.tools.hover = c;
  if (leftHeld && ed.tools.dragging) ed.tools.current = c;
  if (leftHeld && ed.tools.moving) ed.tools.moveAt = c;
}

void ToolRelease(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c) {
  DrawToolState& t = ed.tools;
  if (t.moving) EndSelectionMove(ed, doc, at, c);
  if (!t.dragging) return;
  // The release cell counts even when no move event reported it.
  t.current = c;
  if (t.tool == DrawTool::Select) {
    t.selected = true;
    // Stored with the rectangle so that it can be tied to the cave and level it was made on.
    t.selCave = at.cave;
    t.selLevel = at.level;
    t.selFrom = {std::min(t.anchor.x, c.x), std::min(t.anchor.y, c.y)};
    t.selTo = {std::max(t.anchor.x, c.x), std::max(t.anchor.y, c.y)};
  } else {
    const auto writes = DraggedShape(ed);
    if (!writes.empty()) ApplyCells(ed, doc, at, writes);
  }
  t.dragging = false;
}

std::vector<CellWrite> ToolPreview(const EditorState& ed, int cave) {
  std::vector<CellWrite> w = ed.tools.pasting  ? RegionWrites(ed.tools.region, ed.tools.hover)
                             : ed.tools.moving ? MovePreview(ed)
                                               : DraggedShape(ed);
  // Shapes and regions may reach past an intermission's cells; dropping those here keeps the
  // preview to what WriteCells would accept.
  std::erase_if(w, [cave](const CellWrite& c) { return !CellInCave(cave, c.x, c.y); });
  return w;
}

std::optional<CellRect> SelectionRect(const EditorState& ed, int cave, int level) {
  const DrawToolState& t = ed.tools;
  if (t.dragging && t.tool == DrawTool::Select)
    return CellRect{{std::min(t.anchor.x, t.current.x), std::min(t.anchor.y, t.current.y)},
                    {std::max(t.anchor.x, t.current.x), std::max(t.anchor.y, t.current.y)}};
  int shownCave = cave, shownLevel = level;
  const auto r = ShownSelection(ed, {shownCave, shownLevel});
  if (!r || !t.moving) return r;
  // Shifts the rectangle by the distance from the grabbed cell. Columns 2 to 4 grabbed at 3 and
  // now held over 7 show as 6 to 8. Nothing is clipped here, so the result can reach outside the
  // cave.
  const int dx = t.moveAt.x - t.moveGrab.x, dy = t.moveAt.y - t.moveGrab.y;
  return CellRect{{r->from.x + dx, r->from.y + dy}, {r->to.x + dx, r->to.y + dy}};
}

}  // namespace gravlin

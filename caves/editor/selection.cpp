/*
 * Turns the rectangle kept in ed.tools into lists of cell writes for the map. ShownSelection is
 * the gate: fill, delete, cut and move ask it first and change nothing when the selection was made
 * on another cave or level. A move spans several mouse events: StartSelectionMove lifts the cells,
 * MovePreview lists how they would land, and then EndSelectionMove writes them or EditorEscape
 * drops them. The map itself stays untouched until the button comes up.
 */
#include "caves/editor/selection.h"

#include <algorithm>

#include "caves/editor/map_writes.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

// The cells of r, all in code.
std::vector<CellWrite> RectIn(const CellRect& r, uint8_t code) {
  std::vector<CellWrite> w;
  for (int y = r.from.y; y <= r.to.y; ++y)
    for (int x = r.from.x; x <= r.to.x; ++x) w.push_back({x, y, code});
  return w;
}

// The way the cells of a move have been dragged so far.
CellPos MoveOffset(const DrawToolState& t) { return {t.moveAt.x - t.moveGrab.x, t.moveAt.y - t.moveGrab.y}; }

// The move's writes on one level: the place left becomes Space, then the
// level's own cells land at their new place.
std::vector<CellWrite> MoveWrites(const CaveSet& set, int cave, int level, const CellRect& r, CellPos d) {
  // The Spaces come first in the list so that, where the old and new places overlap, the moved
  // cell is the later write: x 3..5 dragged right by 1 lists Space for 4 and afterwards the cell
  // from 3.
  std::vector<CellWrite> w = RectIn(r, Space);
  for (int y = r.from.y; y <= r.to.y; ++y)
    for (int x = r.from.x; x <= r.to.x; ++x) w.push_back({x + d.x, y + d.y, set[CellIndex(x, cave, level, y)]});
  return w;
}

}  // namespace

std::optional<CellRect> ShownSelection(const EditorState& ed, ShownSlot at) {
  const DrawToolState& t = ed.tools;
  if (!t.selected || t.selCave != at.cave || t.selLevel != at.level) return std::nullopt;
  // A drag may end outside a small cave's area. In a 20 x 12 cave a selection from (18, 10) to
  // (30, 20) is cut to (18, 10)..(19, 11); one that starts outside the area counts as none.
  const CellPos to{std::min(t.selTo.x, CaveWidth(at.cave) - 1), std::min(t.selTo.y, CaveHeight(at.cave) - 1)};
  if (t.selFrom.x > to.x || t.selFrom.y > to.y) return std::nullopt;
  return CellRect{t.selFrom, to};
}

bool FillSelection(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, uint8_t code) {
  const auto r = ShownSelection(ed, at);
  if (!r) return false;
  const auto writes = RectIn(*r, code);
  return WriteMap(ed, doc, at, writes);
}

bool DeleteSelection(const EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  return FillSelection(ed, doc, at, Space);
}

bool FillSelectionWithBrush(const EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  const auto brush = BrushCode(ed);
  return brush && FillSelection(ed, doc, at, *brush);
}

bool CutSelection(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  if (!ShownSelection(ed, at) || !CopyRegion(ed, doc, at)) return false;
  DeleteSelection(ed, doc, at);
  return true;
}

bool StartSelectionMove(EditorState& ed, const CaveSetDocument& doc, ShownSlot at, CellPos c) {
  const auto r = ShownSelection(ed, at);
  if (!r || c.x < r->from.x || c.x > r->to.x || c.y < r->from.y || c.y > r->to.y) return false;
  DrawToolState& t = ed.tools;
  t.moving = true;
  t.moveGrab = t.moveAt = c;
  t.moved = {r->to.x - r->from.x + 1, r->to.y - r->from.y + 1, {}};
  for (int y = r->from.y; y <= r->to.y; ++y)
    for (int x = r->from.x; x <= r->to.x; ++x) t.moved.cells.push_back(doc.Set()[CellIndex(x, at.cave, at.level, y)]);
  return true;
}

void EndSelectionMove(EditorState& ed, CaveSetDocument& doc, ShownSlot at, CellPos c) {
  DrawToolState& t = ed.tools;
  if (!t.moving) return;
  // Cleared before the checks below, so that the move is over even when the selection is not on
  // the shown slot or the cells were dropped where they were picked up.
  t.moving = false;
  t.moveAt = c;
  const auto r = ShownSelection(ed, at);
  const CellPos d = MoveOffset(t);
  if (!r || (d.x == 0 && d.y == 0)) return;
  WriteMapPerLevel(ed, doc, at, [&](int level) { return MoveWrites(doc.Set(), at.cave, level, *r, d); });
  // The selection goes with its cells, as far as they are still in the cave.
  const CellPos from{std::max(r->from.x + d.x, 0), std::max(r->from.y + d.y, 0)};
  const CellPos to{std::min(r->to.x + d.x, CaveWidth(at.cave) - 1), std::min(r->to.y + d.y, CaveHeight(at.cave) - 1)};
  // In a cave 40 wide, x 10..14 dragged right by 27 stays selected as 37..39. Dragged by 30 it
  // would run from 40 to 39, which is empty, so the selection is dropped.
  t.selected = from.x <= to.x && from.y <= to.y;
  t.selFrom = from;
  t.selTo = to;
}

std::vector<CellWrite> MovePreview(const EditorState& ed) {
  const DrawToolState& t = ed.tools;
  if (!t.moving || t.moved.Empty()) return {};
  // No slot is passed in, so the size comes from the lifted cells, which StartSelectionMove
  // already cut to the cave.
  const CellRect r{t.selFrom, {t.selFrom.x + t.moved.width - 1, t.selFrom.y + t.moved.height - 1}};
  std::vector<CellWrite> w = RectIn(r, Space);
  const CellPos d = MoveOffset(t);
  const auto landed = RegionWrites(t.moved, {r.from.x + d.x, r.from.y + d.y});
  w.insert(w.end(), landed.begin(), landed.end());
  return w;
}

bool EditorEscape(EditorState& ed) {
  DrawToolState& t = ed.tools;
  if (t.moving) {
    t.moving = false;
    return true;
  }
  if (CancelRegionPaste(ed)) return true;
  if (t.dragging || !t.selected) return false;
  t.selected = false;
  return true;
}

}  // namespace gravlin

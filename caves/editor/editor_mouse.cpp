#include "caves/editor/editor_mouse.h"

#include <algorithm>

#include "caves/editor/item_names.h"
#include "caves/editor/palette.h"

namespace gravlin {

namespace {

constexpr int CaveBottom = 440;  // pixel rows above this show cells

struct Cell {
  int x, y;
};

// The cell under a pixel, kept inside the 40 x 22 grid (a drag may leave the surface).
Cell CellAt(int x, int y) {
  const auto floorDiv = [](int v) { return v >= 0 ? v / EditorCell : -((-v + EditorCell - 1) / EditorCell); };
  return {std::clamp(floorDiv(x), 0, 39), std::clamp(floorDiv(y), 0, 21)};
}

bool OnCave(int x, int y) { return x >= 0 && x < 40 * EditorCell && y >= 0 && y < CaveBottom; }

uint8_t& CellByte(CaveSetDocument& doc, Cell c) { return doc.set[CellIndex(c.x, doc.cave, doc.level, c.y)]; }

// A left click or a drag over a cell: one undo step per stroke, taken at
// the stroke's first real change.
void Paint(EditorState& ed, CaveSetDocument& doc, Cell c) {
  if (ed.selection < 0 || ed.selection >= PaletteSlots || !CellInCave(doc.cave, c.x, c.y)) return;
  const uint8_t code = PaletteElement(ed.selection);
  doc.modified = true;
  if (CellByte(doc, c) == code) return;
  if (!ed.strokeRecorded) {
    ed.history.Record(doc.set);
    ed.strokeRecorded = true;
  }
  CellByte(doc, c) = code;
}

}  // namespace

PopupRequest MouseDown(EditorState& ed, CaveSetDocument& doc, EditorButton button, int x, int y) {
  if (OnCave(x, y)) {
    const Cell c = CellAt(x, y);
    switch (button) {
      case EditorButton::Left:
        ed.strokeRecorded = false;
        Paint(ed, doc, c);
        break;
      case EditorButton::Right:
        if (ed.selection >= 0) {
          ed.startX = c.x;
          ed.startY = c.y;
        }
        break;
      case EditorButton::Middle: {
        if (!CellInCave(doc.cave, c.x, c.y)) break;
        ed.popupX = c.x;
        ed.popupY = c.y;
        ed.popupCode = CellByte(doc, c);
        PopupRequest r = PopupFor(ed.popupCode);
        r.x = x;
        r.y = y;
        return r;
      }
    }
  } else if (const int slot = ThePalette.SlotAt(x, y); slot >= 0) {
    ed.selection = slot;
  }
  return {};
}

void MouseMove(EditorState& ed, CaveSetDocument& doc, int x, int y, bool leftHeld, bool rightHeld) {
  if (leftHeld && x > 0 && OnCave(x, y)) Paint(ed, doc, CellAt(x, y));
  if (rightHeld) {
    const Cell c = CellAt(x, y);
    ed.cornerX = c.x;
    ed.cornerY = c.y;
  }
  if (y > 438) ed.cornerX = ed.cornerY = 0;
}

void MouseUp(EditorState& ed, CaveSetDocument& doc, EditorButton button, int x, int y) {
  if (button == EditorButton::Left) ed.strokeRecorded = false;
  if (button != EditorButton::Right || y > 439 || ed.selection < 0 || ed.selection >= PaletteSlots) return;
  const Cell end = CellAt(x, y);
  ed.cornerX = ed.cornerY = 0;
  if (ed.startX >= end.x || ed.startY >= end.y) return;
  const uint8_t code = PaletteElement(ed.selection);
  doc.modified = true;
  ChangeWithUndo(ed.history, doc.set, [&] {
    for (int cy = std::max(ed.startY, 0); cy <= end.y; ++cy)
      for (int cx = std::max(ed.startX, 0); cx <= end.x; ++cx)
        if (CellInCave(doc.cave, cx, cy)) CellByte(doc, {cx, cy}) = code;
  });
}

std::string HoverText(const CaveSetDocument& doc, const Language& language, int x, int y) {
  if (!OnCave(x, y)) return {};
  const Cell c = CellAt(x, y);
  if (!CellInCave(doc.cave, c.x, c.y)) return {};
  const uint8_t code = doc.set[CellIndex(c.x, doc.cave, doc.level, c.y)];
  const std::string_view key = ElementItemsKey(code);
  const std::string name = key.empty() ? std::to_string(code) : language.Text("Items", key);
  return std::to_string(c.x) + ", " + std::to_string(c.y) + "  " + name;
}

}  // namespace gravlin

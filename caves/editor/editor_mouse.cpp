#include "caves/editor/editor_mouse.h"

#include <algorithm>
#include <vector>

#include "caves/editor/draw_tools.h"
#include "caves/editor/item_names.h"
#include "caves/editor/map_writes.h"
#include "caves/editor/palette.h"

namespace gravlin {

namespace {

using Cell = CellPos;

// The cell under a pixel, kept inside the 40 x 22 grid (a drag may leave the surface).
Cell CellAt(int x, int y) {
  const auto floorDiv = [](int v) { return v >= 0 ? v / EditorCell : -((-v + EditorCell - 1) / EditorCell); };
  return {std::clamp(floorDiv(x), 0, FullCaveWidth - 1), std::clamp(floorDiv(y), 0, FullCaveHeight - 1)};
}

bool OnCave(int x, int y) { return x >= 0 && x < EditorCaveWidth && y >= 0 && y < EditorCaveHeight; }

uint8_t CellByte(const CaveSetDocument& doc, ShownSlot at, Cell c) { return doc.Set()[CellIndex(c.x, at.cave, at.level, c.y)]; }

// A left click or a drag over a cell, inside the stroke's one step.
void Paint(EditorState& ed, CaveSetDocument& doc, ShownSlot at, Cell c) {
  const auto brush = BrushCode(ed);
  if (!brush || !CellInCave(at.cave, c.x, c.y)) return;
  doc.MarkModified();
  const CellWrite w{c.x, c.y, *brush};
  WriteMap(ed, doc, at, {&w, 1});
}

// The painting stroke of the held left button ends: its changes are one step.
void EndStroke(EditorState& ed, CaveSetDocument& doc) {
  if (!ed.strokeOpen) return;
  ed.strokeOpen = false;
  doc.EndStep();
}

}  // namespace

PopupRequest MouseDown(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorButton button, int x, int y) {
  if (OnCave(x, y)) {
    const Cell c = CellAt(x, y);
    switch (button) {
      case EditorButton::Left:
        EndStroke(ed, doc);
        // Whatever the tool writes until the button comes up is one step.
        ed.strokeOpen = true;
        doc.BeginStep();
        if (ed.tools.tool != DrawTool::Pencil || ed.tools.pasting) {
          ToolPress(ed, doc, at, c);
          break;
        }
        Paint(ed, doc, at, c);
        ed.tools.stroking = true;
        ed.tools.last = c;
        break;
      case EditorButton::Right:
        if (BrushCode(ed)) {
          ed.startX = c.x;
          ed.startY = c.y;
        }
        break;
      case EditorButton::Middle: {
        if (!CellInCave(at.cave, c.x, c.y)) break;
        ed.popupX = c.x;
        ed.popupY = c.y;
        ed.popupCave = at.cave;
        ed.popupLevel = at.level;
        ed.popupCode = CellByte(doc, at, c);
        PopupRequest r = PopupFor(ed.popupCode);
        r.x = x;
        r.y = y;
        return r;
      }
    }
  } else if (const int slot = ThePalette.SlotAt(x, y); slot >= 0) {
    ed.selection = slot;
    ed.tools.brush = -1;  // the slot's element replaces a brush taken from the cave
  }
  return {};
}

void MouseMove(EditorState& ed, CaveSetDocument& doc, ShownSlot at, int x, int y, bool leftHeld, bool rightHeld) {
  if (OnCave(x, y)) ToolMove(ed, doc, at, CellAt(x, y), leftHeld);
  if (leftHeld && x > 0 && OnCave(x, y) && ed.tools.tool == DrawTool::Pencil && !ed.tools.pasting) {
    // The cells between two mouse positions belong to the stroke too.
    const Cell c = CellAt(x, y);
    for (const Cell p : LineCells(ed.tools.stroking ? ed.tools.last : c, c)) Paint(ed, doc, at, p);
    ed.tools.stroking = true;
    ed.tools.last = c;
  }
  if (rightHeld) {
    const Cell c = CellAt(x, y);
    ed.cornerX = c.x;
    ed.cornerY = c.y;
  }
  // The cave's last pixel row already counts as below it here.
  if (y >= EditorCaveHeight - 1) ed.cornerX = ed.cornerY = 0;
}

void MouseUp(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorButton button, int x, int y) {
  if (button == EditorButton::Left) {
    ed.tools.stroking = false;
    ToolRelease(ed, doc, at, CellAt(x, y));
    EndStroke(ed, doc);
  }
  const auto brush = BrushCode(ed);
  if (button != EditorButton::Right || y >= EditorCaveHeight || !brush) return;
  const Cell end = CellAt(x, y);
  ed.cornerX = ed.cornerY = 0;
  if (ed.startX >= end.x || ed.startY >= end.y) return;
  const uint8_t code = *brush;
  doc.MarkModified();
  std::vector<CellWrite> writes;
  for (int cy = std::max(ed.startY, 0); cy <= end.y; ++cy)
    for (int cx = std::max(ed.startX, 0); cx <= end.x; ++cx) writes.push_back({cx, cy, code});
  WriteMap(ed, doc, at, writes);
}

std::string HoverText(const CaveSetDocument& doc, ShownSlot at, const Language& language, int x, int y) {
  if (!OnCave(x, y)) {
    // The palette strip: the name of the slot's element.
    const int slot = ThePalette.PictureSlotAt(x, y);
    return slot >= 0 ? ElementName(language, PaletteElement(slot)) : std::string();
  }
  const auto c = CellUnder(doc, at, x, y);
  if (!c) return {};
  return std::to_string(c->x) + ", " + std::to_string(c->y) + "  " + ElementName(language, c->code);
}

std::optional<CellUnderMouse> CellUnder(const CaveSetDocument& doc, ShownSlot at, int x, int y) {
  if (!OnCave(x, y)) return std::nullopt;
  const Cell c = CellAt(x, y);
  if (!CellInCave(at.cave, c.x, c.y)) return std::nullopt;
  return CellUnderMouse{c.x, c.y, CellByte(doc, at, c)};
}

}  // namespace gravlin

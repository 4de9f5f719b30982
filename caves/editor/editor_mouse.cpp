#include "caves/editor/editor_mouse.h"

#include <algorithm>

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

uint8_t CellByte(const CaveSetDocument& doc, Cell c) { return doc.set[CellIndex(c.x, doc.cave, doc.level, c.y)]; }

// A left click or a drag over a cell, inside the stroke's one step.
void Paint(EditorState& ed, CaveSetDocument& doc, Cell c) {
  if (ed.selection < 0 || ed.selection >= PaletteSlots || !CellEditable(doc.cave, c.x, c.y)) return;
  const uint8_t code = PaletteElement(ed.selection);
  doc.MarkModified();
  doc.Change([&](CaveSet& set) { set[CellIndex(c.x, doc.cave, doc.level, c.y)] = code; });
}

// The painting stroke of the held left button ends: its changes are one step.
void EndStroke(EditorState& ed, CaveSetDocument& doc) {
  if (!ed.strokeOpen) return;
  ed.strokeOpen = false;
  doc.EndStep();
}

}  // namespace

bool CellEditable(int cave, int x, int y) {
  if (x < 0 || y < 0 || x >= 40 || y >= 22) return false;
  return !IsIntermissionCave(cave) || (x < 20 && y < 12);
}

PopupRequest MouseDown(EditorState& ed, CaveSetDocument& doc, EditorButton button, int x, int y) {
  if (OnCave(x, y)) {
    const Cell c = CellAt(x, y);
    switch (button) {
      case EditorButton::Left:
        EndStroke(ed, doc);
        ed.strokeOpen = true;
        doc.BeginStep();
        Paint(ed, doc, c);
        break;
      case EditorButton::Right:
        if (ed.selection >= 0) {
          ed.startX = c.x;
          ed.startY = c.y;
        }
        break;
      case EditorButton::Middle: {
        if (!CellEditable(doc.cave, c.x, c.y)) break;
        ed.popupX = c.x;
        ed.popupY = c.y;
        ed.popupCode = CellByte(doc, c);
        PopupRequest r = PopupFor(ed.popupCode);
        r.x = x;
        r.y = y;
        return r;
      }
    }
  } else if (y >= 442 && y <= 469 && x > 4 && x < 625) {
    ed.selection = (x - 4) / 26;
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
  if (button == EditorButton::Left) EndStroke(ed, doc);
  if (button != EditorButton::Right || y > 439 || ed.selection < 0 || ed.selection >= PaletteSlots) return;
  const Cell end = CellAt(x, y);
  ed.cornerX = ed.cornerY = 0;
  if (ed.startX >= end.x || ed.startY >= end.y) return;
  const uint8_t code = PaletteElement(ed.selection);
  doc.MarkModified();
  doc.Change([&](CaveSet& set) {
    for (int cy = std::max(ed.startY, 0); cy <= end.y; ++cy)
      for (int cx = std::max(ed.startX, 0); cx <= end.x; ++cx)
        if (CellEditable(doc.cave, cx, cy)) set[CellIndex(cx, doc.cave, doc.level, cy)] = code;
  });
}

std::string HoverText(const CaveSetDocument& doc, const Language& language, int x, int y) {
  if (!OnCave(x, y)) return {};
  const Cell c = CellAt(x, y);
  if (!CellEditable(doc.cave, c.x, c.y)) return {};
  const uint8_t code = doc.set[CellIndex(c.x, doc.cave, doc.level, c.y)];
  std::string name = std::to_string(code);
  // The Items texts follow the element choices; the list's last entry has no text.
  const int first = FindLanguageTextIndex("Items", "SteelWall");
  for (int i = 0; i + 1 < ElementChoiceCount; ++i)
    if (ElementChoices[static_cast<size_t>(i)] == code) {
      name = language.Text("Items", LanguageTexts()[static_cast<size_t>(first + i)].key);
      break;
    }
  return std::to_string(c.x) + ", " + std::to_string(c.y) + "  " + name;
}

}  // namespace gravlin

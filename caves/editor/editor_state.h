// The cave editor's own state: test mode, palette selection, the rectangle
// being dragged, the working copy of the graphics-set choices, the texts of
// the six parameter fields and the cave clipboard. Plain
// data, held by the shell and passed explicitly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "caves/editor/draw_tool_state.h"
#include "engine/cave_set.h"

namespace gravlin {

// The six parameter fields, in the order StoreEditorFields converts them.
enum EditorField : int {
  FieldCaveTime = 0,
  FieldDiamonds,
  FieldValue,
  FieldBonus,
  FieldMagicTime,
  FieldAmoebaTime,
  EditorFieldCount
};

inline constexpr int ClipboardParamCount = 46;

// The program's own one-place cave clipboard.
struct CaveClipboard {
  bool full = false;
  std::array<uint8_t, GridCells> grid{};  // 40 x 22, cell (x, y) at 40y + x
  // Row 22 x 0..21, row 22 x 30..38, row 23 x 10..24 of the copied slot.
  std::array<uint8_t, ClipboardParamCount> params{};
};

struct EditorState {
  bool testMode = false;  // TestMode: from entering the editor until leaving it
  int selection = -1;     // palette slot 0..23, -1 for none
  // Rectangle dragged with the right button: start and current corner (cells).
  int startX = 0, startY = 0;
  int cornerX = 0, cornerY = 0;
  // Working copy of the nine graphics-set choices of the shown slot.
  std::array<uint8_t, GraphicsSetCount> graphics{};
  // The texts of the six parameter fields, indexed by EditorField.
  std::array<std::string, EditorFieldCount> fields;
  // The cell and code remembered by the last middle click, for its popup,
  // and the cave and level it was on.
  int popupX = 0, popupY = 0;
  int popupCave = -1, popupLevel = -1;
  uint8_t popupCode = 0;
  // Whether a painting stroke of the left button is open as one step.
  bool strokeOpen = false;
  CaveClipboard clipboard;
  DrawToolState tools;
  // All levels: map changes are made on the five levels of the shown cave.
  bool allLevels = false;
  // View > Grid: faint lines between the cells of the view.
  bool grid = false;
  // Options > Zoom in the editor: 1 draws the view with 20-pixel cells, 2
  // with 40. The mouse and the tools keep working in 20-pixel units.
  int zoom = 1;
};

// The view's zoom: 1 or 2 (anything else counts as 1).
inline int EditorZoom(const EditorState& ed) { return ed.zoom == 2 ? 2 : 1; }

}  // namespace gravlin

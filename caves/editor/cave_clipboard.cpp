#include "caves/editor/cave_clipboard.h"

#include "caves/cave_set_file.h"
#include "caves/editor/editor_fields.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

// The clipboard's parameter bytes as (row, first column, count) runs.
struct Run {
  int row, first, count;
};
constexpr Run kRuns[] = {{22, 0, 22}, {22, PGraphicsSet, GraphicsSetCount}, {23, PAcidSpeed, 15}};

void DropDemo(CaveSet& set, int cave) { DemoSlot{&set, cave}.Flag() = 0; }

}  // namespace

void CopyCave(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  StoreEditorFields(ed, doc);
  CaveClipboard& clip = ed.clipboard;
  size_t i = 0;
  for (const Run& r : kRuns)
    for (int x = r.first; x < r.first + r.count; ++x) clip.params[i++] = Param(doc.set, doc.cave, doc.level, x, r.row);
  clip.grid.fill(SteelWall);
  for (int y = 0; y < CaveHeight(doc.cave); ++y)
    for (int x = 0; x < CaveWidth(doc.cave); ++x)
      clip.grid[static_cast<size_t>(40 * y + x)] = doc.set[CellIndex(x, doc.cave, doc.level, y)];
  clip.full = true;
  port.FocusTestCave();
}

bool PasteCave(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  if (!ed.clipboard.full) return false;
  const bool yes = port.AskYesNo("PasteQuestion");
  if (yes) {
    doc.MarkModified();
    doc.Change([&](CaveSet& set) {
      const CaveClipboard& clip = ed.clipboard;
      size_t i = 0;
      for (const Run& r : kRuns)
        for (int x = r.first; x < r.first + r.count; ++x, ++i) {
          // An intermission keeps its own big-intermission flag.
          if (r.row == 23 && x == PBigIntermission && IsIntermissionCave(doc.cave)) continue;
          Param(set, doc.cave, doc.level, x, r.row) = clip.params[i];
        }
      for (int y = 0; y < CaveHeight(doc.cave); ++y)
        for (int x = 0; x < CaveWidth(doc.cave); ++x)
          set[CellIndex(x, doc.cave, doc.level, y)] = clip.grid[static_cast<size_t>(40 * y + x)];
      DropDemo(set, doc.cave);
    });
    ShowEditorFields(ed, doc);
  }
  port.FocusTestCave();
  return yes;
}

bool ClearCave(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  const bool yes = port.AskYesNo("ClearQuestion");
  if (yes) {
    doc.MarkModified();
    doc.Change([&](CaveSet& set) {
      const int c = doc.cave, l = doc.level;
      for (int x = 0; x < PGeneratorSeed + 10; ++x) Param(set, c, l, Row22Column(x)) = DefaultParam(Row22Column(x));
      for (int k = 0; k < GraphicsSetCount; ++k)
        if (k != DirtSet) Param(set, c, l, GraphicsColumn(k)) = k == BoulderSet ? 4 : 0;
      for (int x = PAcidSpeed; x <= PSlimePenetrated; ++x) Param(set, c, l, Row23Column(x)) = DefaultParam(Row23Column(x));
      const int w = CaveWidth(c), h = CaveHeight(c);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          set[CellIndex(x, c, l, y)] = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? SteelWall : Dirt;
      DropDemo(set, c);
    });
    ShowEditorFields(ed, doc);
  }
  port.FocusTestCave();
  return yes;
}

}  // namespace gravlin

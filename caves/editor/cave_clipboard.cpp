/*
 * Copies, pastes and clears one level of a cave in the editor. Copying gathers the parameters and
 * cells in the clipboard held by EditorState; pasting writes them back through the document as a
 * single step. Pasting and clearing ask first, drop the cave's demo, refresh the fields and return
 * whether the user agreed.
 */
#include "caves/editor/cave_clipboard.h"

#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/editor_fields.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

// The clipboard's parameter bytes as (row, first column, count) runs.
struct Run {
  int row, first, count;
};
// The clipboard stores these runs as one flat sequence without column numbers, so copying and
// pasting must both walk this table in the same order.
constexpr Run kRuns[] = {{22, 0, 22}, {22, PGraphicsSet, GraphicsSetCount}, {23, PAcidSpeed, 15}};

// Only the flag is cleared. The slot is chosen by cave alone, so the demo goes for all levels.
void DropDemo(CaveSet& set, int cave) { DemoSlot{&set, cave}.Flag() = 0; }

}  // namespace

void CopyCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  // The fields are stored before the document is read, so that the copy includes what was entered
  // in them.
  StoreEditorFields(ed, doc, at);
  CaveClipboard& clip = ed.clipboard;
  size_t i = 0;
  for (const Run& r : kRuns)
    for (int x = r.first; x < r.first + r.count; ++x) clip.params[i++] = Param(doc.Set(), at.cave, at.level, x, r.row);
  // A cave smaller than the grid does not reach all cells; steel wall fills the others, so nothing
  // remains from an earlier copy.
  clip.grid.fill(SteelWall);
  for (int y = 0; y < CaveHeight(at.cave); ++y)
    for (int x = 0; x < CaveWidth(at.cave); ++x)
      clip.grid[static_cast<size_t>(40 * y + x)] = doc.Set()[CellIndex(x, at.cave, at.level, y)];
  clip.full = true;
  port.FocusTestCave();
}

bool PasteCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  // With an empty clipboard there is no question, no change and no move of the focus.
  if (!ed.clipboard.full) return false;
  // The demo belongs to the cave, so a paste onto any of its levels drops it.
  const bool yes = DemoStored(doc.Set(), at.cave) ? port.AskYesNoNoting("PasteQuestion", "PasteDropsDemo")
                                                  : port.AskYesNo("PasteQuestion");
  if (yes) {
    doc.MarkModified();
    const CaveClipboard& clip = ed.clipboard;
    // The parameters, the cells and the dropped demo are one step.
    doc.BeginStep();
    doc.Change([&](CaveSet& set) {
      // The index advances in the loop header, so the flag skipped by continue still uses up its
      // byte. Otherwise all later parameters would shift by one.
      size_t i = 0;
      for (const Run& r : kRuns)
        for (int x = r.first; x < r.first + r.count; ++x, ++i) {
          // An intermission keeps its own big-intermission flag.
          if (r.row == 23 && x == PBigIntermission && IsIntermissionCave(at.cave)) continue;
          Param(set, at.cave, at.level, x, r.row) = clip.params[i];
        }
      DropDemo(set, at.cave);
    });
    std::vector<CellWrite> cells;
    // The full grid is written whatever the size of the copied cave, so a small cave brings its
    // steel filling along.
    for (int y = 0; y < FullCaveHeight; ++y)
      for (int x = 0; x < FullCaveWidth; ++x) cells.push_back({x, y, clip.grid[static_cast<size_t>(40 * y + x)]});
    doc.WriteCells(at.cave, at.level, cells);
    doc.EndStep();
    // The fields are refreshed last, once both the parameters and the cells are in the document.
    ShowEditorFields(ed, doc, at);
  }
  port.FocusTestCave();
  return yes;
}

bool ClearCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  const bool yes = port.AskYesNo("ClearQuestion");
  if (yes) {
    doc.MarkModified();
    // One Change call covers everything here, so no step has to be opened around it as in
    // PasteCave, where the cells are written separately.
    doc.Change([&](CaveSet& set) {
      const int c = at.cave, l = at.level;
      for (int x = 0; x < PGeneratorSeed + 10; ++x) Param(set, c, l, Row22Column(x)) = DefaultParam(Row22Column(x));
      // The dirt set keeps its present value, the boulder set becomes 4 and the other sets 0.
      for (int k = 0; k < GraphicsSetCount; ++k)
        if (k != DirtSet) Param(set, c, l, GraphicsColumn(k)) = k == BoulderSet ? 4 : 0;
      for (int x = PAcidSpeed; x <= PSlimePenetrated; ++x) Param(set, c, l, Row23Column(x)) = DefaultParam(Row23Column(x));
      // The cave's own size places the border: at 40 x 22, steel goes to columns 0 and 39 and rows
      // 0 and 21, with dirt inside.
      const int w = CaveWidth(c), h = CaveHeight(c);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          set[CellIndex(x, c, l, y)] = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? SteelWall : Dirt;
      DropDemo(set, c);
    });
    ShowEditorFields(ed, doc, at);
  }
  port.FocusTestCave();
  return yes;
}

}  // namespace gravlin

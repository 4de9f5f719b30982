/*
 * Carries out the editor's step, fill and history commands while keeping the set's bytes, the
 * texts and choices in EditorState and the shown slot in agreement. Cave and level steps run
 * through StepTo, Undo and Redo through Travel; both store the pending fields before anything
 * moves and load them again after a successful move. RandomFill and StepGraphicsSet write into the
 * shown slot directly, guided by the palette selection.
 */
#include "caves/editor/editor_commands.h"

#include <memory>
#include <vector>

#include "caves/editor/editor_fields.h"
#include "caves/editor/palette.h"

namespace gravlin {

namespace {

// Moves the shown cave or level to value when it differs.
void StepTo(EditorState& ed, CaveSetDocument& doc, ShownSlot at, int& shown, int value) {
  // Callers pass the old value when no step is possible: DecCave at cave 0 passes 0, and selection
  // and fields stay untouched.
  if (value == shown) return;
  ed.selection = -1;
  // shown is at.cave or at.level itself, so this must precede the assignment, or the old texts
  // would land in the new slot.
  StoreEditorFields(ed, doc, at);
  shown = value;
  ShowEditorFields(ed, doc, at);
}

// Compares 24 rows, two more than the cave grid's 22, so changed bytes below the cells count too.
bool SlotDiffers(const CaveSet& a, const CaveSet& b, int cave, int level) {
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 24; ++y)
      if (a[CellIndex(x, cave, level, y)] != b[CellIndex(x, cave, level, y)]) return true;
  return false;
}

template <class Step>
bool Travel(EditorState& ed, CaveSetDocument& doc, ShownSlot at, Step step) {
  StoreEditorFields(ed, doc, at);
  // Copied after the store, so the comparison sees only what step changes.
  const auto before = std::make_unique<CaveSet>(doc.Set());
  if (!step()) return false;
  if (!SlotDiffers(*before, doc.Set(), at.cave, at.level)) {
    // The first difference wins, by cave and then level: changes in C/2 and D/1 lead to C/2.
    for (int cave = 0; cave < CaveCount; ++cave)
      for (int level = 0; level < LevelCount; ++level)
        if (SlotDiffers(*before, doc.Set(), cave, level)) {
          at.cave = cave;
          at.level = level;
          ed.selection = -1;
          ShowEditorFields(ed, doc, at);
          return true;
        }
  }
  ShowEditorFields(ed, doc, at);
  return true;
}

}  // namespace

void DecCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at) { StepTo(ed, doc, at, at.cave, at.cave > 0 ? at.cave - 1 : at.cave); }
void IncCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  StepTo(ed, doc, at, at.cave, at.cave < CaveCount - 1 ? at.cave + 1 : at.cave);
}
void DecLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  StepTo(ed, doc, at, at.level, at.level > 0 ? at.level - 1 : at.level);
}
void IncLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  StepTo(ed, doc, at, at.level, at.level < LevelCount - 1 ? at.level + 1 : at.level);
}

void ShowLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at, int level) {
  if (level >= 0 && level < LevelCount) StepTo(ed, doc, at, at.level, level);
}

void NextPaletteSlot(EditorState& ed) {
  if (ed.selection < PaletteSlots - 1) ++ed.selection;
}

void PreviousPaletteSlot(EditorState& ed) {
  if (ed.selection > 0) --ed.selection;
}

void RandomFill(EditorState& ed, CaveSetDocument& doc, ShownSlot at, Random& rng) {
  if (ed.selection < 0 || ed.selection >= PaletteSlots) return;
  doc.MarkModified();
  const uint8_t code = PaletteElement(ed.selection);
  const bool small = IsIntermissionCave(at.cave);
  std::vector<CellWrite> cells;
  // Draws may repeat a cell, so fewer than ten can change.
  for (int i = 0; i < 10; ++i) {
    const int x = 1 + static_cast<int>(rng.Draw(small ? 18 : 38));
    const int y = 1 + static_cast<int>(rng.Draw(small ? 10 : 20));
    cells.push_back({x, y, code});
  }
  doc.WriteCells(at.cave, at.level, cells);
}

void StepGraphicsSet(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  port.FocusTestCave();
  const int choice = GraphicsChoiceOfSlot(ed.selection);
  if (choice < 0) return;
  // A reference into ed.graphics, because StoreEditorFields copies that array into the slot and
  // would revert a change made in the set alone.
  uint8_t& value = ed.graphics[static_cast<size_t>(choice)];
  value = value >= GraphicsChoiceMax[static_cast<size_t>(choice)] ? 0 : static_cast<uint8_t>(value + 1);
  doc.MarkModified();
  // Written at once, so that the change is one step of history of its own.
  doc.Change([&](CaveSet& set) { Param(set, at.cave, at.level, GraphicsColumn(choice)) = value; });
}

bool UndoEdit(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  return Travel(ed, doc, at, [&] { return doc.Undo(); });
}

bool RedoEdit(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  return Travel(ed, doc, at, [&] { return doc.Redo(); });
}

}  // namespace gravlin

#include "caves/editor/editor_commands.h"

#include <memory>

#include "caves/editor/editor_fields.h"
#include "caves/editor/palette.h"

namespace gravlin {

namespace {

// Moves the shown cave or level to value when it differs.
void StepTo(EditorState& ed, CaveSetDocument& doc, int& shown, int value) {
  if (value == shown) return;
  ed.selection = -1;
  StoreEditorFields(ed, doc);
  shown = value;
  ShowEditorFields(ed, doc);
}

bool SlotDiffers(const CaveSet& a, const CaveSet& b, int cave, int level) {
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 24; ++y)
      if (a[CellIndex(x, cave, level, y)] != b[CellIndex(x, cave, level, y)]) return true;
  return false;
}

template <class Step>
bool Travel(EditorState& ed, CaveSetDocument& doc, Step step) {
  StoreEditorFields(ed, doc);
  const auto before = std::make_unique<CaveSet>(doc.set);
  if (!step()) return false;
  if (!SlotDiffers(*before, doc.set, doc.cave, doc.level)) {
    for (int cave = 0; cave < CaveCount; ++cave)
      for (int level = 0; level < LevelCount; ++level)
        if (SlotDiffers(*before, doc.set, cave, level)) {
          doc.cave = cave;
          doc.level = level;
          ed.selection = -1;
          ShowEditorFields(ed, doc);
          return true;
        }
  }
  ShowEditorFields(ed, doc);
  return true;
}

}  // namespace

void DecCave(EditorState& ed, CaveSetDocument& doc) { StepTo(ed, doc, doc.cave, doc.cave > 0 ? doc.cave - 1 : doc.cave); }
void IncCave(EditorState& ed, CaveSetDocument& doc) {
  StepTo(ed, doc, doc.cave, doc.cave < CaveCount - 1 ? doc.cave + 1 : doc.cave);
}
void DecLevel(EditorState& ed, CaveSetDocument& doc) {
  StepTo(ed, doc, doc.level, doc.level > 0 ? doc.level - 1 : doc.level);
}
void IncLevel(EditorState& ed, CaveSetDocument& doc) {
  StepTo(ed, doc, doc.level, doc.level < LevelCount - 1 ? doc.level + 1 : doc.level);
}

void NextPaletteSlot(EditorState& ed) {
  if (ed.selection < PaletteSlots - 1) ++ed.selection;
}

void PreviousPaletteSlot(EditorState& ed) {
  if (ed.selection > 0) --ed.selection;
}

void RandomFill(EditorState& ed, CaveSetDocument& doc, Random& rng) {
  if (ed.selection < 0 || ed.selection >= PaletteSlots) return;
  doc.MarkModified();
  const uint8_t code = PaletteElement(ed.selection);
  const bool small = IsIntermissionCave(doc.cave);
  doc.Change([&](CaveSet& set) {
    for (int i = 0; i < 10; ++i) {
      const int x = 1 + static_cast<int>(rng.Draw(small ? 18 : 38));
      const int y = 1 + static_cast<int>(rng.Draw(small ? 10 : 20));
      set[CellIndex(x, doc.cave, doc.level, y)] = code;
    }
  });
}

void StepGraphicsSet(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  port.FocusTestCave();
  const int choice = GraphicsChoiceOfSlot(ed.selection);
  if (choice < 0) return;
  uint8_t& value = ed.graphics[static_cast<size_t>(choice)];
  value = value >= GraphicsChoiceMax[static_cast<size_t>(choice)] ? 0 : static_cast<uint8_t>(value + 1);
  doc.MarkModified();
  // Written at once, so that the change is one step of history of its own.
  doc.Change([&](CaveSet& set) { Param(set, doc.cave, doc.level, GraphicsColumn(choice)) = value; });
}

bool UndoEdit(EditorState& ed, CaveSetDocument& doc) {
  return Travel(ed, doc, [&] { return doc.Undo(); });
}

bool RedoEdit(EditorState& ed, CaveSetDocument& doc) {
  return Travel(ed, doc, [&] { return doc.Redo(); });
}

}  // namespace gravlin

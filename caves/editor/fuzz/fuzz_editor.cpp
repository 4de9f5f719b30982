// Drives the editor with arbitrary events over a damaged cave set: codes,
// parameters and demo bytes out of every range, mouse pixels off the
// surface, any field text, undo and redo in between. Nothing may be read or
// written outside the set, and the cells around an intermission's 20 x 12
// (its demo and high-score bytes) never change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "caves/cave_set_file.h"
#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_fields.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/fuzz/fuzz_bytes.h"

namespace {

using gravlin::fuzz::Bytes;

// The bytes of rows 0..21 outside the intermissions' areas.
std::string AroundIntermissions(const gravlin::CaveSet& set) {
  // The loops run in a fixed order, so two results are equal only when each byte outside the areas
  // is unchanged in its own place.
  std::string out;
  for (int c = gravlin::FirstIntermission; c < gravlin::CaveCount; ++c)
    for (int l = 0; l < gravlin::LevelCount; ++l)
      for (int x = 0; x < gravlin::FullCaveWidth; ++x)
        for (int y = 0; y < gravlin::FullCaveHeight; ++y)
          if (!gravlin::CellInCave(c, x, y)) out += static_cast<char>(set[gravlin::CellIndex(x, c, l, y)]);
  return out;
}

// AskYesNoNoting forwards to AskYesNo by default, so answer decides both kinds of question; the
// other calls keep the defaults of EditorPort.
struct Port : gravlin::EditorPort {
  bool answer = false;
  bool AskYesNo(std::string_view) override { return answer; }
};

}  // namespace

// The input is read in a fixed order: the poke count, three bytes per poke, cave, level, then for
// each event the button, the kind, its arguments and a field. editor_seeds writes this layout, so
// a read added or moved here shifts the meaning of its seeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gravlin;
  Bytes in{data, size};
  auto set = std::make_unique<CaveSet>();
  NewCaveSet(*set);
  for (int i = in.Small(16); i > 0; --i) {
    const size_t at = (static_cast<size_t>(in.Next()) << 9 | static_cast<size_t>(in.Next()) << 1) % CaveSetSize;
    (*set)[at] = in.Next();
  }
  int cave = in.Small(CaveCount), level = in.Small(LevelCount);
  CaveSetDocument doc;
  doc.SetPresent(true);
  const ShownSlot shown{cave, level};
  doc.Replace([&](CaveSet& bytes) { bytes = *set; });
  EditorState ed;
  Port port;
  Random rng;
  Language language;
  ShowEditorFields(ed, doc, shown);
  // Taken after the pokes, so damaged bytes around the intermissions belong to the baseline and
  // only changes made by the events count.
  const std::string around = AroundIntermissions(*set);

  for (int ops = 0; ops < 300 && !in.Done(); ++ops) {
    const EditorButton button = static_cast<EditorButton>(in.Small(3));
    switch (in.Small(16)) {
      // Pixel gives -100 to 920 in steps of 4, so clicks also land left of cell 0 and beyond the
      // 800 pixels of 40 cells.
      case 0: (void)MouseDown(ed, doc, shown, button, in.Pixel(), in.Pixel()); break;
      case 1: MouseMove(ed, doc, shown, in.Pixel(), in.Pixel(), in.Small(2), in.Small(2)); break;
      case 2: MouseUp(ed, doc, shown, button, in.Pixel(), in.Pixel()); break;
      // Until a middle click sets popupCave it is -1, which matches no shown cave, so the choice
      // returns early.
      case 3: ChoosePopupItem(ed, doc, shown, static_cast<PopupItem>(in.Small(7))); break;
      case 4: {
        std::string text;
        for (int n = in.Small(6); n > 0; --n) text += static_cast<char>(in.Next());
        SetFieldText(ed, doc, shown, static_cast<EditorField>(in.Small(EditorFieldCount)), text);
        break;
      }
      case 5: UpDownStep(ed, doc, static_cast<EditorField>(in.Small(EditorFieldCount)), in.Small(2) ? 1 : -1); break;
      case 6: StoreEditorFields(ed, doc, shown); break;
      case 7: (in.Small(2) ? IncCave : DecCave)(ed, doc, shown); break;
      case 8: (in.Small(2) ? IncLevel : DecLevel)(ed, doc, shown); break;
      // Gives -3 to 26, past both ends of -1 to 23; a byte of 3 selects slot 0.
      case 9: ed.selection = in.Small(30) - 3; break;
      case 10: RandomFill(ed, doc, shown, rng); break;
      case 11: StepGraphicsSet(ed, doc, shown, port); break;
      case 12: (void)(in.Small(2) ? UndoEdit(ed, doc, shown) : RedoEdit(ed, doc, shown)); break;
      case 13: CopyCave(ed, doc, shown, port); break;
      case 14:
        // Must be set before the call that asks; it then stays in force for later events.
        port.answer = in.Small(2);
        (void)(in.Small(2) ? PasteCave(ed, doc, shown, port) : ClearCave(ed, doc, shown, port));
        break;
      case 15: (void)HoverText(doc, shown, language, in.Pixel(), in.Pixel()); break;
    }
    (void)UpDownPosition(ed, static_cast<EditorField>(in.Small(EditorFieldCount)));
    (void)ShowCaveLabel(doc, shown);
    if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) __builtin_trap();
  }
  // Compared once, after the last event, so a change that was undone again passes.
  if (AroundIntermissions(doc.Set()) != around) __builtin_trap();
  return 0;
}

// The editor's buttons and keys: cave and level steps, palette steps,
// Random, Graphics set, Undo and Redo.
#pragma once

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"
#include "engine/random.h"

namespace gravlin {

// Cave - / Cave + / Level - / Level + (buttons, and the keys minus, equals,
// left and right bracket): where a step is possible, clear the selection,
// store the fields, step, show the new slot's fields. At the ends they do
// nothing; the label is shown anew in every case.
void DecCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at);
void IncCave(EditorState& ed, CaveSetDocument& doc, ShownSlot at);
void DecLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at);
void IncLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at);
// A level picture clicked: level 0..4 of the shown cave is shown, as a step
// of Level - or Level + shows it; any other level does nothing.
void ShowLevel(EditorState& ed, CaveSetDocument& doc, ShownSlot at, int level);

// Full stop: the next palette slot, at most 23 (from none it selects 0).
void NextPaletteSlot(EditorState& ed);
// Comma: the previous palette slot, at least 0 (none stays none).
void PreviousPaletteSlot(EditorState& ed);

// Random: with a slot selected, ten cells inside the border drawn from rng
// (column before row) take the selected element.
void RandomFill(EditorState& ed, CaveSetDocument& doc, ShownSlot at, Random& rng);

// Graphics set: steps the choice that belongs to the selected palette slot,
// wrapping to 0 after its last value; other slots change nothing.
void StepGraphicsSet(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// Undo and Redo of the last change to the set. The fields are stored first
// (typed values count as a change), the set is put back, and the editor
// shows the slot the step changed when the shown one did not change.
// False when there was nothing to undo or redo.
bool UndoEdit(EditorState& ed, CaveSetDocument& doc, ShownSlot at);
bool RedoEdit(EditorState& ed, CaveSetDocument& doc, ShownSlot at);

}  // namespace gravlin

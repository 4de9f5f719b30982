// The editor's six parameter fields with their up-down controls, and the
// cave/level label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

struct EditorFieldInfo {
  Row22 column;         // the slot byte
  int low, high;        // the up-down range
  std::string_view key;  // language key in section Editor, also the control's name part
  int length;           // the field's maximum text length
};

// The fields indexed by EditorField.
const std::array<EditorFieldInfo, EditorFieldCount>& EditorFields();

// A whole decimal number (blanks before it and a sign allowed), or nothing.
std::optional<int> ParseWholeNumber(std::string_view text);

// Whether text may stand in field while the user types: digits only, at
// most the field's length, never above the field's range (an empty field
// or one below the range is allowed until the field is left).
bool FieldTextAcceptable(EditorField field, std::string_view text);

// The field's text brought into its up-down range (empty counts as the low
// end), so that the field shows what will be stored.
void ClampEditorField(EditorState& ed, EditorField field);

// Copies the graphics-set choices into the shown slot and stores every
// field as it shows (an empty one shows its low end first). A change of the
// set becomes one undo step.
void StoreEditorFields(EditorState& ed, CaveSetDocument& doc, ShownSlot at);

// Loads the graphics-set choices and the six field texts from the shown slot.
void ShowEditorFields(EditorState& ed, const CaveSetDocument& doc, ShownSlot at);

// The user typed text into a field: acceptable text is kept, and a number
// that differs from the stored byte marks the set modified. False (and
// nothing kept) for text the field does not accept.
bool SetFieldText(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorField field, const std::string& text);

// The position an up-down control shows: the field's number brought into
// the control's range (its low end when the text is no number).
int UpDownPosition(const EditorState& ed, EditorField field);

// One click on an up-down arrow (delta +1 or -1): the field shows the
// stepped position, kept in range, and the set counts as modified. The
// byte is written by the next StoreEditorFields.
void UpDownStep(EditorState& ed, CaveSetDocument& doc, EditorField field, int delta);

// What the cave/level label shows: "A/1" .. "T/5", red for intermissions
// (blue otherwise), and the Demo box ticked when the shown cave has a demo.
struct CaveLabel {
  std::string text;
  bool intermission = false;
  bool demo = false;
};
CaveLabel ShowCaveLabel(const CaveSetDocument& doc, ShownSlot at);

}  // namespace gravlin

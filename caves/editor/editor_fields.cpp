/*
 * Converts between the parameter bytes of a slot and the texts the designer edits.
 * ShowEditorFields loads texts and graphics choices into EditorState, SetFieldText and UpDownStep
 * change only the text there and mark the set modified, and StoreEditorFields writes everything
 * back. Code that moves to another slot or saves must therefore store first, and show again once
 * the slot or set has changed.
 */
#include "caves/editor/editor_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace gravlin {

namespace {

// Entries must stand in the order of EditorField, whose values index this table. No top exceeds
// 255, so every number in range fits its byte.
constexpr std::array<EditorFieldInfo, EditorFieldCount> kFields = {{
    {PCaveTime, 1, 255, "CaveTime", 3},
    {PDiamonds, 1, 255, "Diamonds", 3},
    {PValue, 0, 99, "Value", 2},
    {PBonus, 0, 99, "Bonus", 2},
    {PMagicTime, 1, 255, "MagicTime", 3},
    {PAmoebaTime, 1, 255, "AmoebaTime", 3},
}};

uint8_t SlotByte(const CaveSetDocument& doc, ShownSlot at, Row22 column) { return Param(doc.Set(), at.cave, at.level, column); }

}  // namespace

const std::array<EditorFieldInfo, EditorFieldCount>& EditorFields() { return kFields; }

// Only leading blanks are skipped: " 12" gives 12, while "12 " and a lone sign give nothing.
std::optional<int> ParseWholeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Lets 2147483648 through because its negative still fits an int; the check after the sign is
    // applied refuses the positive one. Stopping here also keeps the 64-bit sum from overflowing.
    if (value > 2147483648LL) return std::nullopt;  // beyond a 32-bit number
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

bool FieldTextAcceptable(EditorField field, std::string_view text) {
  if (field < 0 || field >= EditorFieldCount) return false;
  const EditorFieldInfo& info = kFields[static_cast<size_t>(field)];
  if (text.size() > static_cast<size_t>(info.length)) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // The dereference holds because the text is now one to three digits. For CaveTime "256" is
  // refused, but "0" passes although the low end is 1, and ClampEditorField raises it.
  return text.empty() || *ParseWholeNumber(text) <= info.high;
}

void ClampEditorField(EditorState& ed, EditorField field) {
  if (field < 0 || field >= EditorFieldCount) return;
  std::string& text = ed.fields[static_cast<size_t>(field)];
  text = std::to_string(UpDownPosition(ed, field));
}

void StoreEditorFields(EditorState& ed, CaveSetDocument& doc, ShownSlot at) {
  // An emptied field shows its low end; a number shown is stored as it is
  // (typing keeps it within the range's top, and a byte of a damaged set
  // that nobody touched goes back unchanged).
  for (int f = 0; f < EditorFieldCount; ++f)
    if (!ParseWholeNumber(ed.fields[static_cast<size_t>(f)])) ClampEditorField(ed, static_cast<EditorField>(f));
  // One Change covers choices and fields together. Every text parses by now, since the loop above
  // replaced those that did not.
  doc.Change([&](CaveSet& set) {
    auto byte = [&](Row22 column) -> uint8_t& { return Param(set, at.cave, at.level, column); };
    for (int i = 0; i < GraphicsSetCount; ++i) byte(GraphicsColumn(i)) = ed.graphics[static_cast<size_t>(i)];
    for (int f = 0; f < EditorFieldCount; ++f)
      byte(kFields[static_cast<size_t>(f)].column) =
          static_cast<uint8_t>(*ParseWholeNumber(ed.fields[static_cast<size_t>(f)]) & 0xFF);
  });
}

// Overwrites whatever was typed, and shows a byte outside the field's range as it is.
void ShowEditorFields(EditorState& ed, const CaveSetDocument& doc, ShownSlot at) {
  for (int i = 0; i < GraphicsSetCount; ++i)
    ed.graphics[static_cast<size_t>(i)] = Param(doc.Set(), at.cave, at.level, GraphicsColumn(i));
  for (int f = 0; f < EditorFieldCount; ++f)
    ed.fields[static_cast<size_t>(f)] =
        std::to_string(Param(doc.Set(), at.cave, at.level, kFields[static_cast<size_t>(f)].column));
}

// FieldTextAcceptable also checks the field index, so the array accesses after it need no check of
// their own.
bool SetFieldText(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorField field, const std::string& text) {
  if (!FieldTextAcceptable(field, text)) return false;
  ed.fields[static_cast<size_t>(field)] = text;
  const auto value = ParseWholeNumber(text);
  if (value && static_cast<uint8_t>(*value & 0xFF) != SlotByte(doc, at, kFields[static_cast<size_t>(field)].column))
    doc.MarkModified();
  return true;
}

// Does not check field itself; ClampEditorField and UpDownStep do so before calling.
int UpDownPosition(const EditorState& ed, EditorField field) {
  const EditorFieldInfo& info = kFields[static_cast<size_t>(field)];
  const auto value = ParseWholeNumber(ed.fields[static_cast<size_t>(field)]);
  return value ? std::clamp(*value, info.low, info.high) : info.low;
}

void UpDownStep(EditorState& ed, CaveSetDocument& doc, EditorField field, int delta) {
  if (field < 0 || field >= EditorFieldCount) return;
  const EditorFieldInfo& info = kFields[static_cast<size_t>(field)];
  // Clamped before and after the step: an empty CaveTime counts as 1 and steps up to 2, while 255
  // stays 255.
  const int position = std::clamp(UpDownPosition(ed, field) + delta, info.low, info.high);
  ed.fields[static_cast<size_t>(field)] = std::to_string(position);
  doc.MarkModified();
}

CaveLabel ShowCaveLabel(const CaveSetDocument& doc, ShownSlot at) {
  CaveLabel label;
  // Both indexes start at 0, so cave 2, level 3 reads "C/4".
  label.text = std::string(1, static_cast<char>('A' + at.cave)) + "/" + std::to_string(at.level + 1);
  label.intermission = IsIntermissionCave(at.cave);
  label.demo = DemoStored(doc.Set(), at.cave);
  return label;
}

}  // namespace gravlin

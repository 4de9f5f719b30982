// The characters of a cave source map, the element names used by the
// construction-kit transforms, and the hex escape for any other code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravlin {

// One map character per element a designer can place (plus the transient
// codes 5, 22 and 102 that construction-kit results may hold).
struct LegendEntry {
  char ch;
  uint8_t code;
  const char* name;
};

// The whole legend, in code order.
std::string_view LegendText();
const LegendEntry* LegendBegin();
const LegendEntry* LegendEnd();

// The character for a code, or nothing when the code needs an escape.
std::optional<char> CharOfCode(uint8_t code);
std::optional<uint8_t> CodeOfChar(char ch);

// "{8f}": a code without a character of its own.
std::string HexEscape(uint8_t code);

// A map cell as written in a source row: its character or its escape.
std::string CellText(uint8_t code);

// ElementChoices index <-> the element's name ("BoulderStationary").
// Index 51 is "NoBehaviour"; indices beyond the list have no name.
std::optional<std::string> ChoiceName(uint8_t index);
std::optional<uint8_t> ChoiceIndex(std::string_view name);

}  // namespace gravlin

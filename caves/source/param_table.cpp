/*
 * Maps each named level setting to one byte of row 22 or 23 and converts that byte to and from
 * source text. FindParam supplies the entry for a key, and the entry's kind selects the branch in
 * ParamText and ParseParamValue, so those two have to be changed together. Where a kind uses
 * words, a byte without one is written as a plain number and read back as such, so unusual stored
 * values survive a round trip.
 */
#include "caves/source/param_table.h"

#include <charconv>

#include "caves/source/legend.h"
#include "engine/cave_set.h"

namespace gravlin {

namespace {

// Row and column together must stay unique, or two keys would share a byte. The entries cover
// columns 0..21 and 30..38 of row 22 and 10..24 of row 23. They are sorted by group, not by
// column: slime-penetrated is column 24 but stands with group 3.
constexpr ParamInfo kParams[] = {
    {"time", 22, 0, ParamKind::Number, 0},
    {"diamonds", 22, 1, ParamKind::Number, 0},
    {"value", 22, 2, ParamKind::Number, 0},
    {"bonus", 22, 3, ParamKind::Number, 0},
    {"magic-time", 22, 4, ParamKind::Number, 1},
    {"amoeba-time", 22, 5, ParamKind::Number, 1},
    {"amoeba-max", 22, 6, ParamKind::Number, 1},
    {"amoeba-slow", 22, 7, ParamKind::Number, 1},
    {"amoeba-fast", 22, 8, ParamKind::Number, 1},
    {"slime", 22, 9, ParamKind::Number, 2},
    {"inbox-delay", 22, 10, ParamKind::Number, 2},
    {"pushing", 22, 11, ParamKind::Number, 2},
    {"acid-speed", 23, 10, ParamKind::Number, 2},
    {"extra-time", 23, 11, ParamKind::ExtraTime, 2},
    {"magic-stops-amoeba", 23, 12, ParamKind::MagicStops, 3},
    {"big-intermission", 23, 13, ParamKind::YesNo, 3},
    {"slime-penetrated", 23, 24, ParamKind::SlimeKind, 3},
    {"enclosed-amoeba", 23, 14, ParamKind::Choice, 4},
    {"too-big-amoeba", 23, 15, ParamKind::Choice, 4},
    {"explosion", 23, 16, ParamKind::Choice, 5},
    {"bomb-explosion", 23, 17, ParamKind::Choice, 5},
    {"solid-bomb-explosion", 23, 18, ParamKind::Choice, 5},
    {"butterfly-explosion", 23, 19, ParamKind::Choice, 5},
    {"falling-boulder", 23, 20, ParamKind::Choice, 6},
    {"falling-diamond", 23, 21, ParamKind::Choice, 6},
    {"diamond-in-magic", 23, 22, ParamKind::Choice, 6},
    {"acid-eats", 23, 23, ParamKind::Choice, 6},
    {"graphics-boulder", 22, 30, ParamKind::Number, 7},
    {"graphics-dirt", 22, 31, ParamKind::Number, 7},
    {"graphics-wall", 22, 32, ParamKind::Number, 7},
    {"graphics-magic-wall", 22, 33, ParamKind::Number, 7},
    {"graphics-steel", 22, 34, ParamKind::Number, 7},
    {"graphics-firefly", 22, 35, ParamKind::Number, 7},
    {"graphics-butterfly", 22, 36, ParamKind::Number, 7},
    {"graphics-diamond", 22, 37, ParamKind::Number, 7},
    {"graphics-exit", 22, 38, ParamKind::Number, 7},
    {"generator-seed", 22, 12, ParamKind::Number, 8},
    {"generator-initial", 22, 17, ParamKind::Number, 8},
    {"generator-item1", 22, 18, ParamKind::Number, 8},
    {"generator-item2", 22, 19, ParamKind::Number, 8},
    {"generator-item3", 22, 20, ParamKind::Number, 8},
    {"generator-item4", 22, 21, ParamKind::Number, 8},
    {"generator-prob1", 22, 13, ParamKind::Number, 8},
    {"generator-prob2", 22, 14, ParamKind::Number, 8},
    {"generator-prob3", 22, 15, ParamKind::Number, 8},
    {"generator-prob4", 22, 16, ParamKind::Number, 8},
};

// The index is the stored byte, so the order is fixed; the count 4 is repeated in ParamText and
// ParseParamValue.
constexpr const char* kSlimeNames[4] = {"all", "no-bombs", "no-boulders", "no-diamonds"};

std::optional<int> ParseInt(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "12x", "+5" and an empty text fail, while "-5" passes, as
  // extra-time needs it.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<uint8_t> ParseByte(std::string_view text) {
  auto v = ParseInt(text);
  // The range is checked on the int before the cast; otherwise 300 would wrap to 44.
  if (!v || *v < 0 || *v > 255) return std::nullopt;
  return static_cast<uint8_t>(*v);
}

}  // namespace

const ParamInfo* ParamsBegin() { return std::begin(kParams); }
const ParamInfo* ParamsEnd() { return std::end(kParams); }

const ParamInfo* FindParam(std::string_view key) {
  for (const auto& p : kParams)
    if (key == p.key) return &p;
  return nullptr;
}

// Tells named bytes from the rest of the two rows: row 23 column 10 is acid-speed, while row 22
// column 25 has no name.
bool IsNamedParamColumn(int row, int column) {
  for (const auto& p : kParams)
    if (p.row == row && p.column == column) return true;
  return false;
}

std::string ParamText(const ParamInfo& p, uint8_t value) {
  switch (p.kind) {
    case ParamKind::Number: return std::to_string(value);
    case ParamKind::ExtraTime: return std::to_string(ExtraTimeSeconds(value));
    case ParamKind::MagicStops:
      // Here 0 means yes, the reverse of YesNo below. A byte other than 0 and 255 is written as a
      // number, so 7 comes back as 7.
      if (value == 0) return "yes";
      if (value == 255) return "no";
      return std::to_string(value);
    case ParamKind::YesNo:
      if (value == 0) return "no";
      if (value == 255) return "yes";
      return std::to_string(value);
    case ParamKind::Choice:
      // Byte 2 is written as Space; 200 lies past the names and is written as 200.
      if (auto name = ChoiceName(value)) return *name;
      return std::to_string(value);
    case ParamKind::SlimeKind:
      if (value < 4) return kSlimeNames[value];
      return std::to_string(value);
  }
  // Reached only with a kind outside the enum, as every case returns.
  return std::to_string(value);
}

std::optional<uint8_t> ParseParamValue(const ParamInfo& p, std::string_view text, std::string& error) {
  const std::string key = p.key;
  switch (p.kind) {
    case ParamKind::Number:
      if (auto v = ParseByte(text)) return v;
      error = key + " takes a number 0..255, not \"" + std::string(text) + "\"";
      return std::nullopt;
    case ParamKind::ExtraTime:
      // The limits are the seconds of stored bytes 0 and 255, so they follow the encoding; the
      // -100 and 155 in the message are typed by hand and must be kept in step.
      if (auto v = ParseInt(text); v && *v >= ExtraTimeSeconds(0) && *v <= ExtraTimeSeconds(255))
        return StoredExtraTime(*v);
      error = key + " takes seconds -100..155, not \"" + std::string(text) + "\"";
      return std::nullopt;
    case ParamKind::MagicStops:
      if (text == "yes") return uint8_t{0};
      if (text == "no") return uint8_t{255};
      if (auto v = ParseByte(text)) return v;
      error = key + " takes yes or no, not \"" + std::string(text) + "\"";
      return std::nullopt;
    case ParamKind::YesNo:
      if (text == "no") return uint8_t{0};
      if (text == "yes") return uint8_t{255};
      if (auto v = ParseByte(text)) return v;
      error = key + " takes yes or no, not \"" + std::string(text) + "\"";
      return std::nullopt;
    case ParamKind::Choice:
      if (auto v = ChoiceIndex(text)) return v;
      // Names are tried first, but a number works too: "2" stores the same byte as "Space", and
      // ParamText later writes it as Space.
      if (auto v = ParseByte(text)) return v;
      error = key + " takes an element name such as Space or DiamondStationary, not \"" + std::string(text) + "\"";
      return std::nullopt;
    case ParamKind::SlimeKind:
      for (uint8_t i = 0; i < 4; ++i)
        if (text == kSlimeNames[i]) return i;
      if (auto v = ParseByte(text)) return v;
      error = key + " takes all, no-bombs, no-boulders or no-diamonds, not \"" + std::string(text) + "\"";
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace gravlin

// The advanced options of one cave and level: eight numbers, two switches and
// eleven list choices, each a byte of the slot's rows 22 and 23.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cave_set.h"

namespace gravlin {

// A number changed through an up-down, shown as the stored byte minus offset.
struct AdvancedValue {
  std::string_view control;  // the field
  std::string_view upDown;
  std::string_view key;  // its label's key in section Advanced
  int row;
  int column;
  int min;
  int max;
  int offset;
};

// A switch stored as 255 (ticked) or 0.
struct AdvancedCheck {
  std::string_view control;
  std::string_view key;
  Row23 column;
};

// A drop-down list stored as its index.
struct AdvancedList {
  std::string_view control;
  std::string_view key;
  Row23 column;
  int firstItem;  // first entry's place in section Items
  int count;
};

inline constexpr int AdvancedValueCount = 8;
inline constexpr int AdvancedCheckCount = 2;
inline constexpr int AdvancedListCount = 11;
inline constexpr int CheckStops = 0;
inline constexpr int CheckIntermission = 1;

extern const std::array<AdvancedValue, AdvancedValueCount> AdvancedValues;
extern const std::array<AdvancedCheck, AdvancedCheckCount> AdvancedChecks;
extern const std::array<AdvancedList, AdvancedListCount> AdvancedLists;

// The stored bytes in table order; out-of-range bytes of a damaged set are
// kept as they are until a control changes them.
struct AdvancedOptions {
  std::array<uint8_t, AdvancedValueCount> values{};
  std::array<uint8_t, AdvancedCheckCount> checks{};
  std::array<uint8_t, AdvancedListCount> lists{};
  bool operator==(const AdvancedOptions&) const = default;
};

AdvancedOptions LoadAdvancedOptions(const CaveSet& set, int cave, int level);
// Writes every byte in table order.
void StoreAdvancedOptions(CaveSet& set, int cave, int level, const AdvancedOptions& o);
// The defaults that Reset puts into the controls: those of a fresh slot.
AdvancedOptions AdvancedOptionsDefaults();

// What value i's field shows for a stored byte: the byte minus its offset,
// also outside the up-down's range, so the dialog shows what the engine uses.
int ShownValue(int i, uint8_t stored);
// The byte that value i stores for a shown value: the inverse of ShownValue.
uint8_t StoredValue(int i, int shown);
// The byte a check box stores.
inline uint8_t CheckByte(bool ticked) { return ticked ? 255 : 0; }

// The big-intermission switch applies to the 40 x 22 caves only.
inline bool BigIntermissionEnabled(int cave) { return !IsIntermissionCave(cave); }

}  // namespace gravlin

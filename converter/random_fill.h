// The C64 engines' cave random fill with their two-byte generator.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cave_set.h"

namespace gravlin {

// The generator: two state bytes and a carry, started as (0, seed).
struct CaveRandom {
  uint8_t s1 = 0;
  uint8_t s2 = 0;

  explicit CaveRandom(uint8_t seed) : s2(seed) {}
  void Step();
};

// Fills rows 0..21 of all 40 columns: one generator step per cell of rows
// 1..21, Dirt unless S1 is below an object's probability (a later object
// wins), then the steel frame on rows 0 and 21 and columns 0 and 39.
void RandomFill(CaveSet& caves, int cave, int level, uint8_t seed, const std::array<uint8_t, 4>& objects,
                const std::array<uint8_t, 4>& probabilities);

}  // namespace gravlin

// A search for moves that take Delvin through a cave to the exit, by
// playing it headless: diamonds first, then the exit, dodging what falls and
// what flies, with bombs and boulders to open the way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cave_set.h"

namespace gravlin {

// Searches for moves that reach the exit; empty when none was found.
struct SolveResult {
  bool found = false;
  std::vector<uint8_t> moves;
  uint16_t amoebaSwitch = 65535, magicExpiry = 65535;
  long scans = 0;
  std::string log;
};
// The search starts after the given moves have been played.
SolveResult SolveCave(const CaveSet& set, int cave, int level, uint32_t seed, long maxScans, bool verbose,
                      const std::vector<uint8_t>& prefix = {});

}  // namespace gravlin

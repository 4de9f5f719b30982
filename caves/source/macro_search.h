// A beam search over macro moves: from each kept position Delvin walks to
// one of a few targets (the nearest diamonds, the open exit, dirt that holds
// a boulder over a drop, a bomb, a boulder to push) or waits; the best
// positions by diamonds taken and diamonds still to be had go on to the
// next round.
#pragma once

#include <cstdint>
#include <vector>

#include "caves/source/cave_solver.h"

namespace gravlin {

// Keeps `width` positions a round; a patient search ranks them by the
// diamonds still to be had as much as by those taken; the seed varies ties.
SolveResult MacroSearch(const CaveSet& set, int cave, int level, int width, bool patient, uint32_t seed,
                        long maxScans, const std::vector<uint8_t>& prefix, SearchMeter& meter);

}  // namespace gravlin

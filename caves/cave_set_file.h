// The cave-set file: a byte-for-byte image of the 96000-byte cave set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/cave_set.h"

namespace gravlin {

// Defaults of row 22 x 0..21 of a slot: cave time, diamonds, value, bonus,
// magic time, amoeba time, the six amoeba/slime/InBox/pushing parameters,
// then the ten generator settings.
inline constexpr std::array<uint8_t, 22> DefaultSlotParams = {120, 10, 5, 10, 20, 50, 200, 32, 4, 18, 21,
                                                              4,   0,  80, 60, 40, 20, 1,   2,  3, 6,  19};
// Defaults of row 23 x 10..24: acid speed, extra time, the two flags, the
// ten construction-kit transforms and what slime lets through.
inline constexpr int FirstAdvancedColumn = 10;
inline constexpr std::array<uint8_t, 15> DefaultAdvancedOptions = {32, 105, 0, 0, 6, 3, 2, 2, 2, 6, 3, 6, 4, 1, 0};

// A fresh set: every cave a dirt field inside a steel border, default
// parameters, then upgraded.
void NewCaveSet(CaveSet& set);

// Completes a set without the format marker with the defaults of the
// advanced options, generator settings and graphics-set choices, and
// empties its high-score table and best score.
void UpgradeCaveSet(CaveSet& set);

// Any size from 96000 to 96127 bytes passes; a file that cannot be opened fails.
bool CaveSetSizeCheck(const std::string& path);

enum class LoadResult { Loaded, Rejected, ReadError };

// Size check, read of the first 96000 bytes, upgrade. A rejected file leaves
// the set as it was; a read error after a passed check may leave it partly read.
LoadResult LoadCaveSet(const std::string& path, CaveSet& set);

// Writes the whole image with WriteFileAtomically (through links, refusing a
// protected file). A failure leaves the old file as it was and, when error
// is given, says why.
bool WriteCaveSetFile(const std::string& path, const CaveSet& set, std::string* error = nullptr);

}  // namespace gravlin

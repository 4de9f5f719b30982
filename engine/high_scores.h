// The ten-entry high-score table kept inside every cave set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/cave_set.h"

namespace gravlin {

inline constexpr int HighScoreEntries = 10;
inline constexpr int HighScoreNameMax = 20;

struct HighScoreEntry {
  std::string name;
  int32_t score = 0;
  // The length byte as it stands in the image; it travels with its entry.
  uint8_t lengthByte = 0;
};

// Offset of byte (x, y) of entry 1..10, kept in block 80 + entry: row 11
// holds the score (x 20..22) and the name length (x 23); row 10 the name
// from x 20.
constexpr size_t HighScoreOffset(int entry, int x, int y) { return SlotIndex(x, Slot(FirstIntermission, 0) + entry, y); }

// Index 0 is the best entry (entry 1), index 9 entry 10.
using HighScoreTable = std::array<HighScoreEntry, HighScoreEntries>;

void LoadHighScores(const CaveSet& set, HighScoreTable& table);
void StoreHighScores(const HighScoreTable& table, CaveSet& set);

// True when a game ending with this score enters the table.
bool HighScoreQualifies(const HighScoreTable& table, int32_t score);

// Enters a name typed by the player for the score that has just ended:
// replaces entry 10 when the score beats it, then sorts. Returns whether the
// entry went in.
bool InsertHighScore(HighScoreTable& table, int32_t score, const std::string& text);

}  // namespace gravlin

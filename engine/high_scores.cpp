/*
 * Moves the high-score table between the cave set's bytes and an array of entries, and puts new
 * scores into that array. LoadHighScores fills the array, InsertHighScore changes it and
 * StoreHighScores copies it back, so an insertion reaches the set only after a store. The code
 * relies on descending order, because the last entry stands for the lowest score.
 */
#include "engine/high_scores.h"

#include <algorithm>
#include <utility>

namespace gravlin {

void LoadHighScores(const CaveSet& set, HighScoreTable& table) {
  for (int i = 1; i <= HighScoreEntries; ++i) {
    HighScoreEntry& e = table[static_cast<size_t>(i - 1)];
    e.lengthByte = set[HighScoreOffset(i, 23, 11)];
    // A length above 20 yields an empty name, but the raw byte stays in the entry. Storing that
    // entry unmoved writes the byte back and leaves the name bytes as they were.
    const int length = e.lengthByte > HighScoreNameMax ? 0 : e.lengthByte;
    e.name.clear();
    for (int k = 0; k < length; ++k) e.name.push_back(static_cast<char>(set[HighScoreOffset(i, 20 + k, 10)]));
    // Three bytes, highest first: 0, 4, 210 give 4 x 256 + 210 = 1234.
    e.score = static_cast<int32_t>(set[HighScoreOffset(i, 20, 11)]) << 16 |
              static_cast<int32_t>(set[HighScoreOffset(i, 21, 11)]) << 8 | set[HighScoreOffset(i, 22, 11)];
  }
}

void StoreHighScores(const HighScoreTable& table, CaveSet& set) {
  for (int i = 1; i <= HighScoreEntries; ++i) {
    const HighScoreEntry& e = table[static_cast<size_t>(i - 1)];
    const auto s = static_cast<uint32_t>(e.score);
    set[HighScoreOffset(i, 20, 11)] = static_cast<uint8_t>((s >> 16) & 0xFF);
    set[HighScoreOffset(i, 21, 11)] = static_cast<uint8_t>((s >> 8) & 0xFF);
    set[HighScoreOffset(i, 22, 11)] = static_cast<uint8_t>(s & 0xFF);
    set[HighScoreOffset(i, 23, 11)] = e.lengthByte;
    // Bytes beyond the name keep their old contents; the length byte tells where the name ends.
    const size_t n = std::min<size_t>(e.name.size(), HighScoreNameMax);
    for (size_t k = 0; k < n; ++k) set[HighScoreOffset(i, 20 + static_cast<int>(k), 10)] = static_cast<uint8_t>(e.name[k]);
  }
}

bool HighScoreQualifies(const HighScoreTable& table, int32_t score) {
  // A score equal to entry 10 does not qualify, nor does 0 against an empty entry.
  return table[HighScoreEntries - 1].score < score;
}

bool InsertHighScore(HighScoreTable& table, int32_t score, const std::string& text) {
  if (!HighScoreQualifies(table, score)) return false;
  HighScoreEntry& last = table[HighScoreEntries - 1];
  last.name = text.substr(0, HighScoreNameMax);
  last.score = score;
  last.lengthByte = static_cast<uint8_t>(last.name.size());
  // Only a strictly greater score moves up, so equal scores keep their order.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    // Running from the bottom up, one pass carries the new entry to its place; a further pass
    // without swaps ends the loop.
    for (int i = HighScoreEntries - 1; i >= 1; --i) {
      auto& upper = table[static_cast<size_t>(i - 1)];
      auto& lower = table[static_cast<size_t>(i)];
      if (lower.score > upper.score) {
        std::swap(upper, lower);
        swapped = true;
      }
    }
  }
  return true;
}

}  // namespace gravlin

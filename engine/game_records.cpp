/*
 * Merges records between three images of a cave set: ours and known are only read, while disk is
 * changed in place. MergeGameRecords picks the records by their flags and gives each kind its own
 * test, working on decoded records and not on raw bytes. The helpers compare such records field by
 * field to tell what the game itself changed.
 */
#include "engine/game_records.h"

#include <algorithm>
#include <vector>

#include "engine/cave_set_store.h"
#include "engine/high_scores.h"

namespace gravlin {

namespace {

bool SameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
  return a.score == b.score && a.name == b.name && a.lengthByte == b.lengthByte;
}

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
  return std::equal(a.begin(), a.end(), b.begin(), SameEntry);
}

// The entries of ours that known lacks (each known entry matches one of ours).
std::vector<HighScoreEntry> AddedEntries(const HighScoreTable& ours, const HighScoreTable& known) {
  // Each match is struck off this copy, so duplicates count separately: two equal entries in ours
  // against one in known give one added entry.
  std::vector<HighScoreEntry> left(known.begin(), known.end());
  std::vector<HighScoreEntry> added;
  for (const HighScoreEntry& e : ours) {
    const auto match = std::find_if(left.begin(), left.end(), [&](const HighScoreEntry& k) { return SameEntry(e, k); });
    if (match != left.end()) {
      left.erase(match);
    } else {
      added.push_back(e);
    }
  }
  return added;
}

void MergeHighScores(const CaveSet& ours, const CaveSet& known, CaveSet& disk) {
  HighScoreTable ourTable{}, knownTable{}, diskTable{};
  LoadHighScores(ours, ourTable);
  LoadHighScores(known, knownTable);
  LoadHighScores(disk, diskTable);
  // When the file's table has changed, our additions compete with its entries and a score too low
  // for it drops out. Otherwise our table replaces it whole.
  if (!SameTable(diskTable, knownTable)) {
    for (const HighScoreEntry& e : AddedEntries(ourTable, knownTable)) InsertHighScore(diskTable, e.score, e.name);
    ourTable = diskTable;
  }
  StoreHighScores(ourTable, disk);
}

bool SameDemo(const DemoRecord& a, const DemoRecord& b) {
  return a.flag == b.flag && a.level == b.level && a.amoebaSwitch == b.amoebaSwitch && a.length == b.length &&
         a.magicExpiry == b.magicExpiry && a.input == b.input;
}

}  // namespace

void MergeGameRecords(const CaveSet& ours, const CaveSet& known, const GameRecords& which, CaveSet& disk) {
  if (which.continuePoint) WriteContinuePoint(disk, ReadContinuePoint(ours));
  if (which.bestScore) {
    // On equal scores disk is left as it is.
    const int32_t best = ReadSetRecordScore(ours, RHighScore);
    if (best > ReadSetRecordScore(disk, RHighScore)) WriteBestScore(disk, best);
  }
  if (which.highScores) MergeHighScores(ours, known, disk);
  for (int cave = 0; cave < CaveCount; ++cave) {
    if (!which.demos[static_cast<size_t>(cave)]) continue;
    const DemoRecord demo = ReadDemo(ours, cave);
    // A flag alone is not enough: a slot stored again with the same demo leaves the file's slot
    // alone, even if that has changed meanwhile.
    if (!SameDemo(demo, ReadDemo(known, cave))) WriteDemo(disk, cave, demo);
  }
}

}  // namespace gravlin

// The records the game itself keeps in a cave set (the continue point, the
// best score, the high-score table and the demo slots), and how they go
// into a file that may have changed since the game last read it.
#pragma once

#include <bitset>

#include "engine/cave_set.h"

namespace gravlin {

// Which of the game's records it stored since the set's file was last
// read or written.
struct GameRecords {
  bool continuePoint = false;
  bool bestScore = false;
  bool highScores = false;
  std::bitset<CaveCount> demos;  // by cave
  bool Any() const { return continuePoint || bestScore || highScores || demos.any(); }
};

// Puts the records named in which from ours into disk, the set as its file
// holds it now; known is the file as the game last read or wrote it, so
// that only what the game changed goes in. Every other byte of disk stays:
// - the continue point is ours;
// - the best score is the higher one;
// - the high-score table is ours while the file's is as known, else the
//   file's with the entries the game added since entered into it;
// - a demo slot is ours where it differs from the known one.
void MergeGameRecords(const CaveSet& ours, const CaveSet& known, const GameRecords& which, CaveSet& disk);

}  // namespace gravlin

// Headless replay of a stored demo, frame by frame at the default game speed
// with the cave clock every 1250 ms, exactly as the game would play it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/play_end.h"

namespace gravlin {

struct ReplayResult {
  int cave = 0;
  int level = 0;  // 0..4
  long scans = 0;
  PlayEnd end = PlayEnd::Limit;
  int diamonds = 0;
  int32_t score = 0;
  int timeLeft = 0;
  std::vector<uint8_t> grid;  // CaveGrid after the last frame
};

inline constexpr long ReplayFrameLimit = 200000;

// Called after every scan with the scan's number (from 1) and the grid.
using ScanTrace = std::function<void(long scan, const Game& g)>;

// Replays the demo of `cave`, which must be stored in the set. The set is
// copied; nothing is written.
ReplayResult ReplayDemo(const CaveSet& set, int cave, const ScanTrace& trace = nullptr);

// Lower-case hex, two digits a byte, no separators.
std::string HexBytes(const uint8_t* data, size_t n);
// CaveGrid cells 0 .. width x height - 1 in hex.
std::string GridHex(const Game& g);

}  // namespace gravlin

// Plays one cave headless, scan by scan, with the input chosen from outside,
// the way a demo recording would: the tools use it to try move scripts and
// to search for one that reaches the exit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"

namespace gravlin {

class CountingHost;

enum class PlayStatus { Running, Exit, NoDelvin, Time, Ended };

class HeadlessPlay {
 public:
  // Sets up `cave` at `level` of the set as a demo recording would.
  HeadlessPlay(const CaveSet& set, int cave, int level);
  HeadlessPlay(const HeadlessPlay& other);
  HeadlessPlay& operator=(const HeadlessPlay& other);
  ~HeadlessPlay();

  // Runs frames until one scan has run with this input state (0..8).
  PlayStatus Step(uint8_t state);
  PlayStatus status() const { return status_; }

  const Game& game() const { return *game_; }
  long scans() const { return scans_; }
  // Moves of the recorded scans so far (the first scan is not recorded).
  const std::vector<uint8_t>& moves() const { return moves_; }
  uint16_t amoebaSwitch() const;
  uint16_t magicExpiry() const;

  // Delvin's cell, or -1 while he is not there.
  int DelvinCell() const;

  // The cave as text, one legend character per cell.
  std::string Picture() const;

 private:
  std::unique_ptr<Game> game_;
  std::unique_ptr<CountingHost> host_;
  long t_ = 0, nextTick_ = 0;
  long scans_ = 0;
  PlayStatus status_ = PlayStatus::Running;
  std::vector<uint8_t> moves_;
  uint16_t amoebaSwitch_ = 65535, magicExpiry_ = 65535;
};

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

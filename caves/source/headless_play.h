// Plays one cave headless, scan by scan, with the input chosen from outside,
// the way a demo recording would: the tools use it to try move scripts, and
// the solver to search for one that reaches the exit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/game.h"
#include "engine/play_end.h"

namespace gravlin {

class CountingHost;
class ReadOnlyStore;

class HeadlessPlay {
 public:
  // Sets up `cave` at `level` of the set as a demo recording would.
  HeadlessPlay(const CaveSet& set, int cave, int level);
  HeadlessPlay(const HeadlessPlay& other);
  HeadlessPlay& operator=(const HeadlessPlay& other);
  ~HeadlessPlay();

  // Runs frames until one scan has run with this input state (0..8); the end
  // is None while the play goes on, Length once the recording has stopped on
  // its own.
  PlayEnd Step(uint8_t state);
  PlayEnd status() const { return status_; }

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
  std::shared_ptr<const PlainCaveSet> set_;  // what the game plays from, shared by the copies
  std::unique_ptr<ReadOnlyStore> store_;     // keeps the set as it is: a try changes no byte of it
  std::unique_ptr<CountingHost> host_;
  FrameClock clock_;
  long scans_ = 0;
  PlayEnd status_ = PlayEnd::None;
  std::vector<uint8_t> moves_;
  uint16_t amoebaSwitch_ = 65535, magicExpiry_ = 65535;
};

}  // namespace gravlin

/*
 * Plays a stored demo from a freshly started game with no display and returns how it ended. The
 * host object given to the engine counts scans, passes each one to the caller's trace, and copies
 * the results when the demo first ends. The frame loop runs until that copy exists or the frame
 * limit is reached. The result is then filled from the copy or, at the limit, from the live game.
 */
#include "engine/replay.h"

#include <memory>

#include "engine/engine.h"
#include "engine/frame_clock.h"

namespace gravlin {

namespace {

class ReplayHost final : public HeadlessHost {
 public:
  ReplayHost(const Game& g, const ScanTrace& trace) : g_(g), trace_(trace) {}

  void ScanDone() override {
    ++scans;
    if (trace_) trace_(scans, g_);
  }

  // The values are those of the moment the demo first ends, before
  // anything is reset.
  void DemoPlaybackEnding(PlayEnd why) override {
    // A later report must not replace the first one, whose values describe the demo as it was
    // played.
    if (ended) return;
    ended = true;
    end = why;
    diamonds = g_.diamondsCollected;
    score = g_.score;
    timeLeft = g_.timeLeft;
  }

  long scans = 0;
  bool ended = false;
  PlayEnd end = PlayEnd::Limit;
  int diamonds = 0;
  int32_t score = 0;
  int timeLeft = 0;

 private:
  const Game& g_;
  const ScanTrace& trace_;
};

}  // namespace

std::string HexBytes(const uint8_t* data, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    hex.push_back(kDigits[data[i] >> 4]);
    hex.push_back(kDigits[data[i] & 15]);
  }
  return hex;
}

std::string GridHex(const Game& g) { return HexBytes(g.grid.data(), static_cast<size_t>(g.cellCount())); }

ReplayResult ReplayDemo(const CaveSet& set, int cave, const ScanTrace& trace) {
  // The game as it stands on the title screen of a fresh start.
  auto game = std::make_unique<Game>();
  auto store = std::make_unique<PlainCaveSet>(set);
  Game& g = *game;
  g.store = store.get();
  g.score = 0;
  g.lives = 3;
  g.nextBonusLife = BonusLifeStep;
  g.currentCave = cave;
  g.demo.cycle = false;

  ReplayHost host(g, trace);
  NoInput keys;
  StartDemoPlayback(g, host);

  ReplayResult r;
  r.cave = g.currentCave;
  r.level = g.currentLevel;

  FrameClock clock;
  for (long frame = 0; frame < ReplayFrameLimit && !host.ended; ++frame) PlayFrame(clock, g, host, keys);

  r.scans = host.scans;
  if (host.ended) {
    r.end = host.end;
    r.diamonds = host.diamonds;
    r.score = host.score;
    r.timeLeft = host.timeLeft;
  } else {
    r.end = PlayEnd::Limit;
    r.diamonds = g.diamondsCollected;
    r.score = g.score;
    r.timeLeft = g.timeLeft;
  }
  // The grid array is larger than a small cave, so only the cells in use are copied: 240 for a 20
  // x 12 cave.
  r.grid.assign(g.grid.begin(), g.grid.begin() + g.cellCount());
  return r;
}

}  // namespace gravlin

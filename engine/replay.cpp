#include "engine/replay.h"

#include <memory>

#include "engine/engine.h"

namespace gravlin {

namespace {

class ReplayHost final : public Host {
 public:
  ReplayHost(const Game& g, const ScanTrace& trace) : g_(g), trace_(trace) {}

  void ScanDone() override {
    ++scans;
    if (trace_) trace_(scans, g_);
  }

  void DemoPlaybackEnding(DemoEnd why) override {
    if (ended) return;
    ended = true;
    switch (why) {
      case DemoEnd::Length: end = ReplayEnd::Length; break;
      case DemoEnd::Exit: end = ReplayEnd::Exit; break;
      case DemoEnd::NoDelvin: end = ReplayEnd::NoDelvin; break;
      case DemoEnd::Time: end = ReplayEnd::Time; break;
    }
    diamonds = g_.diamondsCollected;
    score = g_.score;
    timeLeft = g_.timeLeft;
  }

  long scans = 0;
  bool ended = false;
  ReplayEnd end = ReplayEnd::Limit;
  int diamonds = 0;
  int32_t score = 0;
  int timeLeft = 0;

 private:
  const Game& g_;
  const ScanTrace& trace_;
};

}  // namespace

const char* ReplayEndName(ReplayEnd e) {
  switch (e) {
    case ReplayEnd::Length: return "length";
    case ReplayEnd::Exit: return "exit";
    case ReplayEnd::NoDelvin: return "no-delvin";
    case ReplayEnd::Time: return "time";
    default: return "limit";
  }
}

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
  Game& g = *game;
  g.caveSet = set;
  g.caveSetPresent = true;
  g.score = 0;
  g.lives = 3;
  g.nextBonusLife = 500;
  g.currentCave = cave;
  g.demo.cycle = false;

  ReplayHost host(g, trace);
  NoInput keys;
  StartDemoPlayback(g, host);

  ReplayResult r;
  r.cave = g.currentCave;
  r.level = g.currentLevel;

  long t = 0, nextTick = ReplayClockMs;
  for (long frame = 0; frame < ReplayFrameLimit && !host.ended; ++frame) {
    t += ReplayFrameMs;
    while (t >= nextTick) {
      ClockTick(g, host);
      nextTick += ReplayClockMs;
    }
    GameTimerTick(g, host, keys);
  }

  r.scans = host.scans;
  if (host.ended) {
    r.end = host.end;
    r.diamonds = host.diamonds;
    r.score = host.score;
    r.timeLeft = host.timeLeft;
  } else {
    r.end = ReplayEnd::Limit;
    r.diamonds = g.diamondsCollected;
    r.score = g.score;
    r.timeLeft = g.timeLeft;
  }
  r.grid.assign(g.grid.begin(), g.grid.begin() + g.cellCount());
  return r;
}

}  // namespace gravlin

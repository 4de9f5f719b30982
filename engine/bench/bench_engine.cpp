// Speed of the engine: one scan of a cave full of active elements, and a whole
// headless replay of a 600-byte demo.
#include <benchmark/benchmark.h>

#include "engine/cave_set.h"
#include "engine/elements.h"
#include "engine/engine.h"
#include "engine/replay.h"

namespace gravlin {
namespace {

// Fills cave 0 level 0 with a dense mix of everything that acts.
void FillBusyCave(CaveSet& set) {
  static constexpr uint8_t kMix[] = {
      Space,         Space,          Space,        BoulderFalling, DiamondFalling, BoulderStationary,
      FireflyLeft,   ButterflyDown,  AltFireflyUp, AltButterflyLeft, Amoeba,       Amoeba,
      Acid,          HorizExpWall,   VertExpWall,  BothDirExpWall, Slime,          Dirt,
      BombSolid,     BombFalling,    WallFalling,  MagicWall,      DiamondStationary, Space,
  };
  Random r;
  r.Seed(1234);
  for (int x = 1; x < 39; ++x)
    for (int y = 1; y < 21; ++y)
      set[CellIndex(x, 0, 0, y)] = kMix[r.Draw(sizeof kMix)];
  set[CellIndex(20, 0, 0, 10)] = Delvin;
  Param(set, 0, 0, PAmoebaMax) = 255;
}

struct BusyCave {
  PlainCaveSet set;
  Game g;
  Host host;
  NoInput keys;
  std::array<uint8_t, GridCells> start{};

  BusyCave() {
    NewCaveSet(set.bytes);
    FillBusyCave(set.bytes);
    g.store = &set;
    SetUpCave(g, host);
    for (int i = 0; i < 160; ++i) WholeGameFrame(g, host, keys);  // through the curtains
    // A few scans so that falls, growth and explosions are under way.
    for (int i = 0; i < 8 * 6; ++i) WholeGameFrame(g, host, keys);
    start = g.grid;
  }
};

void BM_ScanBusyCave(benchmark::State& state) {
  static BusyCave cave;
  Game& g = cave.g;
  for (auto _ : state) {
    g.grid = cave.start;
    g.amoebaEnclosed = false;
    g.amoebaCountPrev = 0;
    g.input.right = 1;
    Scan(g, cave.host, cave.keys);
    benchmark::DoNotOptimize(g.grid.data());
  }
}
BENCHMARK(BM_ScanBusyCave)->Repetitions(9)->DisplayAggregatesOnly(true);

// A 600-byte demo of short runs in every direction over a dug-out cave.
CaveSet LongDemoSet() {
  CaveSet set{};
  NewCaveSet(set);
  set[CellIndex(20, 0, 0, 10)] = InBox;
  set[CellIndex(38, 0, 0, 20)] = ExitClosed;
  Param(set, 0, 0, PCaveTime) = 250;
  Param(set, 0, 0, PInBox) = 1;
  DemoSlot slot{&set, 0};
  slot.Flag() = 255;
  slot.Level() = 0;
  slot.SetAmoebaSwitch(65535);
  slot.SetMagicExpiry(65535);
  slot.SetLength(599);
  slot.Input(0) = 10;  // wait for the birth
  // right, down, left, up with runs of 1 to 3, wandering inside the cave
  static constexpr int kBase[4] = {49, 79, 99, 129};
  for (int n = 1; n < DemoInputBytes; ++n) slot.Input(n) = static_cast<uint8_t>(kBase[(n / 2) % 4] + 1 + n % 3);
  return set;
}

void BM_ReplayLongDemo(benchmark::State& state) {
  const CaveSet set = LongDemoSet();
  long scans = 0;
  for (auto _ : state) {
    const ReplayResult r = ReplayDemo(set, 0);
    scans = r.scans;
    benchmark::DoNotOptimize(r.grid.data());
  }
  state.counters["scans"] = static_cast<double>(scans);
}
BENCHMARK(BM_ReplayLongDemo)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace gravlin

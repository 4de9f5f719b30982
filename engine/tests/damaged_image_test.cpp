// Cave-set images with values outside their ranges: the engine must play
// them without failing, and in the places where a sensible reading exists,
// play them that way.
#include <random>

#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

class DamagedImageTest : public EngineTest {
 protected:
  void StoreDemoAt(int cave) {
    DemoSlot s{&store.bytes, cave};
    s.Flag() = 255;
    s.SetLength(0);
  }
  void CheckInvariants() {
    ASSERT_GE(g.currentCave, 0);
    ASSERT_LT(g.currentCave, CaveCount);
    ASSERT_GE(g.currentLevel, 0);
    ASSERT_LT(g.currentLevel, LevelCount);
    ASSERT_LE(g.caveState, StateDemoEndCurtain);
    ASSERT_LE(g.demo.pos, 599);
    ASSERT_TRUE(g.gridWidth == 40 || g.gridWidth == 20);
  }
  // Plays whatever the shell would: frames with random keys and the clock.
  // Counts the frames in which a demo was playing.
  void PlayAround(std::mt19937& rnd, int frames) {
    for (int f = 0; f < frames; ++f) {
      const auto k = static_cast<unsigned>(rnd());
      keys.keys = Keys(k & 1, k & 2, k & 4, k & 8, k & 16);
      if (f % 89 == 0) ClockTick(g, host);
      if (k % 997 == 0) RestartRequest(g, host);
      if (host.mode == ShellMode::Playing) WholeGameFrame(g, host, keys);
      if (g.demo.playing) ++demoFrames;
      CheckInvariants();
      if (HasFatalFailure()) return;
    }
  }
  int demoFrames = 0;
};

TEST_F(DamagedImageTest, RandomImagesPlayWithoutFailing) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rnd(seed);
    for (auto& b : store.bytes) b = static_cast<uint8_t>(rnd());
    // Several caves get demos; their level, lengths and event scans are
    // the random header bytes. An InBox on every level of those caves
    // and an exit keep them playable, whatever else the image holds.
    for (int c = 0; c < CaveCount; c += 3) {
      DemoSlot{&store.bytes, c}.Flag() = 255;
      for (int l = 0; l < LevelCount; ++l) {
        SetCell(c, l, 2, 2, InBox);
        SetCell(c, l, 9, 9, ExitClosed);
      }
    }
    host.hasFile = true;
    PrepareNewGame(g);
    CheckInvariants();
    for (int round = 0; round < 3; ++round) {
      g.currentCave = 3 * static_cast<int>(rnd() % 7);
      g.currentLevel = static_cast<int>(rnd() % LevelCount);
      const int scansBefore = host.scans;
      StartGame(g, host);
      PlayAround(rnd, 1500);
      if (HasFatalFailure()) return;
      EXPECT_GT(host.scans, scansBefore) << "round " << round << " never played";
    }
    host.mode = ShellMode::Title;
    demoFrames = 0;
    PlayDemoCommand(g, host);
    PlayAround(rnd, 4000);
    if (HasFatalFailure()) return;
    EXPECT_GT(demoFrames, 0) << "no demo played";
  }
}

TEST_F(DamagedImageTest, EveryCellRandomInAnArena) {
  std::mt19937 rnd(42);
  for (int round = 0; round < 30; ++round) {
    Arena(round % 2 ? 20 : 40, round % 2 ? 12 : 22);
    for (int p = 0; p < g.cellCount(); ++p) g.grid[static_cast<size_t>(p)] = static_cast<uint8_t>(rnd());
    for (auto& t : g.cave.transform) t = static_cast<uint8_t>(rnd());
    g.cave.slimePenetrated = static_cast<uint8_t>(rnd());
    g.cave.amoebaMax = static_cast<uint8_t>(rnd());
    g.cave.inBoxDelay = static_cast<uint8_t>(rnd());
    // Beyond an intermission's 240 cells nothing may be written.
    for (size_t p = static_cast<size_t>(g.cellCount()); p < GridCells; ++p) g.grid[p] = 201;
    for (int s = 0; s < 60; ++s) {
      const auto k = static_cast<unsigned>(rnd());
      keys.keys = Keys(k & 1, k & 2, k & 4, k & 8, k & 16);
      Step();
    }
    for (size_t p = static_cast<size_t>(g.cellCount()); p < GridCells; ++p) ASSERT_EQ(g.grid[p], 201) << p;
  }
  // The sanitizer build also checks every access on the way.
}

TEST_F(DamagedImageTest, CodesAbove116StayPut) {
  Arena();
  for (int p = 41; p < 839; ++p) g.grid[static_cast<size_t>(p)] = static_cast<uint8_t>(117 + p % 139);
  const auto before = g.grid;
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(g.grid, before);
}

TEST_F(DamagedImageTest, TransformIndicesBeyondTheListYieldTheInertCode) {
  Arena();
  g.cave.transform[RegularExplosion] = 200;
  At(10, 10) = Explosion4;
  Step();
  EXPECT_EQ(At(10, 10), 144);
  Step();
  EXPECT_EQ(At(10, 10), 144);
}

TEST_F(DamagedImageTest, DemoLengthBeyondTheLastByte) {
  SetCell(0, 0, 2, 2, InBox);
  SetParam(0, 0, PCaveTime) = 90;
  DemoSlot s{&store.bytes, 0};
  s.Flag() = 255;
  s.Level() = 0;
  s.SetLength(1000);
  s.SetAmoebaSwitch(65535);
  s.SetMagicExpiry(65535);
  for (int n = 0; n < 600; ++n) s.Input(n) = 0;  // one scan each
  StartDemoPlayback(g, host);
  int frames = 0;
  for (; frames < 30000 && host.demoEnds.empty(); ++frames) {
    if (frames % 89 == 0) ClockTick(g, host);
    WholeGameFrame(g, host, keys);
    ASSERT_LE(g.demo.pos, 599);
  }
  ASSERT_EQ(host.demoEnds.size(), 1u);
  EXPECT_EQ(host.demoEnds[0], PlayEnd::Time);
  EXPECT_EQ(g.demo.pos, 599);  // read to the end, then the input stayed
}

TEST_F(DamagedImageTest, LevelBytesAbove4) {
  DemoSlot s{&store.bytes, 3};
  s.Flag() = 255;
  s.Level() = 9;
  g.currentCave = 3;
  StartDemoPlayback(g, host);
  EXPECT_EQ(g.currentLevel, 4);

  Record(RContinueCave) = 5;
  Record(RContinueLevel) = 7;
  Record(RContinueLives) = 2;
  PrepareNewGame(g);
  EXPECT_EQ(g.currentCave, 0);
  EXPECT_EQ(g.currentLevel, 0);
  Record(RContinueCave) = 25;
  Record(RContinueLevel) = 1;
  PrepareNewGame(g);
  EXPECT_EQ(g.currentCave, 0);
  EXPECT_EQ(g.currentLevel, 0);
}

TEST_F(DamagedImageTest, DemoRunWithADamagedContinueCaveStillStops) {
  // A continue-point cave beyond 19 reads as cave 0, as it does for a new game.
  DemoSlot s{&store.bytes, 5};
  s.Flag() = 255;
  s.SetLength(0);
  Record(RContinueCave) = 200;
  g.currentCave = 5;
  PlayDemoCommand(g, host);
  ASSERT_TRUE(g.demo.cycle);
  EndDemoPlayback(g, host, PlayEnd::Length);
  EXPECT_FALSE(g.demo.cycle);
  for (int f = 0; f < 114; ++f) Frames(1);
  EXPECT_EQ(host.mode, ShellMode::Title);

  // A damaged level byte also sends a new game to cave 0: the run stops there.
  StoreDemoAt(2);
  Record(RContinueCave) = 2;
  Record(RContinueLevel) = 9;
  g.currentCave = 2;
  PlayDemoCommand(g, host);
  EndDemoPlayback(g, host, PlayEnd::Length);
  EXPECT_TRUE(g.demo.cycle);  // from 2 the way to 5 does not pass cave 0
  g.currentCave = 5;
  EndDemoPlayback(g, host, PlayEnd::Length);
  EXPECT_FALSE(g.demo.cycle);
}

TEST_F(DamagedImageTest, DemoEndingInTheScanThatFindsDelvinInTheExit) {
  // A damaged slot whose length ends the playback in the very scan that
  // meets Delvin inside the exit: the demo has ended, so no bonus count and
  // no next cave may follow, and the continue point stays as it was.
  SetCell(0, 0, 2, 2, InBox);
  SetCell(0, 0, 5, 5, DelvinInExit);
  DemoSlot s{&store.bytes, 0};
  s.Flag() = 255;
  s.SetLength(0);
  s.Input(0) = 0;
  Record(RContinueCave) = 9;
  Record(RContinueLevel) = 2;
  Record(RContinueLives) = 3;
  host.hasFile = true;
  g.currentCave = 0;
  StartDemoPlayback(g, host);
  for (int f = 0; f < 400 && host.scans == 0; ++f) Frames(1);
  ASSERT_EQ(host.scans, 1);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  for (int f = 0; f < 400 && host.mode == ShellMode::Playing; ++f) Frames(1);
  EXPECT_EQ(host.mode, ShellMode::Title);
  EXPECT_EQ(Record(RContinueCave), 9);
  EXPECT_EQ(Record(RContinueLevel), 2);
  EXPECT_TRUE(host.writtenImages.empty());
}

}  // namespace
}  // namespace gravlin::test

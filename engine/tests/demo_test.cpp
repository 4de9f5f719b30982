// Demo recording and playback: the byte coding, the recorded events, the
// replay of a recorded course, damaged bytes and the demo run.
#include "engine/frame_clock.h"
#include "engine/replay.h"
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

// Observes every scan: the grid and the state the demo logic left behind.
class TraceHost : public FakeHost {
 public:
  const Game* g = nullptr;
  std::vector<std::array<uint8_t, GridCells>> grids;
  std::vector<uint8_t> amoebaProbability, magicState;
  std::vector<InputFlags> inputs;
  void ScanDone() override {
    FakeHost::ScanDone();
    grids.push_back(g->grid);
    amoebaProbability.push_back(g->amoebaProbability);
    magicState.push_back(g->magicState);
    inputs.push_back(g->input);
  }
};

class DemoTest : public EngineTest {
 protected:
  TraceHost trace;
  void SetUp() override {
    EngineTest::SetUp();
    trace.game = &g;
    trace.g = &g;
    host.hasFile = trace.hasFile = true;
    store.present = true;
  }
  DemoSlot Slot(int cave) { return DemoSlot{&store.bytes, cave}; }
  void MakePlayable(int c, int l) {
    SetCell(c, l, 2, 2, InBox);
    SetCell(c, l, 37, 19, ExitClosed);
  }
  // Runs whole scans: the keys are held for the eight frames up to and including the scan.
  void RunScans(Host& h, int n, KeyState k = {}) {
    keys.keys = k;
    for (int i = 0; i < n; ++i) {
      const int before = FakeScans(h);
      for (int f = 0; f < 64 && FakeScans(h) == before && g.caveState == StatePlay; ++f) WholeGameFrame(g, h, keys);
    }
  }
  static int FakeScans(Host& h) { return static_cast<FakeHost&>(h).scans; }
  void FramesUntilPlay(Host& h) {
    for (int i = 0; i < 400 && g.caveState != StatePlay; ++i) WholeGameFrame(g, h, keys);
    ASSERT_EQ(g.caveState, StatePlay);
  }
  void StoreDemo(int cave, int level, std::vector<uint8_t> bytes, uint16_t length) {
    DemoSlot s = Slot(cave);
    s.Flag() = 255;
    s.Level() = static_cast<uint8_t>(level);
    s.SetAmoebaSwitch(65535);
    s.SetMagicExpiry(65535);
    s.SetLength(length);
    for (size_t i = 0; i < bytes.size(); ++i) s.Input(static_cast<int>(i)) = bytes[i];
  }
};

// The input states in order, each as the flags it sets on playback
// (direction, and fire for states 5..8) and the bytes that stand for it:
// the byte values run without a gap from 0 to 249, state after state.
struct StateBytes {
  int first, last;  // byte values
  bool right, down, left, up, fire;
};
const StateBytes kStateBytes[9] = {
    {0, 49, false, false, false, false, false},    {50, 79, true, false, false, false, false},
    {80, 99, false, true, false, false, false},    {100, 129, false, false, true, false, false},
    {130, 149, false, false, false, true, false},  {150, 189, true, false, false, false, true},
    {190, 199, false, true, false, false, true},   {200, 239, false, false, true, false, true},
    {240, 249, false, false, false, true, true},
};

TEST_F(DemoTest, ByteCodingTable) {
  int next = 0;
  for (int s = 0; s < 9; ++s) {
    SCOPED_TRACE(s);
    const StateBytes& b = kStateBytes[s];
    EXPECT_EQ(b.first, next);
    next = b.last + 1;
    EXPECT_EQ(DemoStateBase(s) + 1, b.first);  // run 1 is the first value
    EXPECT_EQ(DemoStateBase(s) + DemoRunLimit(s), b.last);
  }
  EXPECT_EQ(next, 250);
}

// Every byte value 0..249 played back: it holds its state's flags for as
// many scans as its run. Each byte is followed by one scan of another state,
// so that the runs stand apart.
TEST_F(DemoTest, EveryInputByteReplaysItsStateForItsRun) {
  // An exit walled in by steel, so that Delvin's walk cannot end the cave.
  SetCell(0, 0, 2, 2, InBox);
  for (int x = 29; x <= 31; ++x)
    for (int y = 9; y <= 11; ++y) SetCell(0, 0, x, y, SteelWall);
  SetCell(0, 0, 30, 10, ExitClosed);
  std::vector<uint8_t> bytes;
  std::vector<int> expected;  // the state of each scan
  for (int s = 0; s < 9; ++s)
    for (int v = kStateBytes[s].first; v <= kStateBytes[s].last; ++v) {
      const int separator = s == 1 ? 2 : 1;
      bytes.push_back(static_cast<uint8_t>(v));
      bytes.push_back(static_cast<uint8_t>(kStateBytes[separator].first));
      expected.insert(expected.end(), static_cast<size_t>(v - kStateBytes[s].first + 1), s);
      expected.push_back(separator);
    }
  ASSERT_LE(bytes.size(), 600u);
  StoreDemo(0, 0, bytes, static_cast<uint16_t>(bytes.size() - 1));
  TraceHost play;
  play.g = &g;
  play.game = &g;
  g.currentCave = 0;
  StartDemoPlayback(g, play);
  FramesUntilPlay(play);
  for (size_t i = 0; i < expected.size() + 10 && g.caveState == StatePlay; ++i) RunScans(play, 1);
  ASSERT_EQ(play.demoEnds.size(), 1u);
  EXPECT_EQ(play.demoEnds[0], PlayEnd::Length);
  // The last byte ends the playback in the scan that reads it.
  ASSERT_EQ(play.inputs.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const StateBytes& b = kStateBytes[expected[i]];
    const InputFlags& in = play.inputs[i];
    ASSERT_EQ(in.right == 1, b.right) << "scan " << i + 1;
    ASSERT_EQ(in.down == 1, b.down) << "scan " << i + 1;
    ASSERT_EQ(in.left == 1, b.left) << "scan " << i + 1;
    ASSERT_EQ(in.up == 1, b.up) << "scan " << i + 1;
    // State 0 leaves fire as it was, which here is the separator's (none).
    ASSERT_EQ(in.fire == 1, b.fire) << "scan " << i + 1;
  }
}

TEST_F(DemoTest, StartRecordingPreparesTheSlot) {
  MakePlayable(4, 3);
  StoreDemo(4, 1, {5, 6, 7}, 2);
  g.currentCave = 4;
  g.currentLevel = 3;
  StartDemoRecording(g, host);
  EXPECT_TRUE(g.demo.recording);
  EXPECT_FALSE(g.demo.playing);
  EXPECT_EQ(Slot(4).Flag(), 0);
  EXPECT_EQ(Slot(4).Level(), 3);
  EXPECT_EQ(Slot(4).AmoebaSwitch(), 65535);
  EXPECT_EQ(Slot(4).MagicExpiry(), 65535);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
  EXPECT_TRUE(host.writtenImages.empty());  // no continue point while recording
  EXPECT_EQ(host.modifiedMarks, 0);
  host.testMode = true;
  StartDemoRecording(g, host);
  EXPECT_EQ(host.modifiedMarks, 1);
}

TEST_F(DemoTest, RecordingExampleAndItsPlayback) {
  MakePlayable(0, 0);
  g.currentCave = 0;
  StartDemoRecording(g, trace);
  FramesUntilPlay(trace);
  RunScans(trace, 13);                                  // the skipped first scan and 12 more
  RunScans(trace, 35, Keys(true, false, false, false)); // right
  ASSERT_TRUE(g.demo.recording);
  EXPECT_EQ(g.demo.scanCount, 47);
  EndDemoRecording(g, trace);
  DemoSlot s = Slot(0);
  EXPECT_EQ(s.Flag(), 255);
  EXPECT_EQ(s.Input(0), 12);
  EXPECT_EQ(s.Input(1), 79);
  EXPECT_EQ(s.Input(2), 54);
  EXPECT_EQ(s.Length(), 2);
  EXPECT_EQ(s.Level(), 0);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  EXPECT_EQ(g.curtainCount, 114);
  ASSERT_EQ(trace.writtenImages.size(), 1u);
  EXPECT_EQ(trace.writtenImages[0][DemoInputOffset(0, 1)], 79);

  // Playback: 13 scans of nothing, then right; it ends in scan 44.
  TraceHost play;
  play.g = &g;
  play.game = &g;
  g.currentCave = 0;
  StartDemoPlayback(g, play);
  FramesUntilPlay(play);
  for (int i = 0; i < 60 && g.caveState == StatePlay; ++i) RunScans(play, 1);
  ASSERT_EQ(play.scans, 44);
  ASSERT_EQ(play.demoEnds.size(), 1u);
  EXPECT_EQ(play.demoEnds[0], PlayEnd::Length);
  for (int scan = 1; scan <= 44; ++scan) EXPECT_EQ(play.inputs[static_cast<size_t>(scan - 1)].right, scan >= 14 ? 1 : 0) << scan;
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  EXPECT_FALSE(g.demo.playing);
}

TEST_F(DemoTest, HeadlessReplayOfTheExample) {
  MakePlayable(0, 0);
  StoreDemo(0, 0, {12, 79, 54}, 2);
  const ReplayResult r = ReplayDemo(store.bytes, 0);
  EXPECT_EQ(r.end, PlayEnd::Length);
  EXPECT_EQ(r.scans, 44);
  EXPECT_EQ(r.cave, 0);
}

// A recording that the cave ends, made as the editor makes one (frames and
// the cave clock at the default speed, keys held per scan), replays through
// the headless replay to that same end.
struct EndingCase {
  const char* name;
  std::vector<std::array<int, 3>> cells;  // x, y, element in cave 0 level 0
  int caveTime;
  bool holdRight;
  PlayEnd end;
};

TEST_F(DemoTest, RecordingEndedByTheCaveReplaysToTheSameEnd) {
  const EndingCase cases[] = {
      {"exit", {{2, 2, InBox}, {4, 2, DiamondStationary}, {6, 2, ExitClosed}}, 100, true, PlayEnd::Exit},
      {"death", {{2, 2, InBox}, {6, 2, FireflyLeft}, {37, 19, ExitClosed}}, 100, true, PlayEnd::NoDelvin},
      {"time", {{2, 2, InBox}, {37, 19, ExitClosed}}, 4, false, PlayEnd::Time},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewCaveSet(store.bytes);
    for (const auto& [x, y, e] : c.cells) SetCell(0, 0, x, y, static_cast<uint8_t>(e));
    SetParam(0, 0, PDiamonds) = 1;
    SetParam(0, 0, PCaveTime) = static_cast<uint8_t>(c.caveTime);
    host.testMode = true;
    host.demoEnds.clear();
    g.currentCave = 0;
    g.currentLevel = 0;
    StartDemoRecording(g, host);
    keys.keys = c.holdRight ? Keys(true, false, false, false) : KeyState{};
    FrameClock clock;
    for (long f = 0; f < 100000 && g.demo.recording; ++f) PlayFrame(clock, g, host, keys);
    ASSERT_FALSE(g.demo.recording);
    const int liveDiamonds = g.diamondsCollected;
    ASSERT_EQ(Slot(0).Flag(), 255);

    const ReplayResult r = ReplayDemo(g.Set(), 0);
    EXPECT_EQ(r.end, c.end) << PlayEndName(r.end);
    EXPECT_EQ(r.diamonds, liveDiamonds);
  }
}

TEST_F(DemoTest, FireAloneIsRecordedAsNoInput) {
  MakePlayable(0, 0);
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  KeyState fire;
  fire.button1 = true;
  RunScans(host, 5, fire);
  EndDemoRecording(g, host);
  EXPECT_EQ(Slot(0).Input(0), 4);  // state 0, run 5
  EXPECT_EQ(Slot(0).Length(), 0);
}

// A recording whose write fails is told lost, and the game ends it as usual;
// in the editor nothing is written, so nothing is lost.
TEST_F(DemoTest, ARecordingThatCannotBeWrittenIsToldLost) {
  struct Case {
    const char* what;
    bool writes, test;
    std::vector<LostRecord> lost;
  };
  const Case cases[] = {{"written", true, false, {}},
                        {"write fails", false, false, {LostRecord::Demo}},
                        {"test play", false, true, {}}};
  for (const Case& c : cases) {
    FakeHost h;
    h.hasFile = true;
    h.writeSucceeds = c.writes;
    h.testMode = c.test;
    MakePlayable(0, 0);
    StartDemoRecording(g, h);
    FramesUntilPlay(h);
    RunScans(h, 5, Keys(true, false, false, false));
    EndDemoRecording(g, h);
    EXPECT_EQ(h.lost, c.lost) << c.what;
    EXPECT_EQ(Slot(0).Flag(), 255) << c.what << ": the demo stays in memory";
    EXPECT_EQ(g.caveState, StateDemoEndCurtain) << c.what;
    EXPECT_FALSE(g.demo.recording) << c.what;
  }
}

TEST_F(DemoTest, FullRecordingEndsAtOnce) {
  MakePlayable(0, 0);
  StartDemoRecording(g, host);
  g.caveState = StatePlay;
  RecordScan(g, host);  // the first scan only sets the flag
  for (int i = 0; i < 700 && g.demo.recording; ++i) {
    g.input.Clear();
    g.input.right = static_cast<uint8_t>(i % 2);
    RecordScan(g, host);
  }
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(Slot(0).Length(), 599);
  EXPECT_EQ(Slot(0).Flag(), 255);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  EXPECT_EQ(Slot(0).Input(599), 50);  // the last run: one scan of right
}

// A recording given up (Escape on the way, a new game started) leaves the
// cave's old demo as it was, in the set and in the file the next cave start
// writes; only a recording that ends stores one.
TEST_F(DemoTest, AGivenUpRecordingKeepsTheOldDemo) {
  MakePlayable(0, 0);
  StoreDemo(0, 2, {12, 79, 54}, 2);
  const CaveSet before = store.bytes;
  g.currentCave = 0;
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  RunScans(host, 40, Keys(true, false, false, false));
  ASSERT_TRUE(g.demo.recording);
  RestartRequest(g, host);  // Escape
  EXPECT_FALSE(g.demo.recording);
  EXPECT_TRUE(store.bytes == before) << "the set in memory is as before the recording";
  EXPECT_EQ(Slot(0).Flag(), 255);
  EXPECT_EQ(Slot(0).Input(1), 79);

  host.game = &g;
  host.EnterPlayingMode();
  StartGame(g, host);  // Space
  FramesUntilPlay(host);
  ASSERT_FALSE(host.writtenImages.empty());
  const DemoRecord written = ReadDemo(host.writtenImages.back(), 0);
  EXPECT_EQ(written.flag, 255);
  EXPECT_EQ(written.level, 2);
  EXPECT_EQ(written.length, 2);
  EXPECT_EQ(written.input[1], 79);
}

TEST_F(DemoTest, RecordingEndsWhenTimeRunsOut) {
  // At a scan with one second left...
  MakePlayable(0, 0);
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  RunScans(host, 3);
  g.timeLeft = 1;
  RunScans(host, 1);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  // ... or when the clock reaches 0 between scans: the recording's own curtain follows.
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  g.timeLeft = 0;
  Frames(1);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  EXPECT_EQ(Slot(0).Flag(), 255);
}

TEST_F(DemoTest, RecordingEndsWhenDelvinIsGone) {
  MakePlayable(0, 0);
  SetParam(0, 0, PInBox) = 0;
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  RunScans(host, 6);
  ASSERT_EQ(g.grid[2 * 40 + 2], Delvin);
  g.grid[2 * 40 + 2] = Space;
  RunScans(host, 1);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(Slot(0).Flag(), 255);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
}

TEST_F(DemoTest, RecordingInTheEditorWritesNoFile) {
  MakePlayable(0, 0);
  host.testMode = true;
  g.currentCave = 0;
  StartDemoRecording(g, host);
  FramesUntilPlay(host);
  RunScans(host, 3);
  EndDemoRecording(g, host);
  EXPECT_TRUE(host.writtenImages.empty());
  EXPECT_EQ(Slot(0).Flag(), 255);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
}

// A cave with Delvin, boulders, diamonds, a firefly, an amoeba and a magic
// wall, played from a scripted keyboard while recording, then replayed at a
// different clock rate: the grid must follow the same course scan by scan.
TEST_F(DemoTest, RecordedCourseReplaysScanByScan) {
  const int c = 5, l = 1;
  SetParam(c, l, PCaveTime) = 255;
  SetParam(c, l, PInBox) = 2;
  SetParam(c, l, PAmoebaTime) = 3;
  SetParam(c, l, PAmoebaSlow) = 40;
  SetParam(c, l, PAmoebaFast) = 2;
  SetParam(c, l, PMagicTime) = 4;
  SetParam(c, l, PMagicStopsAmoeba) = 255;
  // Delvin's room (x 1..17) holds dirt and diamonds on its floor; a steel
  // column keeps him from the busy half on the right.
  SetCell(c, l, 10, 10, InBox);
  for (int y = 1; y <= 20; ++y) SetCell(c, l, 18, y, SteelWall);
  for (int x = 2; x < 17; x += 3) SetCell(c, l, x, 20, DiamondStationary);
  for (int x = 22; x < 38; x += 3) SetCell(c, l, x, 5, BoulderStationary);
  for (int x = 22; x < 38; x += 6) SetCell(c, l, x, 6, Space);
  SetCell(c, l, 20, 3, BoulderStationary);
  SetCell(c, l, 20, 4, Space);
  SetCell(c, l, 20, 5, MagicWall);  // a boulder wakes it at once
  for (int x = 30; x < 36; ++x)
    for (int y = 15; y < 19; ++y) SetCell(c, l, x, y, Space);
  SetCell(c, l, 30, 15, FireflyLeft);
  SetCell(c, l, 22, 18, Amoeba);
  SetCell(c, l, 23, 18, Space);
  SetCell(c, l, 37, 19, ExitClosed);
  g.currentCave = c;
  g.currentLevel = l;
  StartDemoRecording(g, trace);
  FramesUntilPlay(trace);

  // The keyboard script: runs of directions, with and without fire.
  Random script;
  script.Seed(99);
  int clockFrames = 0;
  long frame = 0;
  bool pressed = false;
  for (int scan = 0; scan < 400 && g.demo.recording; ++scan) {
    KeyState k;
    if (scan > 0) {
      switch (script.Draw(6)) {
        case 0: k.right = true; break;
        case 1: k.left = true; break;
        case 2: k.down = true; break;
        case 3: k.up = true; break;
        default: break;
      }
      k.button1 = script.Draw(5) == 0;
      pressed |= k.right || k.left || k.up || k.down;
    }
    keys.keys = k;
    const int before = trace.scans;
    while (trace.scans == before && g.demo.recording) {
      if (++clockFrames == 89) {  // 1250 ms at 14 ms a frame
        clockFrames = 0;
        ClockTick(g, trace);
      }
      WholeGameFrame(g, trace, keys);
      ++frame;
    }
  }
  const bool endedByItself = !g.demo.recording;
  if (g.demo.recording) EndDemoRecording(g, trace);
  ASSERT_TRUE(pressed);
  ASSERT_FALSE(endedByItself) << "after " << trace.grids.size() << " scans";
  DemoSlot s = Slot(c);
  ASSERT_EQ(s.Flag(), 255);
  ASSERT_NE(s.AmoebaSwitch(), 65535);
  ASSERT_NE(s.MagicExpiry(), 65535);
  const size_t recorded = trace.grids.size();

  TraceHost play;
  play.g = &g;
  play.game = &g;
  g.currentCave = 0;  // the title screen's choice; the set has only this demo
  g.currentLevel = 0;
  StartDemoPlayback(g, play);
  EXPECT_EQ(g.currentCave, c);
  EXPECT_EQ(g.currentLevel, l);
  clockFrames = 0;
  for (long f = 0; f < 200000 && play.demoEnds.empty(); ++f) {
    if (++clockFrames == 37) {  // a much faster clock
      clockFrames = 0;
      ClockTick(g, play);
    }
    WholeGameFrame(g, play, keys);
  }
  ASSERT_FALSE(play.demoEnds.empty());
  ASSERT_GE(recorded, play.grids.size());
  ASSERT_GT(play.grids.size(), 100u);
  for (size_t i = 0; i < play.grids.size(); ++i) {
    ASSERT_EQ(play.grids[i], trace.grids[i]) << "scan " << i + 1;
    ASSERT_EQ(play.amoebaProbability[i], trace.amoebaProbability[i]) << "scan " << i + 1;
    ASSERT_EQ(play.magicState[i], trace.magicState[i]) << "scan " << i + 1;
  }
  // Both events happened within the compared course.
  EXPECT_EQ(play.amoebaProbability.back(), 2);
  EXPECT_EQ(play.magicState.back(), 2);
}

TEST_F(DemoTest, MagicExpiryWithoutARecordedScanFallsBackToTheClock) {
  MakePlayable(0, 0);
  SetParam(0, 0, PInBox) = 0;
  StoreDemo(0, 0, {49, 49, 49, 49}, 3);
  Slot(0).SetMagicExpiry(0);
  StartDemoPlayback(g, host);
  EXPECT_TRUE(g.demo.noExpiry);
  FramesUntilPlay(host);
  RunScans(host, 6);
  g.magicState = 1;
  g.cave.magicTime = 1;
  ClockTick(g, host);
  EXPECT_EQ(g.magicState, 2);
  // With a recorded scan the clock leaves it to that scan.
  StoreDemo(0, 0, {49, 49, 49, 49}, 3);
  Slot(0).SetMagicExpiry(20);
  StartDemoPlayback(g, host);
  EXPECT_FALSE(g.demo.noExpiry);
  FramesUntilPlay(host);
  RunScans(host, 6);
  g.magicState = 1;
  g.cave.magicTime = 1;
  ClockTick(g, host);
  EXPECT_EQ(g.magicState, 1);
  RunScans(host, 15);  // ScanCount reaches 20 at scan 22
  EXPECT_EQ(g.demo.scanCount, 19);
  EXPECT_EQ(g.magicState, 1);
  RunScans(host, 1);
  EXPECT_EQ(g.magicState, 2);
}

TEST_F(DemoTest, AmoebaSwitchAtTheRecordedScan) {
  MakePlayable(0, 0);
  SetParam(0, 0, PAmoebaFast) = 9;
  StoreDemo(0, 0, {49, 49, 49, 49}, 3);
  Slot(0).SetAmoebaSwitch(10);
  StartDemoPlayback(g, host);
  FramesUntilPlay(host);
  RunScans(host, 11);
  EXPECT_EQ(g.amoebaProbability, 32);
  RunScans(host, 1);  // scan 12: ScanCount 10
  EXPECT_EQ(g.amoebaProbability, 9);
  EXPECT_TRUE(g.amoebaFastDone);
  // The clock does not switch it while a demo plays.
  g.amoebaProbability = 32;
  g.cave.amoebaTime = 0;
  g.amoebaFastDone = false;
  g.delvinBorn = true;
  ClockTick(g, host);
  EXPECT_EQ(g.amoebaProbability, 32);
}

TEST_F(DemoTest, BytesAbove249KeepThePreviousStateFor256Scans) {
  MakePlayable(0, 0);
  SetParam(0, 0, PCaveTime) = 255;
  for (int value = 250; value <= 255; ++value) {
    SCOPED_TRACE(value);
    StoreDemo(0, 0, {60, static_cast<uint8_t>(value), 0}, 2);  // right x 11, then the odd byte
    TraceHost play;
    play.g = &g;
    g.currentCave = 0;
    StartDemoPlayback(g, play);
    FramesUntilPlay(play);
    for (int i = 0; i < 400 && g.caveState == StatePlay; ++i) RunScans(play, 1);
    ASSERT_EQ(play.scans, 11 + 256 + 1);
    for (int scan = 1; scan <= 11 + 256; ++scan) ASSERT_EQ(play.inputs[static_cast<size_t>(scan - 1)].right, 1) << scan;
    EXPECT_EQ(play.inputs.back().right, 0);
  }
}

TEST_F(DemoTest, PlaybackSetsTheFlagsByState) {
  MakePlayable(0, 0);
  // states 0..8, one scan each
  StoreDemo(0, 0, {0, 50, 80, 100, 130, 150, 190, 200, 240, 0}, 9);
  TraceHost play;
  play.g = &g;
  StartDemoPlayback(g, play);
  FramesUntilPlay(play);
  g.input.fire = 1;
  RunScans(play, 9);
  ASSERT_EQ(play.inputs.size(), 9u);
  // State 0 leaves the fire flag as it was; states 1..4 clear it.
  const uint8_t want[9][5] = {
      // right, left, up, down, fire
      {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
      {1, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1},
  };
  for (int i = 0; i < 9; ++i) {
    const InputFlags& in = play.inputs[static_cast<size_t>(i)];
    EXPECT_EQ(in.right, want[i][0]) << i;
    EXPECT_EQ(in.left, want[i][1]) << i;
    EXPECT_EQ(in.up, want[i][2]) << i;
    EXPECT_EQ(in.down, want[i][3]) << i;
    EXPECT_EQ(in.fire, want[i][4]) << i;
  }
}

TEST_F(DemoTest, KeyboardIsIgnoredWhilePlaying) {
  MakePlayable(0, 0);
  StoreDemo(0, 0, {49, 49, 49}, 2);
  StartDemoPlayback(g, host);
  FramesUntilPlay(host);
  keys.reads = 0;
  RunScans(host, 2, Keys(true, false, false, false));
  EXPECT_EQ(keys.reads, 0);
  EXPECT_EQ(g.input.right, 0);
}

TEST_F(DemoTest, PlaysTheLevelItWasRecordedOn) {
  MakePlayable(3, 3);
  StoreDemo(3, 3, {49}, 0);
  g.currentCave = 3;
  g.currentLevel = 0;
  StartDemoPlayback(g, host);
  EXPECT_EQ(g.currentLevel, 3);
  EXPECT_TRUE(g.demo.playing);
  EXPECT_EQ(g.demo.pos, -1);
  EXPECT_EQ(g.demo.scanCount, -2);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
}

TEST_F(DemoTest, NoDemoAnywhereFallsBackToTheTitleMusic) {
  StartDemoPlayback(g, host);
  EXPECT_EQ(host.titleMusic, 1);
  EXPECT_FALSE(g.demo.playing);
  EXPECT_EQ(host.playingMode, 0);
}

TEST_F(DemoTest, PlaybackStartsAtTheNextCaveWithADemo) {
  StoreDemo(17, 2, {49}, 0);
  g.currentCave = 7;
  StartDemoPlayback(g, host);
  EXPECT_EQ(g.currentCave, 17);
  g.currentCave = 8;
  StartDemoPlayback(g, host);  // on through 19 and round to 17
  EXPECT_EQ(g.currentCave, 17);
}

TEST_F(DemoTest, PlayDemoCommand) {
  StoreDemo(2, 0, {49}, 0);
  g.currentCave = 0;
  PlayDemoCommand(g, host);
  EXPECT_TRUE(g.demo.cycle);
  EXPECT_EQ(g.currentCave, 2);
  // In the editor only the current cave's demo, and the run flag is left alone.
  g.demo = DemoVars{};
  host.testMode = true;
  g.currentCave = 0;
  PlayDemoCommand(g, host);
  EXPECT_FALSE(g.demo.playing);
  g.currentCave = 2;
  PlayDemoCommand(g, host);
  EXPECT_TRUE(g.demo.playing);
  EXPECT_FALSE(g.demo.cycle);
  // Not while recording.
  g.demo = DemoVars{};
  g.demo.recording = true;
  PlayDemoCommand(g, host);
  EXPECT_FALSE(g.demo.playing);
}

// Plays the demo run from the current cave, ending each demo at once, and
// returns the caves played in order.
std::vector<int> RunDemoCycle(EngineTest& t, Game& g, FakeHost& host, InputDevice& in) {
  std::vector<int> caves;
  PlayDemoCommand(g, host);
  for (int k = 0; k < 40 && host.mode == ShellMode::Playing && g.demo.playing; ++k) {
    caves.push_back(g.currentCave);
    EndDemoPlayback(g, host, PlayEnd::Length);
    for (int f = 0; f < 200 && g.caveState == StateDemoEndCurtain && host.mode == ShellMode::Playing; ++f)
      WholeGameFrame(g, host, in);
  }
  (void)t;
  return caves;
}

TEST_F(DemoTest, DemoRunStopsAtTheContinuePointCave) {
  // Only cave 5 has a demo, continue point at cave 0: one demo, then the title.
  StoreDemo(5, 0, {49}, 0);
  Record(RContinueCave) = 0;
  g.currentCave = 5;
  EXPECT_EQ(RunDemoCycle(*this, g, host, keys), std::vector<int>({5}));
  EXPECT_EQ(host.mode, ShellMode::Title);
  EXPECT_FALSE(g.demo.cycle);

  // A run that starts at the continue-point cave plays every demo once, in play order.
  StoreDemo(0, 0, {49}, 0);
  StoreDemo(16, 0, {49}, 0);
  StoreDemo(11, 0, {49}, 0);
  StoreDemo(19, 0, {49}, 0);
  g.currentCave = 0;
  host.mode = ShellMode::Title;
  EXPECT_EQ(RunDemoCycle(*this, g, host, keys), std::vector<int>({0, 16, 5, 11, 19}));
  EXPECT_EQ(host.mode, ShellMode::Title);

  // The only demo at the continue-point cave: played once.
  NewCaveSet(store.bytes);
  StoreDemo(7, 0, {49}, 0);
  Record(RContinueCave) = 7;
  g.currentCave = 3;
  host.mode = ShellMode::Title;
  EXPECT_EQ(RunDemoCycle(*this, g, host, keys), std::vector<int>({7}));
}

TEST_F(DemoTest, EndOfPlaybackOutsideTheRunPreparesANewGame) {
  StoreDemo(4, 0, {49}, 0);
  Record(RContinueCave) = 9;
  Record(RContinueLives) = 0;
  g.currentCave = 4;
  StartDemoPlayback(g, host);
  g.score = 700;
  EndDemoPlayback(g, host, PlayEnd::Exit);
  EXPECT_FALSE(g.demo.playing);
  EXPECT_EQ(g.currentCave, 9);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  EXPECT_EQ(g.curtainCount, 114);
  for (int f = 0; f < 114; ++f) Frames(1);
  EXPECT_EQ(host.mode, ShellMode::Title);
}

TEST_F(DemoTest, PlaybackEndsWithOneSecondLeft) {
  MakePlayable(0, 0);
  StoreDemo(0, 0, {49, 49, 49, 49, 49}, 4);
  SetParam(0, 0, PInBox) = 0;
  StartDemoPlayback(g, host);
  FramesUntilPlay(host);
  RunScans(host, 5);
  ASSERT_TRUE(g.delvinBorn);
  g.timeLeft = 2;
  ClockTick(g, host);
  EXPECT_TRUE(host.demoEnds.empty());
  ClockTick(g, host);
  ASSERT_EQ(host.demoEnds.size(), 1u);
  EXPECT_EQ(host.demoEnds[0], PlayEnd::Time);
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
}

TEST_F(DemoTest, NextDemoDuringPlayback) {
  StoreDemo(1, 0, {49}, 0);
  StoreDemo(6, 2, {49}, 0);
  MakePlayable(1, 0);
  g.currentCave = 1;
  StartDemoPlayback(g, host);
  FramesUntilPlay(host);
  SkipCave(g, host);
  EXPECT_EQ(g.currentCave, 6);
  EXPECT_EQ(g.currentLevel, 2);
  EXPECT_TRUE(g.demo.playing);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
}

}  // namespace
}  // namespace gravlin::test

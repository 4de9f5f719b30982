// The life of a cave and a game: set-up, curtains, birth, clock, time-out,
// bonus count, next cave, restart, game start, commands, scoring and sounds.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

// Runs whole caves through the frame functions with a set in which each cave can be played. Tests
// of the cave order take the InBox out of the caves that should be skipped.
class CaveFlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host.hasFile = true;
    for (int c = 0; c < CaveCount; ++c)
      for (int l = 0; l < LevelCount; ++l) MakePlayable(c, l);
  }
  // A playable cave needs an InBox. Caves from 16 up are 20 x 12, so their exit stands at (17,9),
  // inside the smaller grid.
  void MakePlayable(int c, int l) {
    SetCell(c, l, 2, 2, InBox);
    SetCell(c, l, c >= 16 ? 17 : 37, c >= 16 ? 9 : 19, ExitClosed);
  }
  void MakeUnplayable(int c, int l) { SetCell(c, l, 2, 2, Dirt); }
  // Starts cave c level l as a fresh game and runs to the end of the curtain.
  void StartAt(int c, int l) {
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on.
    g.currentCave = c;
    g.currentLevel = l;
    StartGame(g, host);
    ASSERT_TRUE(FramesUntilState(StatePlay));
  }
  void FramesUntilBorn() {
    // The limit of 2000 frames turns a birth that never comes into a failure instead of an endless
    // loop.
    for (int i = 0; i < 2000 && !g.delvinBorn; ++i) Frames(1);
    ASSERT_TRUE(g.delvinBorn);
  }
  uint8_t Cell(int x, int y) const { return g.grid[static_cast<size_t>(y * g.gridWidth + x)]; }
};

TEST_F(CaveFlowTest, SetUpLoadsTheCaveAndItsVariables) {
  const int c = 3, l = 2;
  SetParam(c, l, PCaveTime) = 77;
  SetParam(c, l, PDiamonds) = 12;
  SetParam(c, l, PValue) = 3;
  SetParam(c, l, PBonus) = 9;
  SetParam(c, l, PAmoebaSlow) = 40;
  SetParam(c, l, PExtraTime) = 90;
  SetParam(c, l, PBigIntermission) = 255;
  SetParam(c, l, TransformColumn(FallingBoulder)) = 7;
  SetCell(c, l, 30, 15, InBox);  // the last InBox gives Delvin's position
  SetCell(c, l, 5, 5, BoulderStationary);
  WriteSetRecordScore(store.bytes, RHighScore, 4321);
  // A recognisable filling, to show later that the set-up does not write the grid itself.
  g.grid.fill(Amoeba);
  g.currentCave = c;
  g.currentLevel = l;
  g.rng.Seed(12345);
  // Starts from the same state as the game's generator, to foretell the variants drawn by the
  // set-up.
  Random predict;
  predict.Seed(12345);
  SetUpCave(g, host);

  EXPECT_EQ(g.gridWidth, 40);
  EXPECT_EQ(g.gridHeight, 22);
  // The clock starts one above the stored 77, so that the first tick after the birth shows 77.
  EXPECT_EQ(g.timeLeft, 78);
  EXPECT_EQ(g.cave.diamondsNeeded, 12);
  EXPECT_EQ(g.cave.value, 3);
  EXPECT_EQ(g.cave.bonus, 9);
  // Extra time is stored with 100 added: 90 means ten seconds less.
  EXPECT_EQ(g.cave.extraTime, -10);
  EXPECT_EQ(g.cave.transform[FallingBoulder], 7);
  // The parameter makes this an intermission although the cave keeps its 40 x 22 size.
  EXPECT_TRUE(g.InIntermission());
  EXPECT_EQ(g.amoebaProbability, 40);
  EXPECT_EQ(g.highScore, 4321);
  EXPECT_EQ(g.delvinX, 30);
  EXPECT_EQ(g.delvinY, 15);
  EXPECT_EQ(g.startGrid[5 * 40 + 5], BoulderStationary);
  EXPECT_EQ(g.startGrid[0], SteelWall);
  EXPECT_EQ(g.grid[100], Amoeba);  // the curtain covers it; set-up leaves it
  // One draw of range 4 for each of the 40 x 22 = 880 cells, in cell order.
  for (int p = 0; p < 880; ++p) ASSERT_EQ(g.variant[static_cast<size_t>(p)], predict.Draw(4)) << p;
  // The generator is put back to 10 after the variants, so each cave starts from the same random
  // state whatever was drawn before.
  EXPECT_EQ(g.rng.state, 10u);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
  EXPECT_EQ(g.curtainCount, 80);
  EXPECT_EQ(g.nextCaveWait, 88);
  EXPECT_EQ(g.halfToggle, 1);
  EXPECT_EQ(g.subFrame, 0);
  EXPECT_TRUE(g.gameRunning);
  EXPECT_FALSE(g.delvinBorn);
  EXPECT_EQ(host.mode, ShellMode::Playing);
  EXPECT_EQ(host.playingMode, 1);
  EXPECT_EQ(host.musicStops, 1);
  EXPECT_EQ(FakeHost::Count(host.played, SoundCurtain), 1);
}

TEST_F(CaveFlowTest, CaveTimeBoundaries) {
  struct Case {
    uint8_t stored, start;
  };
  // The start is the stored time plus 1 but at most 255, so 254 and 255 both start at 255.
  for (Case t : {Case{255, 255}, Case{254, 255}, Case{0, 1}, Case{120, 121}}) {
    SetParam(0, 0, PCaveTime) = t.stored;
    g.currentCave = 0;
    g.currentLevel = 0;
    SetUpCave(g, host);
    EXPECT_EQ(g.timeLeft, t.start) << int(t.stored);
  }
  for (int stored : {100, 90, 200, 0}) {
    SetParam(0, 0, PExtraTime) = static_cast<uint8_t>(stored);
    SetUpCave(g, host);
    EXPECT_EQ(g.cave.extraTime, stored - 100);
  }
}

TEST_F(CaveFlowTest, SetUpResetsTheCaveState) {
  // Each field is first given a value that differs from its start value, so one the set-up forgot
  // would show.
  g.delvinBorn = g.pushFallFlag = g.dummyHit = true;
  g.faceRight = g.blinkFlag = g.tapFlag = true;
  g.delvinPose = DelvinPose::TappingAndBlinking;
  g.magicState = 2;
  g.diamondsCollected = 9;
  g.amoebaActive = g.amoebaEnclosed = g.amoebaFastDone = true;
  g.amoebaSoundOn = g.magicSoundOn = true;
  g.gameRunning = false;
  g.moveHint.fill(3);
  SetUpCave(g, host);
  EXPECT_FALSE(g.delvinBorn || g.pushFallFlag || g.dummyHit);
  EXPECT_FALSE(g.faceRight || g.blinkFlag || g.tapFlag);
  EXPECT_EQ(g.delvinPose, DelvinPose::Standing);
  EXPECT_EQ(g.magicState, 0);
  EXPECT_EQ(g.diamondsCollected, 0);
  EXPECT_FALSE(g.amoebaActive || g.amoebaEnclosed || g.amoebaFastDone);
  EXPECT_FALSE(g.amoebaSoundOn || g.magicSoundOn);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundAmoeba), 1);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundMagicWall), 1);
  EXPECT_TRUE(g.gameRunning);
  EXPECT_EQ(g.moveHint[0], 0);
  EXPECT_EQ(g.moveHint[879], 0);
  EXPECT_TRUE(Events().caveSetUp) << "the scroll stops and the flash ends";
}

// A frame reports what the rules did since the frame before, each once: a
// set-up by a command between frames comes with the next frame, a diamond
// taken with the frame after it.
TEST_F(CaveFlowTest, FramesReportTheScreenEventsOnce) {
  StartGame(g, host);
  // The set-up ran inside StartGame, before any frame, and its event waits for this first report.
  FrameReport r = Frame();
  EXPECT_TRUE(r.ran);
  EXPECT_TRUE(r.events.caveSetUp);
  EXPECT_FALSE(r.events.flashStarted || r.events.bannerStarted);
  r = Frame();
  EXPECT_TRUE(r.ran);
  EXPECT_FALSE(r.events.caveSetUp);
  ASSERT_TRUE(FramesUntilState(StatePlay));

  // One diamond now does two things: it completes the needed count, which starts the flash, and
  // takes the score past 500, which starts the banner.
  g.cave.diamondsNeeded = 1;
  g.score = 499;
  g.lives = 3;
  g.nextBonusLife = 500;
  TakeDiamond(g, host);
  r = Frame();
  EXPECT_TRUE(r.events.flashStarted);
  EXPECT_TRUE(r.events.bannerStarted);
  EXPECT_FALSE(r.events.caveSetUp);
  r = Frame();
  EXPECT_FALSE(r.events.flashStarted || r.events.bannerStarted || r.events.caveSetUp);

  // A flash raised before a set-up ends with it.
  g.diamondsCollected = 0;
  TakeDiamond(g, host);
  SetUpCave(g, host);
  r = Frame();
  EXPECT_TRUE(r.events.caveSetUp);
  EXPECT_FALSE(r.events.flashStarted);
}

// The frame is drawn between GameFrame and EndGameFrame: it shows the
// SubFrame and the state of the frame's rules; the time-out and the next
// SubFrame come after it.
TEST_F(CaveFlowTest, TheFrameIsShownBeforeItsTimeOutAndNextSubFrame) {
  StartAt(0, 0);
  // Time 0 is given before the frame. The state must still be play after GameFrame, and
  // EndGameFrame then saves SubFrame 3 before stepping to 4.
  g.subFrame = 3;
  g.timeLeft = 0;
  GameFrame(g, host, keys);
  EXPECT_EQ(g.subFrame, 3);
  EXPECT_EQ(g.caveState, StatePlay);
  EndGameFrame(g, host, keys);
  EXPECT_EQ(g.subFrame, 4);
  EXPECT_EQ(g.caveState, StateOutOfTime);
  EXPECT_EQ(g.savedSubFrame, 3);
  EXPECT_TRUE(GameTimerTick(g, host, keys).ran) << "in playing mode a tick runs a frame";
  host.mode = ShellMode::Title;
  const uint8_t sub = g.subFrame;
  EXPECT_FALSE(GameTimerTick(g, host, keys).ran);
  EXPECT_EQ(g.subFrame, sub);
}

TEST_F(CaveFlowTest, ContinuePointIsWrittenAndSaved) {
  g.currentCave = 6;
  g.currentLevel = 3;
  g.lives = 4;
  // The score is kept in three bytes, highest first, so this value lands as 01, 23 and 45 in
  // records 7 to 9.
  g.score = 0x012345;
  SetUpCave(g, host);
  EXPECT_EQ(Record(RContinueCave), 6);
  EXPECT_EQ(Record(RContinueLevel), 3);
  EXPECT_EQ(Record(RContinueLives), 4);
  EXPECT_EQ(Record(7), 0x01);
  EXPECT_EQ(Record(8), 0x23);
  EXPECT_EQ(Record(9), 0x45);
  ASSERT_EQ(host.writtenImages.size(), 1u);
  EXPECT_EQ(host.writtenImages[0][9623], 6);  // the record was in place before the write
}

TEST_F(CaveFlowTest, NoContinuePointWithoutFileInTestsOrDemos) {
  struct Case {
    bool name, test, recording, playing;
  };
  for (Case k : {Case{false, false, false, false}, Case{true, true, false, false}, Case{true, false, true, false},
                 Case{true, false, false, true}}) {
    // A new set in each case clears the records, so the zeros checked below cannot come from an
    // earlier case.
    NewCaveSet(store.bytes);
    host.writtenImages.clear();
    host.hasFile = k.name;
    host.testMode = k.test;
    g.demo.recording = k.recording;
    g.demo.playing = k.playing;
    g.currentCave = 5;
    g.lives = 3;
    SetUpCave(g, host);
    EXPECT_EQ(Record(RContinueCave), 0);
    EXPECT_EQ(Record(RContinueLives), 0);
    EXPECT_TRUE(host.writtenImages.empty());
  }
}

TEST_F(CaveFlowTest, TestPlaySetUp) {
  host.testMode = true;
  g.score = 900;
  g.lives = 5;
  g.nextBonusLife = 1000;
  // A test play starts with nothing carried over: no points, a single life and the first bonus
  // step.
  SetUpCave(g, host);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.lives, 1);
  EXPECT_EQ(g.nextBonusLife, 500);
}

// Every write the game makes on its own fails here: each is still tried
// with the set as it should be saved, the set in memory keeps it for the
// next write, and the game goes on as after a write that worked.
TEST_F(CaveFlowTest, WriteFailureIsIgnored) {
  host.writeSucceeds = false;
  StartAt(2, 1);
  ASSERT_EQ(host.writtenImages.size(), 1u);  // the continue point at the cave start
  EXPECT_EQ(host.writtenImages[0][CellIndex(RContinueCave, 0, 0, 23)], 2);
  EXPECT_EQ(Record(RContinueCave), 2);
  EXPECT_EQ(Record(RContinueLevel), 1);
  EXPECT_EQ(g.caveState, StatePlay);
  EXPECT_TRUE(host.lost.empty()) << "a lost continue point is not told";
  FramesUntilBorn();

  // With one life left the restart ends the game, and 1234 beats the lowest table entry of 100, so
  // a name is asked for.
  g.lives = 1;
  g.score = 1234;
  store.scores[9].score = 100;
  host.writtenImages.clear();
  RestartRequest(g, host);
  ASSERT_EQ(host.writtenImages.size(), 1u);  // the game over
  EXPECT_EQ(host.writtenImages[0][CellIndex(RContinueLives, 0, 0, 23)], 0);
  EXPECT_EQ(Record(RContinueLives), 0);
  EXPECT_EQ(g.caveState, StateGameOverCurtain);
  EXPECT_EQ(host.nameAsked, 1);
  // A lost table entry is reported to the player, unlike the continue point above.
  EXPECT_EQ(host.lost, std::vector<LostRecord>{LostRecord::HighScore});
}

TEST_F(CaveFlowTest, ClosingCurtain) {
  SetUpCave(g, host);
  // Dirt everywhere makes each covered cell visible.
  g.grid.fill(Dirt);
  for (int f = 1; f < 80; ++f) {
    const uint32_t before = g.rng.state;
    Random predict;
    predict.Seed(before);
    std::vector<size_t> covered;
    // Two draws in each of 22 rows make 44 per frame. A cell drawn twice simply stays covered, so
    // fewer cells may change.
    for (int i = 0; i < 22; ++i) {
      covered.push_back(40 * static_cast<size_t>(i) + predict.Draw(40));
      covered.push_back(40 * static_cast<size_t>(i) + predict.Draw(40));
    }
    Frames(1);
    ASSERT_EQ(g.caveState, StateClosingCurtain);
    EXPECT_EQ(g.curtainCount, 80 - f);
    EXPECT_EQ(DrawsBetween(before, g.rng.state), 44) << f;
    for (size_t q : covered) EXPECT_EQ(g.grid[q], Cover);
  }
  // Random draws need not hit every cell, so the 80th frame covers the rest. The log is emptied
  // first to count only the sounds of this change.
  host.ClearLog();
  Frames(1);
  EXPECT_EQ(g.caveState, StateOpeningCurtain);
  EXPECT_EQ(g.curtainCount, 80);
  EXPECT_TRUE(std::all_of(g.grid.begin(), g.grid.end(), [](uint8_t v) { return v == Cover; }));
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundCurtain), 1);
  EXPECT_EQ(FakeHost::Count(host.played, SoundCurtain), 1);
}

TEST_F(CaveFlowTest, OpeningCurtainRevealsTheCave) {
  SetUpCave(g, host);
  Frames(80);
  ASSERT_EQ(g.caveState, StateOpeningCurtain);
  for (int f = 1; f < 80; ++f) {
    const uint32_t before = g.rng.state;
    Frames(1);
    // Opening draws one cell per row, half as many as closing.
    EXPECT_EQ(DrawsBetween(before, g.rng.state), 22);
  }
  Frames(1);
  EXPECT_EQ(g.caveState, StatePlay);
  // Whatever the draws missed is filled in by the last frame, so the grid equals the start grid
  // exactly.
  for (int p = 0; p < 880; ++p) EXPECT_EQ(g.grid[static_cast<size_t>(p)], g.startGrid[static_cast<size_t>(p)]);
}

TEST_F(CaveFlowTest, IntermissionCurtainFillsTheRestWithSteel) {
  g.currentCave = 17;
  SetUpCave(g, host);
  EXPECT_EQ(g.gridWidth, 20);
  EXPECT_EQ(g.gridHeight, 12);
  Frames(80);
  for (int f = 1; f < 80; ++f) {
    const uint32_t before = g.rng.state;
    Random predict;
    predict.Seed(before);
    // The game still draws for 22 rows, though the cave has 12, with a range of 20. The check
    // itself cannot fail; the call moves the prediction along.
    for (int i = 0; i < 22; ++i) EXPECT_LT(predict.Draw(20), 20u);
    Frames(1);
    EXPECT_EQ(g.rng.state, predict.state);
  }
  Frames(1);
  ASSERT_EQ(g.caveState, StatePlay);
  EXPECT_EQ(g.grid[2 * 20 + 2], InBox);
  EXPECT_EQ(g.grid[9 * 20 + 17], ExitClosed);
  EXPECT_EQ(g.grid[5 * 20 + 5], Dirt);
  // Rows from 12 down lie outside the cave but inside the array, and are filled with steel.
  EXPECT_EQ(g.grid[12 * 20 + 3], SteelWall);
  EXPECT_EQ(g.grid[21 * 20 + 19], SteelWall);
}

TEST_F(CaveFlowTest, BirthTiming) {
  for (int delay : {0, 1, 5}) {
    SCOPED_TRACE(delay);
    SetParam(0, 0, PInBox) = static_cast<uint8_t>(delay);
    SetCell(0, 0, 20, 10, InBox);  // a second InBox shares the count
    StartAt(0, 0);
    host.ClearLog();
    // With a delay of 5, five scans leave both boxes closed and the sixth opens them. Had each box
    // counted on its own, the delay would run out too early.
    for (int scan = 1; scan <= delay; ++scan) {
      FramesUntilScan();
      EXPECT_EQ(Cell(2, 2), InBox) << scan;
      EXPECT_EQ(Cell(20, 10), InBox) << scan;
    }
    FramesUntilScan();
    EXPECT_EQ(Cell(2, 2), DelvinBirth);
    EXPECT_EQ(Cell(20, 10), DelvinBirth);
    FramesUntilScan();
    EXPECT_EQ(Cell(2, 2), DelvinBirth2);
    EXPECT_EQ(FakeHost::Count(host.played, SoundCrack), 1);  // the crack, with the frame's sounds
    FramesUntilScan();
    EXPECT_EQ(Cell(2, 2), DelvinBirth3);
    EXPECT_FALSE(g.delvinBorn);
    FramesUntilScan();
    EXPECT_EQ(Cell(2, 2), Delvin);
    EXPECT_TRUE(g.delvinBorn);
    EXPECT_TRUE(g.gameRunning);
    SetCell(0, 0, 20, 10, Dirt);
  }
}

TEST_F(CaveFlowTest, ClockRunsOnlyAfterTheBirthInPlay) {
  SetParam(0, 0, PCaveTime) = 30;
  g.currentCave = 0;
  StartGame(g, host);
  // Ticks come from outside the frames, so they also arrive during the curtain and the birth, and
  // must be ignored there.
  ClockTick(g, host);  // curtain
  EXPECT_EQ(g.timeLeft, 31);
  ASSERT_TRUE(FramesUntilState(StatePlay));
  ClockTick(g, host);  // birth still running
  EXPECT_EQ(g.timeLeft, 31);
  FramesUntilBorn();
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 30);  // the first tick after the birth shows the cave time
  PauseToggle(g, host);
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 30);
  PauseToggle(g, host);
  host.mode = ShellMode::Editor;
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 30);
  host.mode = ShellMode::Playing;
  // The tick from 12 to 11 is silent; the one from 11 to 10 is the first to sound.
  g.timeLeft = 12;
  host.ClearLog();
  ClockTick(g, host);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClockSecond), 0);
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 10);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClockSecond), 1);
}

TEST_F(CaveFlowTest, CaveTimeZeroRunsOutAtTheFirstTick) {
  SetParam(0, 0, PCaveTime) = 0;
  StartAt(0, 0);
  FramesUntilBorn();
  // A stored time of 0 still starts at 1, so the cave does not end before its first tick.
  EXPECT_EQ(g.timeLeft, 1);
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 0);
  Frames(1);
  EXPECT_EQ(g.caveState, StateOutOfTime);
  const uint8_t sub = g.savedSubFrame;
  Frames(5);
  EXPECT_FALSE(g.gameRunning);
  EXPECT_EQ(g.subFrame, static_cast<uint8_t>((sub + 1) & 7));  // frozen, then stepped once per frame
  ClockTick(g, host);
  EXPECT_EQ(g.timeLeft, 0);
}

TEST_F(CaveFlowTest, MagicWallTimeRunsOutOnTheClock) {
  StartAt(0, 0);
  FramesUntilBorn();
  // Ticks count only while the wall is active: the dormant one leaves 2, the next two bring it to
  // 1 and 0, and at 0 the wall expires.
  g.cave.magicTime = 2;
  ClockTick(g, host);
  EXPECT_EQ(g.cave.magicTime, 2);  // dormant: no count
  g.magicState = 1;
  ClockTick(g, host);
  EXPECT_EQ(g.magicState, 1);
  ClockTick(g, host);
  EXPECT_EQ(g.magicState, 2);
  EXPECT_EQ(g.cave.magicTime, 0);
}

TEST_F(CaveFlowTest, AmoebaTimeCountsOnlyOnceItGrows) {
  StartAt(0, 0);
  FramesUntilBorn();
  g.cave.amoebaTime = 2;
  g.cave.amoebaFast = 7;
  ClockTick(g, host);
  EXPECT_EQ(g.cave.amoebaTime, 2);
  g.amoebaActive = true;
  ClockTick(g, host);
  ClockTick(g, host);
  EXPECT_EQ(g.cave.amoebaTime, 0);
  // The tick that reaches 0 keeps the slow value; the fast one comes with the tick after it.
  EXPECT_EQ(g.amoebaProbability, g.cave.amoebaSlow);
  ClockTick(g, host);
  EXPECT_EQ(g.amoebaProbability, 7);
}

TEST_F(CaveFlowTest, AmoebaTimeZeroIsFastFromTheFirstTick) {
  SetParam(0, 0, PAmoebaTime) = 0;
  SetParam(0, 0, PAmoebaFast) = 3;
  StartAt(0, 0);
  // The birth is still running, so this tick changes nothing and the slow value of 32 stays.
  ClockTick(g, host);
  EXPECT_EQ(g.amoebaProbability, 32);
  FramesUntilBorn();
  ClockTick(g, host);
  EXPECT_EQ(g.amoebaProbability, 3);
}

TEST_F(CaveFlowTest, BonusCountAddsTheLevelPerSecond) {
  // Level 3 pays 4 points a second, one more than its number, so 100 seconds make 400.
  StartAt(0, 3);
  g.caveState = StateBonusCount;
  g.timeLeft = 100;
  g.score = 0;
  g.highScore = 0;
  g.savedSubFrame = 5;
  g.savedHalfToggle = 1;
  host.ClearLog();
  for (int f = 1; f <= 100; ++f) {
    Frames(1);
    EXPECT_EQ(g.score, 4 * f);
    EXPECT_EQ(g.timeLeft, 100 - f);
  }
  EXPECT_EQ(g.score, 400);
  // Played once, on the way down through 50.
  EXPECT_EQ(FakeHost::Count(host.played, SoundLowTimeExit), 1);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundExit), 1);
  EXPECT_EQ(g.highScore, 400);
  EXPECT_EQ(ReadSetRecordScore(store.bytes, RHighScore), 400);
  // Reaching 0 does not leave the state; one more frame finds the time used up and moves on.
  EXPECT_EQ(g.caveState, StateBonusCount);
  Frames(1);
  EXPECT_EQ(g.caveState, StateNextCaveWait);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundAmoeba), 1);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundMagicWall), 1);
}

TEST_F(CaveFlowTest, BonusCountGivesLivesWithoutBanner) {
  StartAt(0, 0);
  g.caveState = StateBonusCount;
  g.timeLeft = 3;
  // At level 0 one second pays one point, which reaches exactly 500; reaching the threshold is
  // enough.
  g.score = 499;
  g.lives = 2;
  g.nextBonusLife = 500;
  g.demo.playing = false;
  Frames(1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.nextBonusLife, 1000);
  EXPECT_FALSE(Events().bannerStarted);
  EXPECT_EQ(FakeHost::Count(host.played, SoundBonusLife), 1);
}

TEST_F(CaveFlowTest, FinishingAnIntermissionGivesALifeUpToNine) {
  for (int lives : {3, 9}) {
    StartAt(16, 0);
    g.caveState = StateBonusCount;
    // With no time left, the next frame ends the count, and that is when the life is given.
    g.timeLeft = 0;
    g.lives = static_cast<uint8_t>(lives);
    Frames(1);
    EXPECT_EQ(g.lives, std::min(lives + 1, 9));
  }
  // A big intermission counts too; an ordinary cave does not.
  SetParam(2, 0, PBigIntermission) = 255;
  StartAt(2, 0);
  g.caveState = StateBonusCount;
  g.timeLeft = 0;
  g.lives = 3;
  Frames(1);
  EXPECT_EQ(g.lives, 4);
  StartAt(1, 0);
  g.caveState = StateBonusCount;
  g.timeLeft = 0;
  g.lives = 3;
  Frames(1);
  EXPECT_EQ(g.lives, 3);
}

TEST_F(CaveFlowTest, NextCaveAfterTheWait) {
  StartAt(3, 1);
  // After cave 3 the play order has intermission 16 and then cave 4. Neither can be played, so 5
  // is next.
  MakeUnplayable(16, 1);
  MakeUnplayable(4, 1);
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 88;
  // A wait of 88 lasts through 87 frames and ends in the 88th.
  Frames(87);
  EXPECT_EQ(g.caveState, StateNextCaveWait);
  Frames(1);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
  EXPECT_EQ(g.currentCave, 5);
  EXPECT_EQ(g.currentLevel, 1);
  EXPECT_EQ(Record(RContinueCave), 5);
}

TEST_F(CaveFlowTest, AfterCave19Level4ComesCave0Level0) {
  StartAt(19, 4);
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 1;
  // After the last cave of the last level the order starts again from the beginning.
  Frames(1);
  EXPECT_EQ(g.currentCave, 0);
  EXPECT_EQ(g.currentLevel, 0);
}

TEST_F(CaveFlowTest, NoPlayableCaveStopsAtCave0Level0) {
  StartAt(7, 2);
  // Done after the start, which needs a playable cave. The search for the next cave must then end
  // although it finds none.
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l) MakeUnplayable(c, l);
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 1;
  Frames(1);
  EXPECT_EQ(g.currentCave, 0);
  EXPECT_EQ(g.currentLevel, 0);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
}

TEST_F(CaveFlowTest, TestPlayReturnsToTheEditorAfterTheWait) {
  StartAt(3, 0);
  host.testMode = true;
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 1;
  // A test play has no next cave: the same wait ends in the editor and the cave number stays.
  Frames(1);
  EXPECT_EQ(host.editorReturns, 1);
  EXPECT_EQ(host.mode, ShellMode::Editor);
  EXPECT_EQ(g.currentCave, 3);
}

TEST_F(CaveFlowTest, RestartOnlyInPlayOrOutOfTime) {
  // The seven states in which the command must do nothing; play and out of time are tested
  // elsewhere.
  for (uint8_t state : {StateClosingCurtain, StateOpeningCurtain, StatePaused, StateBonusCount, StateNextCaveWait,
                        StateGameOverCurtain, StateDemoEndCurtain}) {
    StartAt(0, 0);
    g.lives = 3;
    g.caveState = state;
    RestartRequest(g, host);
    EXPECT_EQ(g.lives, 3) << int(state);
    EXPECT_EQ(g.caveState, state);
  }
  StartAt(0, 0);
  host.mode = ShellMode::Title;
  g.lives = 3;
  RestartRequest(g, host);
  EXPECT_EQ(g.lives, 3);
}

// Escape by situation: a life and the same cave again, the wait for the
// next cave in an intermission, the title from a demo, the editor from a
// test play.
TEST_F(CaveFlowTest, RestartBySituation) {
  // Marks a result that the case does not check.
  constexpr int Any = -1;
  struct Case {
    const char* situation;
    int cave;
    uint8_t state;
    bool demo, test;
    int livesAfter;  // from 2
    ShellMode mode;
    int stateAfter;
    int clicks, loopStops, titleMusic, editorReturns;
  };
  const Case cases[] = {
      // The loops are stopped on the way out, and once more by a new set-up.
      {"play", 5, StatePlay, false, false, 1, ShellMode::Playing, StateClosingCurtain, 0, 2, 0, 0},
      {"out of time", 5, StateOutOfTime, false, false, 1, ShellMode::Playing, StateClosingCurtain, 0, 2, 0, 0},
      {"intermission", 17, StatePlay, false, false, 2, ShellMode::Playing, StateNextCaveWait, 0, 1, 0, 0},
      {"demo", 0, StatePlay, true, false, Any, ShellMode::Title, Any, 1, 1, 1, 0},
      {"test play", 0, StatePlay, false, true, Any, ShellMode::Editor, Any, 0, Any, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    StartAt(c.cave, 2);
    g.lives = 2;
    g.score = 300;
    g.caveState = c.state;
    g.demo.playing = c.demo;
    host.testMode = c.test;
    host.ClearLog();
    host.titleMusic = host.editorReturns = 0;
    RestartRequest(g, host);
    if (c.livesAfter != Any) {
      EXPECT_EQ(g.lives, c.livesAfter);
    }
    EXPECT_EQ(host.mode, c.mode);
    if (c.stateAfter != Any) {
      EXPECT_EQ(g.caveState, c.stateAfter);
    }
    EXPECT_EQ(FakeHost::Count(host.played, SoundClick), c.clicks);
    EXPECT_EQ(host.titleMusic, c.titleMusic);
    EXPECT_EQ(host.editorReturns, c.editorReturns);
    EXPECT_FALSE(g.demo.playing);
    if (c.loopStops != Any) {
      EXPECT_EQ(FakeHost::Count(host.stopped, SoundAmoeba), c.loopStops);
    }
    // A restart and the wait after an intermission both keep cave, level and score; the title and
    // the editor make no such promise here.
    if (c.mode == ShellMode::Playing) {
      EXPECT_EQ(g.currentCave, c.cave);
      EXPECT_EQ(g.currentLevel, 2);
      EXPECT_EQ(g.score, 300);
    }
    // Otherwise the next case would be set up as a test play.
    host.testMode = false;
  }
  // After an intermission's wait comes the next cave in the play order.
  StartAt(17, 0);
  // Leaving an intermission costs no life and shortens the wait to one frame; the cave after 17 is
  // 8.
  RestartRequest(g, host);
  EXPECT_EQ(g.nextCaveWait, 1);
  Frames(1);
  EXPECT_EQ(g.currentCave, 8);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
}

TEST_F(CaveFlowTest, LosingTheLastLifeEndsTheGame) {
  StartAt(2, 1);
  g.lives = 1;
  g.score = 1234;
  store.scores[9].score = 100;
  host.writtenImages.clear();
  host.ClearLog();
  RestartRequest(g, host);
  EXPECT_EQ(g.lives, 0);
  EXPECT_EQ(Record(RContinueLives), 0);
  // The name is asked with the final score, although the game's own score is back at 0 when the
  // call returns.
  EXPECT_EQ(host.askedScore, 1234);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.nextBonusLife, 500);
  EXPECT_EQ(g.curtainCount, 100);
  EXPECT_EQ(g.caveState, StateGameOverCurtain);
  EXPECT_EQ(FakeHost::Count(host.played, SoundCurtain), 1);
  EXPECT_EQ(host.nameAsked, 1);
  ASSERT_EQ(host.writtenImages.size(), 1u);
  EXPECT_EQ(host.writtenImages[0][CellIndex(RContinueLives, 0, 0, 23)], 0);

  // A score that does not qualify asks for no name; without a file nothing is written.
  StartAt(2, 1);
  g.lives = 1;
  g.score = 100;
  host.hasFile = false;
  host.writtenImages.clear();
  host.nameAsked = 0;
  RestartRequest(g, host);
  EXPECT_EQ(host.nameAsked, 0);
  EXPECT_TRUE(host.writtenImages.empty());
}

TEST_F(CaveFlowTest, GameOverCurtainReturnsToTheTitle) {
  StartAt(2, 1);
  Record(RContinueCave) = 2;
  g.lives = 1;
  RestartRequest(g, host);
  for (int f = 1; f < 100; ++f) {
    const uint32_t before = g.rng.state;
    Frames(1);
    // Four draws in each of 22 rows, twice as many as for the closing curtain of a cave.
    EXPECT_EQ(DrawsBetween(before, g.rng.state), 88);
  }
  EXPECT_EQ(host.mode, ShellMode::Playing);
  // The 100th frame covers what the draws missed and hands over to the title.
  Frames(1);
  EXPECT_EQ(host.mode, ShellMode::Title);
  EXPECT_EQ(host.titleMusic, 1);
  EXPECT_TRUE(std::all_of(g.grid.begin(), g.grid.end(), [](uint8_t v) { return v == Cover; }));
  EXPECT_EQ(g.currentCave, 2);
  EXPECT_EQ(g.lives, 0);
}

TEST_F(CaveFlowTest, StartGameFromTheContinuePointOrAfresh) {
  Record(RContinueCave) = 4;
  Record(RContinueLevel) = 1;
  Record(RContinueLives) = 5;
  WriteSetRecordScore(store.bytes, RContinueScore, 1700);
  PrepareNewGame(g);
  EXPECT_EQ(g.currentCave, 4);
  EXPECT_EQ(g.currentLevel, 1);
  EXPECT_EQ(g.lives, 5);
  EXPECT_EQ(g.score, 1700);
  // The next bonus life is due at the first multiple of 500 above the restored score: 2000 for
  // 1700.
  EXPECT_EQ(g.nextBonusLife, 2000);
  // Left on by intention: starting a game has to switch recording off.
  g.demo.recording = true;
  StartGame(g, host);
  EXPECT_EQ(g.lives, 5);
  EXPECT_EQ(g.score, 1700);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_EQ(g.caveState, StateClosingCurtain);

  // Another cave chosen: a fresh game.
  PrepareNewGame(g);
  // Lives and score belong to the continue point, so choosing a different cave drops them and
  // starts with three lives and no points.
  g.currentCave = 6;
  StartGame(g, host);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.nextBonusLife, 500);
}

TEST_F(CaveFlowTest, PrepareNewGameByContinuePoint) {
  struct Case {
    int cave, level, lives;
    int expectCave, expectLevel;
  };
  // A continue point on an intermission moves to the cave after it: 16 to 4, 17 to 8, 18 to 12,
  // and 19 to cave 0 of the next level. From level 4, a point without lives stays at level 4,
  // while one with lives goes back to 0.
  const Case cases[] = {
      {16, 2, 0, 4, 2}, {17, 0, 0, 8, 0}, {18, 3, 0, 12, 3}, {19, 2, 0, 0, 3}, {19, 4, 0, 0, 4},
      {7, 3, 0, 7, 3},  {16, 2, 2, 4, 2}, {19, 4, 2, 0, 0},  {19, 1, 2, 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.cave) + "/" + std::to_string(k.level) + " lives " + std::to_string(k.lives));
    Record(RContinueCave) = static_cast<uint8_t>(k.cave);
    Record(RContinueLevel) = static_cast<uint8_t>(k.level);
    Record(RContinueLives) = static_cast<uint8_t>(k.lives);
    WriteSetRecordScore(store.bytes, RContinueScore, 499);
    g.demo.playing = g.demo.cycle = true;
    PrepareNewGame(g);
    EXPECT_EQ(g.currentCave, k.expectCave);
    EXPECT_EQ(g.currentLevel, k.expectLevel);
    EXPECT_EQ(g.lives, k.lives);
    // The score counts only with lives left. 499 is just below the first step, so the threshold
    // stays 500.
    EXPECT_EQ(g.score, k.lives ? 499 : 0);
    EXPECT_EQ(g.nextBonusLife, 500);
    EXPECT_FALSE(g.demo.playing || g.demo.cycle);
  }
  // With lives the continue point skips unplayable caves after an intermission.
  MakeUnplayable(4, 2);
  Record(RContinueCave) = 16;
  Record(RContinueLevel) = 2;
  Record(RContinueLives) = 1;
  PrepareNewGame(g);
  // From 16 the next cave would be 4; as that cannot be played, the search goes on to 5.
  EXPECT_EQ(g.currentCave, 5);
}

TEST_F(CaveFlowTest, PauseFreezesAndResumes) {
  StartAt(0, 0);
  Frames(3);
  const uint8_t sub = g.subFrame, half = g.halfToggle;
  host.ClearLog();
  PauseToggle(g, host);
  EXPECT_EQ(g.caveState, StatePaused);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClick), 1);
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundAmoeba), 1);
  // Twenty frames of play would hold at least two scans, so an unchanged grid and scan count show
  // that the rules stood still.
  const auto grid = g.grid;
  const int scans = host.scans;
  Frames(20);
  EXPECT_EQ(g.grid, grid);
  EXPECT_EQ(host.scans, scans);
  PauseToggle(g, host);
  EXPECT_EQ(g.caveState, StatePlay);
  // Resuming goes on in the same part of the frame cycle, so a pause cannot shift the scans.
  EXPECT_EQ(g.subFrame, sub);
  EXPECT_EQ(g.halfToggle, half);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClick), 2);
  // Not in other states.
  g.caveState = StateBonusCount;
  PauseToggle(g, host);
  EXPECT_EQ(g.caveState, StateBonusCount);
}

TEST_F(CaveFlowTest, SkipCave) {
  StartAt(0, 0);
  g.score = 800;
  g.lives = 1;
  host.ClearLog();
  SkipCave(g, host);
  EXPECT_EQ(g.caveState, StateNextCaveWait);
  EXPECT_EQ(g.nextCaveWait, 1);
  // Skipping costs the points and starts lives and bonus steps afresh, so no score is carried past
  // a cave that was not finished.
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.nextBonusLife, 500);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClick), 1);
  Frames(1);
  EXPECT_EQ(g.currentCave, 1);
  // Refused in a test play, while recording and outside play.
  for (int k = 0; k < 3; ++k) {
    StartAt(0, 0);
    g.score = 800;
    if (k == 0) host.testMode = true;
    if (k == 1) g.demo.recording = true;
    if (k == 2) g.caveState = StatePaused;
    SkipCave(g, host);
    EXPECT_EQ(g.score, 800) << k;
    // These flags outlast StartAt's cave and would refuse the next case for the wrong reason; the
    // paused state needs no reset because StartAt sets it.
    host.testMode = g.demo.recording = false;
  }
}

TEST_F(CaveFlowTest, RetestCave) {
  StartAt(4, 0);
  RetestCave(g, host);
  EXPECT_EQ(g.caveState, StatePlay);  // only in a test play
  host.testMode = true;
  host.ClearLog();
  RetestCave(g, host);
  EXPECT_EQ(g.caveState, StateClosingCurtain);
  EXPECT_EQ(FakeHost::Count(host.played, SoundClick), 1);
  EXPECT_EQ(g.lives, 1);
  ASSERT_TRUE(FramesUntilState(StatePlay));
  // Still a test play, so only the running demo can make the command refuse.
  g.demo.playing = true;
  RetestCave(g, host);
  EXPECT_EQ(g.caveState, StatePlay);
}

TEST_F(CaveFlowTest, BonusLivesFromDiamonds) {
  StartAt(0, 0);
  g.cave.value = 200;
  g.cave.diamondsNeeded = 50;
  g.score = 0;
  g.lives = 8;
  g.nextBonusLife = 500;
  // The score goes 200, 400, 600; the third diamond passes 500, giving the ninth life and moving
  // the threshold to 1000.
  for (int i = 0; i < 3; ++i) TakeDiamond(g, host);
  EXPECT_EQ(g.score, 600);
  EXPECT_EQ(g.lives, 9);
  EXPECT_EQ(g.nextBonusLife, 1000);
  EXPECT_TRUE(Events().bannerStarted);
  for (int i = 0; i < 3; ++i) TakeDiamond(g, host);
  EXPECT_EQ(g.lives, 9);  // no more than nine, the threshold moves all the same
  EXPECT_EQ(g.nextBonusLife, 1500);
  // One life per step even when a diamond jumps past two thresholds.
  g.cave.value = 255;
  g.cave.bonus = 255;
  g.lives = 2;
  g.score = 0;
  g.nextBonusLife = 500;
  // This diamond is worth nothing and only triggers the rule, which finds 1400 points against a
  // threshold of 500, gives one life and stops at 1000 although that is passed too.
  g.cave.value = 0;
  g.score = 1400;
  TakeDiamond(g, host);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.nextBonusLife, 1000);
}

TEST_F(CaveFlowTest, NoBonusLifeOrHighScoreDuringDemos) {
  for (int k = 0; k < 2; ++k) {
    StartAt(0, 0);
    g.demo.recording = k == 0;
    g.demo.playing = k == 1;
    g.cave.value = 100;
    g.score = 450;
    g.highScore = 460;
    g.lives = 2;
    g.nextBonusLife = 500;
    TakeDiamond(g, host);
    // The points are still added; 550 passes both the threshold of 500 and the best score of 460,
    // and neither may move.
    EXPECT_EQ(g.score, 550);
    EXPECT_EQ(g.lives, 2);
    EXPECT_EQ(g.nextBonusLife, 500);
    EXPECT_EQ(g.highScore, 460);
    g.demo.recording = g.demo.playing = false;
  }
}

TEST_F(CaveFlowTest, NewHighScoreGoesToTheRecord) {
  StartAt(0, 0);
  g.cave.value = 10;
  g.score = 95;
  g.highScore = 100;
  TakeDiamond(g, host);
  // The new best of 105 has to reach the set's record as well as the game's own copy.
  EXPECT_EQ(g.highScore, 105);
  EXPECT_EQ(ReadSetRecordScore(store.bytes, RHighScore), 105);
}

TEST_F(CaveFlowTest, FrameSoundsAndTheirDraws) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*raise)(FrameSounds&);
    std::vector<int> effects;  // any one of them
    int draws;
  };
  const Case cases[] = {
      {[](FrameSounds& s) { s.fall = 1; }, {0, 1, 2}, 1},
      {[](FrameSounds& s) { s.fall = 2; }, {3}, 0},
      {[](FrameSounds& s) { s.fall = 3; }, {4}, 0},
      {[](FrameSounds& s) { s.move = 1; }, {5, 6}, 1},
      {[](FrameSounds& s) { s.move = 2; }, {7}, 0},
      {[](FrameSounds& s) { s.move = 3; }, {8}, 0},
      {[](FrameSounds& s) { s.move = 4; }, {9}, 0},
      {[](FrameSounds& s) { s.move = 5; }, {24}, 0},
      {[](FrameSounds& s) { s.move = 6; }, {25}, 0},
      {[](FrameSounds& s) { s.move = 7; }, {26}, 0},
      {[](FrameSounds& s) { s.explosion = 1; }, {11, 12}, 1},
      {[](FrameSounds& s) { s.grow = 1; }, {14}, 0},
      {[](FrameSounds& s) { s.grow = 2; }, {22}, 0},
      {[](FrameSounds& s) { s.delvinDied = 1; }, {10}, 0},
      {[](FrameSounds& s) { s.crack = 1; }, {15}, 0},
      {[](FrameSounds& s) { s.exit = 1; }, {19}, 0},
      {[](FrameSounds& s) { s.lowTimeExit = 1; }, {18}, 0},
      {[](FrameSounds& s) { s.wall = 1; }, {9}, 0},
      {[](FrameSounds& s) { s.acidWall = 1; }, {27}, 0},
      {[](FrameSounds& s) { s.acidWall = 2; }, {28}, 0},
  };
  // Flags raised in a paused frame: the frame plays them when SubFrame becomes 1.
  for (const Case& c : cases) {
    StartAt(0, 0);
    g.caveState = StatePaused;
    g.savedSubFrame = 0;
    g.timeLeft = 50;
    host.ClearLog();
    const uint32_t before = g.rng.state;
    // Raise the flag as a rule of this frame would: after the frame's rules,
    // before the frame ends.
    GameFrame(g, host, keys);
    c.raise(g.sounds);
    EndGameFrame(g, host, keys);
    // Exactly one sound per flag, even where several effects are possible.
    ASSERT_EQ(host.played.size(), 1u);
    EXPECT_NE(std::find(c.effects.begin(), c.effects.end(), host.played[0]), c.effects.end()) << host.played[0];
    // Only a choice between effects draws. A draw too many would shift the random sequence that
    // demos depend on.
    EXPECT_EQ(DrawsBetween(before, g.rng.state), c.draws);
  }
}

TEST_F(CaveFlowTest, SoundsArePlayedOnlyOnTheFrameWhereSubFrameBecomesOne) {
  StartAt(0, 0);
  g.caveState = StatePaused;
  for (int sub = 0; sub < 8; ++sub) {
    // In a paused frame SubFrame is taken from the saved value, so each of the eight positions can
    // be tried without running a scan.
    g.savedSubFrame = static_cast<uint8_t>(sub);
    host.played.clear();
    const uint32_t before = g.rng.state;
    GameFrame(g, host, keys);
    g.sounds.explosion = 1;
    EndGameFrame(g, host, keys);
    // From 0 the frame steps to 1 and plays the flag; the other seven positions neither play nor
    // draw.
    EXPECT_EQ(host.played.size(), sub == 0 ? 1u : 0u) << sub;
    EXPECT_EQ(DrawsBetween(before, g.rng.state), sub == 0 ? 1 : 0);
  }
}

TEST_F(CaveFlowTest, ScanRunsEveryEighthFrameAndFlipsHalfToggle) {
  StartAt(0, 0);
  const int scans = host.scans;
  const uint8_t half = g.halfToggle;
  Frames(8);
  EXPECT_EQ(host.scans, scans + 1);
  EXPECT_NE(g.halfToggle, half);
  // Two more scans in 16 frames, three in all.
  Frames(16);
  EXPECT_EQ(host.scans, scans + 3);
}

TEST_F(CaveFlowTest, WholeGameThroughTheExit) {
  // Delvin is born at (2,2), walks right along row 2 taking the diamonds and
  // leaves by the exit at (6,2).
  for (int x = 3; x <= 5; ++x) SetCell(0, 0, x, 2, DiamondStationary);
  // The usual exit is removed so that the one at (6,2) is the only way out.
  SetCell(0, 0, 37, 19, Dirt);
  SetCell(0, 0, 6, 2, ExitClosed);
  SetParam(0, 0, PDiamonds) = 3;
  SetParam(0, 0, PInBox) = 0;
  SetParam(0, 0, PCaveTime) = 60;
  StartAt(0, 0);
  FramesUntilBorn();
  keys.keys = Keys(true, false, false, false);
  // The limit of 200 frames keeps a Delvin who gets stuck from hanging the test.
  for (int i = 0; i < 200 && g.caveState == StatePlay; ++i) Frames(1);
  keys.Release();
  EXPECT_EQ(g.caveState, StateBonusCount);
  EXPECT_EQ(g.diamondsCollected, 3);
  EXPECT_EQ(g.score, 15);
  EXPECT_TRUE(FramesUntilState(StateNextCaveWait));
  // The stored 60 seconds start as 61, and no clock tick is made here, so level 0 pays 61 points
  // on top of three diamonds at 5 each.
  EXPECT_EQ(g.score, 15 + 61);
  EXPECT_TRUE(FramesUntilState(StateClosingCurtain));
  EXPECT_EQ(g.currentCave, 1);
}

}  // namespace
}  // namespace gravlin::test

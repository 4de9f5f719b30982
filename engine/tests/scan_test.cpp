// The pass itself: order, input polls, Scanned codes, codes without a rule,
// explosion stages, the per-scan flags and what follows the pass.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

class ScanTest : public EngineTest {};

TEST_F(ScanTest, PollsTheKeyboardOncePerRow) {
  Arena(40, 22);
  Step();
  EXPECT_EQ(keys.reads, 22);
  Arena(20, 12);
  keys.reads = 0;
  Step();
  EXPECT_EQ(keys.reads, 12);
}

TEST_F(ScanTest, RowsTopToBottomLeftToRight) {
  // A key pressed only while row 5 is polled reaches Delvin in row 8, and not
  // one in row 3. The flags stay set: polling never clears them.
  class RowKeys : public InputDevice {
   public:
    // Counts the reads. As the keyboard is polled once per row, the read made at row == 5 belongs
    // to row 5.
    int row = 0;
    KeyState Read() override { return row++ == 5 ? Keys(true, false, false, false) : KeyState{}; }
  } rowKeys;
  Arena();
  // Two Delvins in one cave, one scanned before the key is read and one after it, show both sides
  // in a single scan.
  At(5, 3) = Delvin;
  At(5, 8) = Delvin;
  Scan(g, host, rowKeys);
  EXPECT_EQ(At(5, 3), Delvin);
  EXPECT_EQ(At(6, 8), Delvin);
  EXPECT_EQ(g.input.right, 1);
}

TEST_F(ScanTest, ScannedCodesTurnPlainAndDoNothingElse) {
  // The Scanned code first, then the plain code it must turn into.
  const uint8_t pairs[][2] = {
      {9, 8},     {10, 14},   {11, 15},   {16, 18},   {17, 21},   {23, 22},  {25, 24},  {27, 26},
      {29, 28},   {31, 30},   {33, 34},   {39, 40},   {45, 44},   {55, 56},  {59, 58},  {63, 62},
      {65, 66},   {69, 68},   {71, 70},   {73, 72},   {74, 75},   {76, 77},  {90, 94},  {91, 95},
      {96, 98},   {97, 101},  {103, 102}, {105, 106}, {113, 114},
  };
  for (const auto& pr : pairs) {
    SCOPED_TRACE(int(pr[0]));
    Arena();
    At(10, 10) = pr[0];
    const uint32_t before = g.rng.state;
    // The whole grid is compared, with only this one cell allowed to differ, so a change to a
    // neighbour or a move would show as well.
    auto expected = g.grid;
    expected[static_cast<size_t>(P(10, 10))] = pr[1];
    Step();
    EXPECT_EQ(g.grid, expected);
    EXPECT_EQ(g.rng.state, before);
  }
}

TEST_F(ScanTest, CodesWithoutARuleStayAsTheyAre) {
  std::vector<int> codes = {0, 1, 2, 5, 6, 7, 46, 47, 48, 54, 57, 60, 61, 67, 104, 111};
  for (int c = 81; c <= 89; ++c) codes.push_back(c);
  for (int c = 117; c <= 255; ++c) codes.push_back(c);
  for (int code : codes) {
    SCOPED_TRACE(code);
    Arena();
    At(10, 10) = static_cast<uint8_t>(code);
    const uint32_t before = g.rng.state;
    Step();
    EXPECT_EQ(At(10, 10), code);
    // The four neighbours stay empty: the code neither moves nor spreads.
    EXPECT_EQ(At(9, 10), Space);
    EXPECT_EQ(At(11, 10), Space);
    EXPECT_EQ(At(10, 9), Space);
    EXPECT_EQ(At(10, 11), Space);
    EXPECT_EQ(g.rng.state, before);
  }
}

TEST_F(ScanTest, ExplosionStagesRunToTheirResults) {
  struct Chain {
    std::vector<uint8_t> stages;
    // The entry of the cave's transform table that gives the code left behind after the last
    // stage.
    Transform result;
  };
  const Chain chains[] = {
      {{34, 35, 36, 37}, RegularExplosion},
      {{40, 41, 42, 43}, ButterflyExplosion},
      {{77, 78, 79, 80}, SolidBombExplosion},
      {{114, 115, 116}, BombExplosion},
  };
  for (const Chain& ch : chains) {
    Arena();
    g.cave.transform[static_cast<size_t>(ch.result)] = 30;  // amoeba, to see which transform is used
    At(10, 10) = ch.stages[0];
    // One stage per scan: 34 reaches 37 after three scans, and the fourth puts the result in
    // place.
    for (size_t i = 1; i < ch.stages.size(); ++i) {
      Step();
      EXPECT_EQ(At(10, 10), ch.stages[i]);
    }
    Step();
    EXPECT_EQ(At(10, 10), Amoeba) << int(ch.stages[0]);
  }
}

TEST_F(ScanTest, ExitOpensWhenEnoughDiamondsAreTaken) {
  Arena();
  At(10, 10) = ExitClosed;
  g.cave.diamondsNeeded = 3;
  g.diamondsCollected = 2;
  Step();
  EXPECT_EQ(At(10, 10), ExitClosed);
  // Reaching the number is enough: 2 of 3 keeps the exit closed, 3 of 3 opens it.
  g.diamondsCollected = 3;
  Step();
  EXPECT_EQ(At(10, 10), ExitOpen);
  Arena();
  At(10, 10) = ExitClosed;
  // With none needed the condition holds from the start, so the first scan opens the exit.
  g.cave.diamondsNeeded = 0;
  Step();
  EXPECT_EQ(At(10, 10), ExitOpen);
}

TEST_F(ScanTest, TakenClockBecomesDirt) {
  Arena();
  At(10, 10) = ClockTaken;
  Step();
  EXPECT_EQ(At(10, 10), Dirt);
}

TEST_F(ScanTest, MoveHintsAreClearedBeforeEachScan) {
  Arena();
  // Stale hints throughout the array, so any cell the scan fails to clear would show a 9.
  g.moveHint.fill(9);
  At(10, 10) = BoulderStationary;
  Step();
  // The boulder started to fall in this scan; the hint belongs to the cell it moved into, not the
  // one it left.
  EXPECT_EQ(HintAt(10, 11), 1);
  EXPECT_EQ(HintAt(10, 10), 0);
  EXPECT_EQ(HintAt(20, 20), 0);
  // The last cell of a 40 x 22 cave: 40 * 22 - 1.
  EXPECT_EQ(g.moveHint[879], 0);
}

TEST_F(ScanTest, WithoutDelvinInBoxOrBirthTheGameStopsRunning) {
  Arena();
  Step();
  EXPECT_FALSE(g.gameRunning);
  for (uint8_t code : {Delvin, DelvinWithBomb, InBox, DelvinBirth, DelvinBirth2, DelvinBirth3}) {
    SCOPED_TRACE(int(code));
    Arena();
    At(10, 10) = code;
    Step();
    EXPECT_TRUE(g.gameRunning);
    EXPECT_TRUE(g.delvinSeen);
  }
  // Delvin in the exit is gone.
  Arena();
  At(10, 10) = DelvinInExit;
  Step();
  EXPECT_FALSE(g.gameRunning);
}

TEST_F(ScanTest, PerScanFlagsAreResetEachScan) {
  Arena();
  At(10, 10) = DelvinWithBomb;
  At(20, 10) = Amoeba;
  Step();
  EXPECT_TRUE(g.delvinHasBomb);
  EXPECT_TRUE(g.amoebaRoom);
  EXPECT_GE(g.amoebaCount, 1u);
  At(10, 10) = Delvin;
  // The amoeba may have grown in the first scan, so the whole grid is searched, for the Scanned
  // code too; a single cell left over would be counted again.
  for (int p = 0; p < g.cellCount(); ++p)
    if (g.grid[static_cast<size_t>(p)] == Amoeba || g.grid[static_cast<size_t>(p)] == AmoebaScanned)
      g.grid[static_cast<size_t>(p)] = Space;
  Step();
  EXPECT_FALSE(g.delvinHasBomb);
  EXPECT_FALSE(g.amoebaRoom);
  EXPECT_EQ(g.amoebaCount, 0u);
  // The first scan counted at least one, so a 0 here shows that this field has been renewed by the
  // second scan as well.
  EXPECT_EQ(g.amoebaCountPrev, 0u);
}

TEST_F(ScanTest, StackedFallingBouldersOpenAGap) {
  Arena();
  At(10, 3) = BoulderFalling;
  At(10, 4) = BoulderFalling;
  Step();
  // The upper boulder is scanned first, while the cell below it is still taken. The lower one then
  // moves on, which leaves a gap of one cell that stays the same as both fall.
  EXPECT_EQ(At(10, 3), BoulderFalling);  // waited on the one below
  EXPECT_EQ(At(10, 4), Space);
  EXPECT_EQ(At(10, 5), BoulderFalling);
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(At(10, 4 + i), BoulderFalling);
    EXPECT_EQ(At(10, 5 + i), Space);
    EXPECT_EQ(At(10, 6 + i), BoulderFalling);
  }
}

TEST_F(ScanTest, ObjectsMovingDownOrRightActOncePerScan) {
  Arena();
  At(10, 2) = BoulderFalling;
  At(3, 10) = FireflyRight;
  At(3, 9) = Wall;  // keeps the firefly going right
  for (int x = 3; x < 30; ++x) At(x, 9) = Wall;
  Step();
  // The boulder moves into a row still to be scanned and the firefly into the next cell of its
  // row. One cell per scan shows that neither acts again when the scan reaches its new place.
  EXPECT_EQ(At(10, 3), BoulderFalling);
  EXPECT_EQ(At(4, 10), FireflyRight);
  Step();
  EXPECT_EQ(At(10, 4), BoulderFalling);
  EXPECT_EQ(At(5, 10), FireflyRight);
}

}  // namespace
}  // namespace gravlin::test

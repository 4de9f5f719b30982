// The random source, the addressing of the cave set, the play order and the
// playability test, and the wrap of cell numbers.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

// Expected values here are fixed numbers, so a change to the random formula, the byte layout of a
// cave set or the order of the scan shows up as a failed comparison. Most tests need no running
// game: they build a Random or a CaveSet locally, call free functions on it and check the returned
// value or the exact byte touched. Only the wrap tests run the engine, using the fixture to lay
// out a grid, take one Step and inspect the cells. The byte positions matter because records,
// demos and high scores share one array with the cave cells.
TEST(RandomTest, SequenceFromSeedTen) {
  Random r;  // 10 at start-up
  // The numbers fit state = state * 134775813 + 1 modulo 2^32, with the result being the high 32
  // bits of state * n. From 10 the state becomes 1347758131, and 1347758131 * 100 / 2^32 is 31.38,
  // giving 31.
  EXPECT_EQ(r.Draw(100), 31u);
  EXPECT_EQ(r.state, 1347758131u);
  EXPECT_EQ(r.Draw(100), 32u);
  EXPECT_EQ(r.Draw(100), 27u);
  EXPECT_EQ(r.Draw(7), 6u);
  EXPECT_EQ(r.Draw(1000), 260u);
  EXPECT_EQ(r.state, 1117777183u);
}

TEST(RandomTest, RangeZeroGivesZeroButAdvances) {
  Random r;
  r.Seed(10);
  EXPECT_EQ(r.Draw(0), 0u);
  EXPECT_EQ(r.state, 1347758131u);
}

TEST(RandomTest, FullRangeAndStaysBelowN) {
  Random r;
  r.Seed(1117777183u);
  r.Draw(0);  // state 609983900
  // The state moves on to 3220079629; multiplying by 2^32 - 1 and keeping the high 32 bits gives
  // one less. This needs a 64-bit product.
  EXPECT_EQ(r.Draw(0xFFFFFFFFu), 3220079628u);
  for (uint32_t n : {1u, 2u, 3u, 4u, 40u, 128u, 1020u}) {
    for (int i = 0; i < 500; ++i) EXPECT_LT(r.Draw(n), n);
  }
}

TEST(RandomTest, ProbabilityParameters) {
  Random r;
  r.Seed(77);
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(r.Chance(0));
    EXPECT_TRUE(r.Chance(1));
  }
  int hits = 0;
  for (int i = 0; i < 32000; ++i) hits += r.Chance(32) ? 1 : 0;
  // One hit in 32 makes 1000 expected hits; the bounds allow 200 either way, and the fixed seed
  // makes the count repeatable.
  EXPECT_GT(hits, 800);
  EXPECT_LT(hits, 1200);
}

// The arguments are column, cave, level and row, weighted 2400, 120, 24 and 1. Neighbouring
// columns therefore lie 2400 bytes apart, while the 24 rows of one column are contiguous.
TEST(CaveSetAddressing, CellIndexAndRecordOffsets) {
  EXPECT_EQ(CellIndex(0, 0, 0, 0), 0u);
  EXPECT_EQ(CellIndex(1, 0, 0, 1), 2401u);
  EXPECT_EQ(CellIndex(39, 19, 4, 23), 39u * 2400 + 19 * 120 + 4 * 24 + 23);
  EXPECT_EQ(CellIndex(1, 0, 0, 23), 2423u);  // high byte of the best score
  EXPECT_EQ(CellIndex(4, 0, 0, 23), 9623u);  // continue-point cave
  CaveSet set{};
  // The score is split over row 23 of columns 1 to 3, high byte first: 15 * 65536 + 66 * 256 + 64
  // = 1000000.
  WriteSetRecordScore(set, RHighScore, 1000000);
  EXPECT_EQ(set[2423], 15);
  EXPECT_EQ(set[4823], 66);
  EXPECT_EQ(set[7223], 64);
  EXPECT_EQ(ReadSetRecordScore(set, RHighScore), 1000000);
  // Three bytes hold the score, so 2^24 + 5 loses its top bit and reads back as 5.
  WriteSetRecordScore(set, RContinueScore, 16777216 + 5);
  EXPECT_EQ(ReadSetRecordScore(set, RContinueScore), 5);
}

TEST(CaveSetAddressing, DemoSlotBytes) {
  // Input byte 400 of cave 7: column 20, row 0 of cave 17, level 2.
  EXPECT_EQ(DemoInputOffset(7, 400), CellIndex(20, 17, 2, 0));
  // Slot n lies in cave 16 + n / 5, level n % 5. Its first 400 bytes fill rows 12 to 21, 40 to a
  // row, so byte 399 lands in column 39 of row 21.
  EXPECT_EQ(DemoInputOffset(7, 0), CellIndex(0, 17, 2, 12));
  EXPECT_EQ(DemoInputOffset(7, 399), CellIndex(39, 17, 2, 21));
  // Bytes from 400 on use columns 20 to 39, 20 to a row from row 0: 599 - 400 = 199, which is row
  // 9, column 39.
  EXPECT_EQ(DemoInputOffset(0, 599), CellIndex(39, 16, 0, 9));
  EXPECT_EQ(DemoInputOffset(19, 420), CellIndex(20, 19, 4, 1));
  CaveSet set{};
  DemoSlot slot{&set, 12};
  slot.Flag() = 255;
  slot.Level() = 3;
  slot.SetAmoebaSwitch(0x1234);
  // Two-byte values are stored high byte first: 599 = 2 * 256 + 87.
  slot.SetLength(599);
  slot.SetMagicExpiry(65535);
  EXPECT_EQ(set[CellIndex(22, 18, 2, 22)], 255);
  EXPECT_EQ(set[CellIndex(23, 18, 2, 22)], 3);
  EXPECT_EQ(set[CellIndex(24, 18, 2, 22)], 0x12);
  EXPECT_EQ(set[CellIndex(25, 18, 2, 22)], 0x34);
  EXPECT_EQ(set[CellIndex(26, 18, 2, 22)], 2);
  EXPECT_EQ(set[CellIndex(27, 18, 2, 22)], 87);
  EXPECT_EQ(set[CellIndex(28, 18, 2, 22)], 255);
  EXPECT_TRUE(DemoStored(set, 12));
  EXPECT_FALSE(DemoStored(set, 13));
  EXPECT_TRUE(AnyDemoStored(set));
}

TEST(CaveSetAddressing, CellsOfTheCaveAndTheHighScoreBlocks) {
  struct Case {
    int cave, x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, 0, true},    {15, 39, 21, true},  {15, 40, 0, false},  {0, 0, 22, false},
                        {0, -1, 5, false},  {16, 19, 11, true},  {16, 20, 11, false}, {19, 19, 12, false},
                        {19, 0, -1, false}, {17, 39, 21, false}};
  for (const Case& c : cases) EXPECT_EQ(CellInCave(c.cave, c.x, c.y), c.inside) << c.cave << ": " << c.x << "," << c.y;
  // High-score entries 1..10 follow the demo blocks: entry 1 in cave 16
  // level 1, entry 10 in cave 18 level 0, outside the intermissions' area.
  EXPECT_EQ(HighScoreOffset(1, 20, 11), CellIndex(20, 16, 1, 11));
  // Entry n maps to cave 16 + n / 5, level n % 5, so 10 gives cave 18, level 0.
  EXPECT_EQ(HighScoreOffset(10, 23, 10), CellIndex(23, 18, 0, 10));
  EXPECT_FALSE(CellInCave(18, 23, 10));
}

TEST(PlayOrder, FollowsTheListAndRaisesTheLevelAfterCave19) {
  const int order[] = {0, 1, 2, 3, 16, 4, 5, 6, 7, 17, 8, 9, 10, 11, 18, 12, 13, 14, 15, 19, 0};
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    int cave = order[i], level = 2;
    NextCave(cave, level, true);
    EXPECT_EQ(cave, order[i + 1]) << "after " << order[i];
    EXPECT_EQ(level, order[i] == 19 ? 3 : 2);
  }
  // Level 4 is the last, so raising it wraps to 0; with the third argument false the level stays
  // as it was.
  int cave = 19, level = 4;
  NextCave(cave, level, true);
  EXPECT_EQ(cave, 0);
  EXPECT_EQ(level, 0);
  cave = 19;
  level = 4;
  NextCave(cave, level, false);
  EXPECT_EQ(cave, 0);
  EXPECT_EQ(level, 4);
}

TEST(Playability, NeedsInBoxAndAnExitOrAnExitTransform) {
  CaveSet set;
  NewCaveSet(set);
  EXPECT_FALSE(CaveIsPlayable(set, 3, 1));
  set[CellIndex(5, 3, 1, 5)] = InBox;
  EXPECT_FALSE(CaveIsPlayable(set, 3, 1));
  // An exit transform in any of the nine columns 14..22 will do.
  for (int col = 14; col <= 22; ++col)
    for (uint8_t index : {uint8_t{13}, uint8_t{14}}) {
      // A fresh copy for each pair ensures that one transform alone makes the cave playable, with
      // none left over from an earlier pass.
      CaveSet s = set;
      s[CellIndex(col, 3, 1, 23)] = index;
      EXPECT_TRUE(CaveIsPlayable(s, 3, 1)) << col << " " << int(index);
    }
  CaveSet acid = set;  // column 23 (acid eats) does not count
  acid[CellIndex(23, 3, 1, 23)] = 13;
  EXPECT_FALSE(CaveIsPlayable(acid, 3, 1));
  set[CellIndex(38, 3, 1, 20)] = ExitClosed;
  EXPECT_TRUE(CaveIsPlayable(set, 3, 1));
  // Each level has its own cells, so completing level 1 leaves level 2 unplayable.
  EXPECT_FALSE(CaveIsPlayable(set, 3, 2));
}

TEST(Playability, IntermissionLooksOnlyAtItsOwnArea) {
  CaveSet set;
  NewCaveSet(set);
  set[CellIndex(25, 17, 0, 5)] = InBox;  // outside 20 x 12
  // Row 15 is beyond the 12 rows of an intermission, so this exit is ignored just like the InBox
  // in column 25.
  set[CellIndex(3, 17, 0, 15)] = ExitClosed;
  EXPECT_FALSE(CaveIsPlayable(set, 17, 0));
  set[CellIndex(18, 17, 0, 10)] = InBox;
  set[CellIndex(1, 17, 0, 1)] = ExitClosed;
  EXPECT_TRUE(CaveIsPlayable(set, 17, 0));
}

TEST(ElementChoicesTest, ListAndDamagedIndices) {
  EXPECT_EQ(ElementChoice(0), SteelWall);
  EXPECT_EQ(ElementChoice(2), Space);
  EXPECT_EQ(ElementChoice(4), BoulderFalling);
  EXPECT_EQ(ElementChoice(13), ExitClosed);
  EXPECT_EQ(ElementChoice(19), ButterflyLeft);
  EXPECT_EQ(ElementChoice(22), ButterflyDown);
  EXPECT_EQ(ElementChoice(36), BombIgnited);
  EXPECT_EQ(ElementChoice(44), AltButterflyLeft);
  EXPECT_EQ(ElementChoice(47), AltButterflyDown);
  EXPECT_EQ(ElementChoice(50), SolidBombExpl);
  EXPECT_EQ(ElementChoice(51), 144);
  // Indices past the end of the list must give 144 as well, so a damaged byte in a cave set still
  // yields a defined element.
  for (int i = 52; i < 256; ++i) EXPECT_EQ(ElementChoice(static_cast<uint8_t>(i)), 144);
}

class WrapTest : public EngineTest {};

TEST_F(WrapTest, LeftOfCellZeroIsTheLastCell) {
  // Delvin in cell 0 walking left lands in the last cell, which the scan has
  // yet to reach, so he arrives Scanned and does not walk on in that scan.
  for (int w : {40, 20}) {
    Arena(w, w == 40 ? 22 : 12);
    g.grid.fill(SteelWall);
    // Left of index 0 wraps to the cell count minus one: 879 for 40 x 22, 239 for 20 x 12.
    const auto last = static_cast<size_t>(g.cellCount() - 1);
    g.grid[0] = Delvin;
    g.grid[last] = Space;
    // This free cell gives Delvin room for a second move, so finding it still empty shows that he
    // moved only once.
    g.grid[last - 1] = Space;
    keys.keys = Keys(false, true, false, false);
    Step();
    EXPECT_EQ(g.grid[last], Delvin) << w;
    EXPECT_EQ(g.grid[last - 1], Space) << w;
    EXPECT_EQ(g.grid[0], Space);
    EXPECT_EQ(g.moveHint[last], 3);
  }
}

TEST_F(WrapTest, RollingRightFromTheLastColumnEntersTheNextRow) {
  Arena();
  g.grid.fill(SteelWall);
  // With a width of 40, (39,5) is index 239 and its right neighbour 240 is (0,6); the cell below
  // that is 280, or (0,7). Both must be empty for the roll, and the steel on the left closes the
  // other side.
  At(39, 5) = BoulderStationary;
  At(39, 6) = Wall;
  At(0, 6) = Space;  // right neighbour of (39,5)
  At(0, 7) = Space;  // and the cell below that
  At(38, 5) = SteelWall;
  Step();
  EXPECT_EQ(At(0, 6), BoulderFalling);  // Scanned on the way, turned back when reached
  EXPECT_EQ(At(39, 5), Space);
}

}  // namespace
}  // namespace gravlin::test

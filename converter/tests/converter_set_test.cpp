// The converter's empty set, parameter conventions, cave label, random fill,
// the element tables and the play order.
#include <gtest/gtest.h>

#include <memory>

#include "caves/cave_set_file.h"
#include "converter/converter_set.h"
#include "converter/element_tables.h"
#include "converter/play_order.h"
#include "converter/random_fill.h"
#include "converter/tests/c64_images.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

TEST(ClearCaveSetTest, CaveAndIntermissionLayoutAndParameters) {
  auto conv = std::make_unique<ConverterSet>();
  // Filled with a value that is not expected anywhere below, so a byte that ClearCaveSet forgets
  // shows up.
  conv->caves.fill(0x5A);
  conv->currentCave = 7;
  conv->currentLevel = 3;
  ClearCaveSet(conv->caves);
  const CaveSet& s = conv->caves;
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool frame = x == 0 || x == 39 || y == 0 || y == 21;
      ASSERT_EQ(Cell(s, 0, 0, x, y), frame ? SteelWall : Dirt) << x << "," << y;
      // An intermission uses only the top left 20 x 12 cells: its frame runs along columns 0 and
      // 19 and rows 0 and 11, and everything beyond is steel too.
      const bool inner = x >= 1 && x <= 18 && y >= 1 && y <= 10;
      ASSERT_EQ(Cell(s, 16, 0, x, y), inner ? Dirt : SteelWall) << x << "," << y;
    }
  // The parameters of the game's own new caves.
  auto fresh = std::make_unique<CaveSet>();
  NewCaveSet(*fresh);
  // One normal cave and one intermission, both at the last level, so that defaults depending on
  // either are compared.
  for (int cave : {0, 19})
    for (int p = 0; p < 12; ++p) EXPECT_EQ(Par(s, cave, 4, p), Par(*fresh, cave, 4, p)) << p;
  // Only the first 12 columns of row 22 hold parameters. The rest of that row and row 23 have to
  // be 0.
  for (int x = 12; x < 40; ++x) EXPECT_EQ(Par(s, 3, 2, x), 0);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(s[CellIndex(x, 0, 0, 23)], 0);
  EXPECT_EQ(conv->currentCave, 7);  // left alone
  EXPECT_EQ(conv->currentLevel, 3);
}

TEST(StoreParameterTest, EngineConventions) {
  // Zero is replaced where the table asks for it: the three times become 255, diamonds and the
  // amoeba limit become 1, while value and bonus may stay 0. Slime is an exponent: 3 is stored as
  // 1 << 3 = 8 and 7 as 128. From 8 on the power no longer fits a byte, and 200 is stored.
  struct Case {
    Row22 parameter;
    uint8_t value, stored;
  } cases[] = {
      {PCaveTime, 0, 255},   {PCaveTime, 77, 77},  {PDiamonds, 0, 1},    {PDiamonds, 9, 9},
      {PValue, 0, 0},        {PBonus, 0, 0},       {PMagicTime, 0, 255}, {PAmoebaTime, 0, 255},
      {PAmoebaMax, 0, 1},    {PSlime, 0, 1},       {PSlime, 3, 8},       {PSlime, 7, 128},
      {PSlime, 8, 200},      {PSlime, 9, 200},
  };
  for (const Case& c : cases) {
    // A fresh zeroed set for each case keeps an earlier result from hiding a store that did not
    // happen.
    CaveSet s{};
    StoreParameter(s, 5, 2, c.parameter, c.value);
    EXPECT_EQ(Par(s, 5, 2, c.parameter), c.stored) << "parameter " << c.parameter << " value " << int(c.value);
  }
  CaveSet s{};
  StoreParameter(s, 0, 0, PAmoebaSlow, 9);  // not one the engines write
  EXPECT_EQ(Par(s, 0, 0, PAmoebaSlow), 0);
}

// Letters simply follow the cave index, so the intermissions 16 to 19 are Q to T, whatever their
// place in the play order. Levels count from 0 inside and from 1 in the label.
TEST(CaveLabelTest, LetterAndLevel) {
  EXPECT_EQ(CaveLabel(0, 0), "Cave A/1");
  EXPECT_EQ(CaveLabel(2, 2), "Cave C/3");
  EXPECT_EQ(CaveLabel(15, 4), "Cave P/5");
  EXPECT_EQ(CaveLabel(16, 0), "Cave Q/1");
  EXPECT_EQ(CaveLabel(19, 1), "Cave T/2");
}

// The pairs are S1 and S2 after each step, not the state right after construction. Both generators
// advance in turn, which would also reveal state shared between them.
TEST(CaveRandomTest, FirstStepsForSeedsZeroAndTen) {
  const std::pair<int, int> seed0[] = {{0, 19}, {9, 166}, {220, 185}, {56, 77}, {94, 224}, {206, 243}};
  const std::pair<int, int> seed10[] = {{5, 29}, {147, 176}, {108, 195}, {205, 87}, {121, 234}, {110, 253}};
  CaveRandom a(0), b(10);
  for (int i = 0; i < 6; ++i) {
    a.Step();
    b.Step();
    EXPECT_EQ(std::make_pair(int(a.s1), int(a.s2)), seed0[i]) << "step " << i;
    EXPECT_EQ(std::make_pair(int(b.s1), int(b.s2)), seed10[i]) << "step " << i;
  }
}

// Column 0 uses up a step as well: seed 0 gives S1 = 0 first, which belongs to (0,1), and only the
// second value, 9, reaches (1,1). An object is placed where S1 is below its probability, and later
// objects overwrite earlier ones. So 94 is below 100 but not below 60 and leaves the Wall.
TEST(RandomFillTest, LaterObjectWinsAndFrameIsDrawn) {
  CaveSet s{};
  // Seed 0: the cells (1,1)..(5,1) see S1 = 9, 220, 56, 94, 206.
  RandomFill(s, 16, 1, 0, {Wall, BoulderStationary, Space, Space}, {100, 60, 0, 0});
  EXPECT_EQ(Cell(s, 16, 1, 1, 1), BoulderStationary);  // 9: both, the later wins
  EXPECT_EQ(Cell(s, 16, 1, 2, 1), Dirt);               // 220: neither
  EXPECT_EQ(Cell(s, 16, 1, 3, 1), BoulderStationary);  // 56
  EXPECT_EQ(Cell(s, 16, 1, 4, 1), Wall);               // 94: only the first
  EXPECT_EQ(Cell(s, 16, 1, 5, 1), Dirt);               // 206
  // The full 40 x 22 grid, intermission or not, in a steel frame.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(Cell(s, 16, 1, x, 21), SteelWall);
  for (int y = 0; y < 22; ++y) EXPECT_EQ(Cell(s, 16, 1, 39, y), SteelWall);
  for (int y = 0; y < 24; ++y) EXPECT_EQ(s[CellIndex(20, 16, 0, y)], 0);  // other levels untouched
}

TEST(RandomFillTest, ZeroProbabilitiesGiveDirtAndSameInputsSameCave) {
  CaveSet a{}, b{};
  // The comparison is strict, so a probability of 0 matches no S1, not even 0, and none of the
  // four Walls appears.
  RandomFill(a, 3, 0, 77, {Wall, Wall, Wall, Wall}, {0, 0, 0, 0});
  for (int y = 1; y < 21; ++y)
    for (int x = 1; x < 39; ++x) ASSERT_EQ(Cell(a, 3, 0, x, y), Dirt);
  // Set a still holds the fill from seed 77 while b is all zero. They can only end up equal if the
  // fill rewrites the whole grid and keeps no random state between calls.
  RandomFill(a, 3, 0, 42, {Wall, BoulderStationary, DiamondStationary, FireflyLeft}, {90, 40, 20, 5});
  RandomFill(b, 3, 0, 42, {Wall, BoulderStationary, DiamondStationary, FireflyLeft}, {90, 40, 20, 5});
  EXPECT_EQ(a, b);
}

TEST(RandomFillTest, Probability255TakesEveryS1Below255) {
  CaveSet s{};
  RandomFill(s, 0, 0, 10, {Wall, Space, Space, Space}, {255, 0, 0, 0});
  // A second generator with the same seed replays the fill, so each cell can be checked against
  // the S1 it was drawn from.
  CaveRandom rng(10);
  int walls = 0;
  for (int y = 1; y <= 21; ++y)
    for (int x = 0; x < 40; ++x) {
      // The step has to come before the skip, because the frame columns use random numbers too.
      // Without it each row would shift against the fill. Row 0 takes no steps, so the loop starts
      // at 1.
      rng.Step();
      if (y == 21 || x == 0 || x == 39) continue;
      EXPECT_EQ(Cell(s, 0, 0, x, y), rng.s1 < 255 ? Wall : Dirt);
      walls += Cell(s, 0, 0, x, y) == Wall;
    }
  // There are 38 x 20 = 760 inner cells, and S1 = 255 is the only value that leaves Dirt. The
  // bound guards against a comparison that holds without any walls.
  EXPECT_GT(walls, 700);
}

// Several codes may share one element, such as 0x1F and 0x24. The tables are not interchangeable:
// 0x3C is Dummy in the first game and InBox in the second.
TEST(ElementTablesTest, SpotChecksAcrossAllThreeTables) {
  EXPECT_EQ(FirstGameElements[0x00], Space);
  EXPECT_EQ(FirstGameElements[0x05], ExitOpen);
  EXPECT_EQ(FirstGameElements[0x0E], FireflyRight);
  EXPECT_EQ(FirstGameElements[0x13], BoulderFalling);
  EXPECT_EQ(FirstGameElements[0x1E], InBox);
  EXPECT_EQ(FirstGameElements[0x1F], DiamondStationary);
  EXPECT_EQ(FirstGameElements[0x24], DiamondStationary);
  EXPECT_EQ(FirstGameElements[0x29], InBox);
  EXPECT_EQ(FirstGameElements[0x2D], VertExpWall);
  EXPECT_EQ(FirstGameElements[0x2E], HorizExpWall);
  EXPECT_EQ(FirstGameElements[0x37], ButterflyRight);
  EXPECT_EQ(FirstGameElements[0x3B], Amoeba);
  EXPECT_EQ(FirstGameElements[0x3C], Dummy);
  EXPECT_EQ(FirstGameElements[0x3E], ExitClosed);
  EXPECT_EQ(FirstGameElements[0x3F], Slime);

  const std::pair<int, uint8_t> second[] = {
      {0x00, Space}, {0xED, Space},       {0xB8, Dirt},          {0xC1, Wall},         {0x06, ExitClosed},
      {0x38, SteelWall}, {0xC8, SteelWall}, {0xC9, BoulderStationary}, {0xCB, BoulderFalling},
      {0x22, DiamondStationary}, {0xCC, DiamondFalling}, {0x3E, Slime}, {0x58, Amoeba}, {0x56, Dummy},
      {0x05, ExitClosed}, {0x18, InBox}, {0x3C, InBox}, {0xFF, InBox}, {0x74, InBox},
  };
  for (auto [code, element] : second) EXPECT_EQ(SecondGameElements[static_cast<size_t>(code)], element) << code;

  // This table is small enough to check whole. Codes 12 and 13 both mean ExitClosed, and 15 is the
  // Space that KitCave starts with.
  const uint8_t kit[16] = {BoulderStationary, DiamondStationary, MagicWall, Wall,    SteelWall,  HorizExpWall,
                           Dummy,             Dirt,              FireflyLeft, ButterflyDown, Amoeba, Slime,
                           ExitClosed,        ExitClosed,        InBox,     Space};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(KitNybbleElements[static_cast<size_t>(i)], kit[i]) << i;
}

TEST(PlayOrderTest, PlayIndicesAndPointerSlots) {
  // An intermission follows each group of four caves. The first game's slots still go by cave
  // index, at 0x5806 + 2 * cave: cave 16 is played fifth, but its slot is 0x5826.
  const int order[20] = {0, 1, 2, 3, 16, 4, 5, 6, 7, 17, 8, 9, 10, 11, 18, 12, 13, 14, 15, 19};
  const int firstSlots[20] = {0x5806, 0x5808, 0x580A, 0x580C, 0x5826, 0x580E, 0x5810, 0x5812, 0x5814, 0x5828,
                              0x5816, 0x5818, 0x581A, 0x581C, 0x582A, 0x581E, 0x5820, 0x5822, 0x5824, 0x582C};
  for (int i = 1; i <= 20; ++i) {
    // The two functions are inverses, and play indices start at 1.
    EXPECT_EQ(CaveAtPlayIndex(i), order[i - 1]);
    EXPECT_EQ(PlayIndex(order[i - 1]), i);
    EXPECT_EQ(FirstGamePointerSlot(i), firstSlots[i - 1]) << "play index " << i;
  }
  // The second game's slots take the cave index itself, two bytes per cave, with no detour through
  // the play order.
  EXPECT_EQ(SecondGamePointerSlot(0), 0x89B0);
  EXPECT_EQ(SecondGamePointerSlot(19), 0x89B0 + 38);
}

}  // namespace
}  // namespace gravlin::test

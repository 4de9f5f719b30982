// The cave generator: its two-byte source, the pattern it lays into a cave,
// and what it does to the rest of the slot and the set.
#include <gtest/gtest.h>

#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/generator.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

// Works on a bare cave set without a document, so GenerateCave runs directly and no undo is
// involved. Cell takes cave and level first, whereas CellIndex wants the column first, then cave,
// level and row.
struct GeneratorFixture : ::testing::Test {
  CaveSet set{};
  void SetUp() override { NewCaveSet(set); }
  uint8_t Cell(int cave, int level, int x, int y) const { return set[CellIndex(x, cave, level, y)]; }
  // Settings that fill every inner cell with one entry of the list.
  static GeneratorSettings Plain(uint8_t initialItem) {
    GeneratorSettings g;
    // These are positions in GeneratorList, not element codes: 2 places Space and 19 places Wall.
    // Seed and probabilities keep their defaults until a test sets them.
    g.initialItem = initialItem;
    g.item = {2, 3, 6, 19};
    return g;
  }
};

TEST(TwoByteGeneratorTest, FirstResultsOfSeedsZeroAndOne) {
  struct Case {
    uint8_t seed;
    std::vector<int> results;
  } const cases[] = {{0, {0, 9, 220, 56, 94, 206, 71, 10}}, {1, {0, 74, 157, 59, 34, 146, 205, 82}}};
  for (const auto& c : cases) {
    TwoByteGenerator r{0, c.seed};
    // Collected as int so that a mismatch prints as plain numbers; uint8_t is a character type to
    // streams.
    std::vector<int> got;
    for (size_t i = 0; i < c.results.size(); ++i) got.push_back(r.Step());
    EXPECT_EQ(got, c.results) << "seed " << int(c.seed);
  }
}

TEST(GeneratorListTest, EntriesShowItemsTextsAndPlaceTheirCodes) {
  ASSERT_EQ(GeneratorList.size(), 43u);
  // A code cannot be worked out from its index: entries 35 to 38 place 99, 100, 101 and 98.
  struct Case {
    int index;
    std::string_view key;
    uint8_t code;
  } const cases[] = {
      {0, "SteelWall", SteelWall},     {8, "DiamondGlued", DiamondGlued},
      {9, "Delvin", InBox},            {10, "ExitClosed", ExitClosed},
      {18, "ButterflyDown", ButterflyDown}, {31, "Bomb", Bomb},
      {32, "BombSolid", BombSolid},    {34, "BombGlued", BombGlued},
      {35, "AltFireflyLeft", 99},      {36, "AltFireflyUp", 100},
      {37, "AltFireflyRight", 101},    {38, "AltFireflyDown", 98},
      {39, "AltButterflyLeft", 92},    {40, "AltButterflyUp", 93},
      {41, "AltButterflyRight", 94},   {42, "AltButterflyDown", 95},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GeneratorEntryKey(c.index), c.key) << c.index;
    EXPECT_EQ(GeneratorList[static_cast<size_t>(c.index)].code, c.code) << c.index;
  }
  EXPECT_TRUE(GeneratorEntryKey(43).empty());
  // The list keeps the order of the Items texts.
  for (size_t i = 1; i < GeneratorList.size(); ++i) EXPECT_LT(GeneratorList[i - 1].item, GeneratorList[i].item) << i;
}

TEST_F(GeneratorFixture, DefaultSettingsOfCaveAGiveTheKnownFirstRow) {
  GenerateCave(set, 0, 0, LoadGeneratorSettings(set, 0, 0));
  const uint8_t row1[] = {Wall, Dirt, BoulderStationary, Dirt, Dirt, Space, Wall};
  for (int x = 1; x <= 7; ++x) EXPECT_EQ(Cell(0, 0, x, 1), row1[x - 1]) << "column " << x;
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(Cell(0, 0, x, 0), SteelWall);
    EXPECT_EQ(Cell(0, 0, x, 21), SteelWall);
  }
  for (int y = 0; y < 22; ++y) {
    EXPECT_EQ(Cell(0, 0, 0, y), SteelWall);
    EXPECT_EQ(Cell(0, 0, 39, y), SteelWall);
  }
}

TEST_F(GeneratorFixture, SameSettingsGiveTheSameCaveAndAnotherSeedAnother) {
  GeneratorSettings g = LoadGeneratorSettings(set, 3, 2);
  GenerateCave(set, 3, 2, g);
  const CaveSet first = set;
  // Running over its own result must change nothing, since the random source restarts from the
  // seed and the inner cells are laid anew.
  GenerateCave(set, 3, 2, g);
  EXPECT_EQ(set, first);
  g.seed = 1;
  GenerateCave(set, 3, 2, g);
  EXPECT_NE(set, first);
}

TEST_F(GeneratorFixture, AnIntermissionTakesTheTopLeftOfTheSamePatternAndKeepsTheRestOfItsBlock) {
  const GeneratorSettings g = LoadGeneratorSettings(set, 0, 0);
  GenerateCave(set, 0, 0, g);
  // Fill the block outside the 20 x 12 area, where demos and scores live.
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 22; ++y)
      if (x >= 20 || y >= 12) set[CellIndex(x, 17, 1, y)] = static_cast<uint8_t>(x * 7 + y);
  const CaveSet before = set;
  GenerateCave(set, 17, 1, g);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 22; ++y) {
      if (x >= 20 || y >= 12) {
        EXPECT_EQ(Cell(17, 1, x, y), before[CellIndex(x, 17, 1, y)]) << x << "," << y;
      } else if (x == 0 || x == 19 || y == 0 || y == 11) {
        EXPECT_EQ(Cell(17, 1, x, y), SteelWall) << x << "," << y;
      } else {
        // Cave A serves as the reference. To match it in each row, the generator has to draw 40
        // results per row here too, although only 20 columns are kept; drawing 20 would shift the
        // pattern from row 2 on.
        EXPECT_EQ(Cell(17, 1, x, y), Cell(0, 0, x, y)) << x << "," << y;
      }
    }
}

TEST_F(GeneratorFixture, ProbabilityZeroNeverAnd255AlmostAlwaysSelect) {
  GeneratorSettings g = Plain(1);  // Dirt
  g.seed = 77;
  g.probability = {0, 0, 0, 0};
  GenerateCave(set, 5, 0, g);
  for (int x = 1; x < 39; ++x)
    for (int y = 1; y < 21; ++y) ASSERT_EQ(Cell(5, 0, x, y), Dirt) << x << "," << y;

  // Item 1 at 255 takes every cell whose result is below 255.
  g.probability = {255, 0, 0, 0};
  GenerateCave(set, 5, 0, g);
  // Replays the random source beside the finished cave. Results are drawn row by row from row 1,
  // also for border columns 0 and 39 and for row 21, so Step has to run before the continue. Cell
  // (1, 1) gets the second result, cell (1, 2) the 42nd.
  TwoByteGenerator r{0, g.seed};
  int kept = 0;
  for (int y = 1; y <= 21; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint8_t v = r.Step();
      if (x == 0 || x == 39 || y == 21) continue;
      // An item is selected when the result is below its probability, so even at 255 a result of
      // 255 leaves the initial Dirt.
      EXPECT_EQ(Cell(5, 0, x, y), v < 255 ? Space : Dirt) << x << "," << y;
      kept += v == 255;
    }
  EXPECT_GT(kept, 0) << "the seed should give some results of 255";
}

TEST_F(GeneratorFixture, TheLastMatchingItemWins) {
  GeneratorSettings g = Plain(1);
  // A result below 255 matches all four items, and the last one, entry 19, leaves Wall. A result
  // of 255 matches none and leaves Dirt.
  g.probability = {255, 255, 255, 255};
  GenerateCave(set, 2, 0, g);
  int walls = 0;
  for (int x = 1; x < 39; ++x)
    for (int y = 1; y < 21; ++y) {
      EXPECT_TRUE(Cell(2, 0, x, y) == Wall || Cell(2, 0, x, y) == Dirt) << x << "," << y;
      walls += Cell(2, 0, x, y) == Wall;
    }
  // There are 38 x 20 = 760 inner cells, so up to 59 of them may draw 255.
  EXPECT_GT(walls, 700);
}

TEST_F(GeneratorFixture, IndicesOutsideTheListNeverPlaceAnything) {
  // Start from a cave of boulders so that cells left alone show.
  for (int x = 1; x < 39; ++x)
    for (int y = 1; y < 21; ++y) set[CellIndex(x, 4, 0, y)] = BoulderStationary;
  // The initial item goes down first and item 1 over it. An index of 43 or more places nothing: as
  // initial item it leaves the boulders, as item 1 it leaves what the initial item laid. With item
  // 200 and p1 = 128, a result of 100 selects item 1, yet the cell stays Dirt.
  struct Case {
    const char* what;
    uint8_t initialItem;
    uint8_t item1;
    uint8_t p1;
    uint8_t lowCells;   // cells where r < p1
    uint8_t highCells;  // the others
  } const cases[] = {
      {"initial item 43, item 1 in the list", 43, 19, 128, Wall, BoulderStationary},
      {"initial item in the list, item 1 is 200", 1, 200, 128, Dirt, Dirt},
      {"both outside", 255, 43, 128, BoulderStationary, BoulderStationary},
  };
  for (const auto& c : cases) {
    CaveSet s = set;
    GeneratorSettings g = Plain(c.initialItem);
    g.seed = 5;
    g.item[0] = c.item1;
    // Probability 0 keeps items 2 to 4 out, so each cell depends on the initial item and item 1
    // alone.
    g.probability = {c.p1, 0, 0, 0};
    GenerateCave(s, 4, 0, g);
    TwoByteGenerator r{0, g.seed};
    for (int y = 1; y <= 21; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint8_t v = r.Step();
        if (x == 0 || x == 39 || y == 21) continue;
        EXPECT_EQ(s[CellIndex(x, 4, 0, y)], v < c.p1 ? c.lowCells : c.highCells) << c.what << " at " << x << "," << y;
      }
    // The bytes are stored as they were given.
    EXPECT_EQ(LoadGeneratorSettings(s, 4, 0), g) << c.what;
  }
}

TEST_F(GeneratorFixture, GeneratingDropsTheCaveDemoAndStoresTheSettingsOnly) {
  GeneratorSettings g = LoadGeneratorSettings(set, 6, 3);
  g.seed = 200;
  g.probability = {10, 20, 30, 40};
  g.initialItem = 0;
  g.item = {42, 41, 40, 39};
  // This first run brings the grid and the settings to their final state, so the second run has
  // only the demo flag left to change.
  GenerateCave(set, 6, 3, g);
  // Generating again gives the same grid; the demo goes all the same.
  DemoSlot{&set, 6}.Flag() = 255;
  DemoSlot{&set, 7}.Flag() = 255;
  CaveSet expected = set;
  DemoSlot{&expected, 6}.Flag() = 0;
  GenerateCave(set, 6, 3, g);
  // Comparing the whole set shows that no other byte moves, cave 7's demo flag included.
  EXPECT_EQ(set, expected);
  EXPECT_TRUE((DemoSlot{&set, 7}.HasDemo()));

  const uint8_t stored[] = {200, 10, 20, 30, 40, 0, 42, 41, 40, 39};
  // Row 22, just below the grid, holds the settings in columns 12 to 21: seed, four probabilities,
  // initial item, four items. Column 12 holds the seed 200 and column 17 the initial item 0.
  for (int x = 12; x <= 21; ++x) EXPECT_EQ(set[CellIndex(x, 6, 3, 22)], stored[x - 12]) << x;
  // Settings belong to a single level, so level 2 of the same cave must not have taken them over.
  EXPECT_NE(LoadGeneratorSettings(set, 6, 2), g);
}

using GeneratorDialog = test::EditorFixture;

TEST_F(GeneratorDialog, DialogActionsAreOneUndoStepEachAndMarkTheSetModified) {
  // A reference, so it shows the document's bytes after each action and each Undo; original and
  // generated are copies to compare it with.
  const CaveSet& set = doc.Set();
  Show(1, 4);
  const EditorDialogContext ctx{&doc, 1, 4};
  const CaveSet original = set;

  GeneratorSettings g = LoadGeneratorSettings(set, 1, 4);
  // Storing the settings just loaded changes no byte, so the call returns false and adds no step
  // to the history.
  EXPECT_FALSE(StoreAsOneStep(ctx, [&](CaveSet& s) { StoreGeneratorSettings(s, 1, 4, g); }));
  EXPECT_FALSE(doc.Modified());
  EXPECT_FALSE(doc.CanUndo());

  GenerateFromDialog(ctx, g);
  EXPECT_TRUE(doc.Modified());
  EXPECT_NE(set, original);

  g.probability[2] = 99;
  const CaveSet generated = set;
  EXPECT_TRUE(StoreAsOneStep(ctx, [&](CaveSet& s) { StoreGeneratorSettings(s, 1, 4, g); }));
  // The seed is in column 12 and the probabilities follow, so probability[2] is at 12 + 1 + 2 =
  // 15.
  EXPECT_EQ(set[CellIndex(15, 1, 4, 22)], 99);
  // Each dialog action is one step of its own.
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(set, generated);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(set, original);
  EXPECT_FALSE(doc.CanUndo());
}

// A cave with a demo is asked about first; one Undo brings back the cells
// and the demo together.
TEST_F(GeneratorDialog, GenerateOverADemoIsNamedAndOneUndoBringsBothBack) {
  const CaveSet& set = doc.Set();
  const EditorDialogContext ctx{&doc, 2, 1};
  EXPECT_FALSE(GenerateDropsDemo(ctx));
  // Replace leaves no history, so the single Undo further down takes back the generation and not
  // this flag.
  doc.Replace([](CaveSet& s) { DemoSlot{&s, 2}.Flag() = 255; });
  EXPECT_TRUE(GenerateDropsDemo(ctx));
  EXPECT_FALSE(GenerateDropsDemo({&doc, 3, 1})) << "another cave's demo is not dropped";
  const CaveSet original = set;
  GenerateFromDialog(ctx, LoadGeneratorSettings(set, 2, 1));
  EXPECT_FALSE(DemoStored(set, 2));
  EXPECT_FALSE(GenerateDropsDemo(ctx));
  ASSERT_TRUE(doc.Undo());
  // The copy was taken with the flag set, so this equality covers cells, settings and demo at
  // once.
  EXPECT_EQ(set, original);
  EXPECT_TRUE(DemoStored(set, 2));
}

}  // namespace
}  // namespace gravlin

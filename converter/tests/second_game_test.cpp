// The second game's engine: recognition without a signature, parameters,
// the always-made random fill, every command and the stop rules.
#include "converter/random_fill.h"
#include "converter/tests/import_fixture.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

std::vector<uint8_t> Slime(uint8_t mask) { return {7, mask, 0xFF}; }

TEST_F(ImportTest, SecondGameParametersAndRandomFill) {
  C64Image image = SecondGameImage();
  SecondGameCave c;
  c.activeTime = 0;
  c.value = 8;
  c.bonus = 0;
  c.times = {0, 90, 80, 70, 60};
  c.diamonds = {30, 0, 32, 33, 34};
  c.seeds = {0, 10, 20, 30, 40};
  c.probabilities = {100, 60, 0, 0};
  c.objects = {0x02, 0xC9, 0, 0};  // Wall, boulder
  PutSecondGameCave(image, 4, c);    // its one command: Dirt at (1, 1)
  conv->currentCave = 12;
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(conv->currentCave, 0);
  const uint8_t times[5] = {255, 90, 80, 70, 60};
  const uint8_t diamonds[5] = {30, 1, 32, 33, 34};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Par(Caves(), 4, level, PCaveTime), times[level]);
    EXPECT_EQ(Par(Caves(), 4, level, PDiamonds), diamonds[level]);
    EXPECT_EQ(Par(Caves(), 4, level, PValue), 8);
    EXPECT_EQ(Par(Caves(), 4, level, PBonus), 0);
    EXPECT_EQ(Par(Caves(), 4, level, PMagicTime), 255);
    EXPECT_EQ(Par(Caves(), 4, level, PAmoebaTime), 255);
    CaveSet expected{};
    RandomFill(expected, 4, level, static_cast<uint8_t>(10 * level), {Wall, BoulderStationary, Space, Space},
               {100, 60, 0, 0});
    expected[CellIndex(1, 4, level, 1)] = Dirt;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(Cell(Caves(), 4, level, x, y), Cell(expected, 4, level, x, y));
  }
  // Zero probabilities: all Dirt in a 40 x 22 frame, intermissions too.
  EXPECT_EQ(Cell(Caves(), 17, 0, 30, 15), Dirt);
  EXPECT_EQ(Cell(Caves(), 17, 0, 39, 15), SteelWall);
}

TEST_F(ImportTest, SecondGameCommands) {
  C64Image image = SecondGameImage();
  SecondGameCave c;
  c.commands = {
      0, 0x02, 5, 5, 14, 3,          // Wall line from (5, 5) up and to the left, length 3
      0, 0x02, 9, 9, 3, 3,           // odd direction code: nothing
      0, 0x02, 9, 9, 16, 3,          // direction code above 14: nothing
      1, 0x07, 12, 10, 2, 3,         // SteelWall box at (10, 12), height 2, width 3
      2, 0x10, 2, 20, 3, 3, 0x14,    // boulder filled box at (20, 2), 3 x 3, diamond inside
      3, 0x04, 19, 30,               // ExitClosed point at (30, 19)
      4, 0x30, 15, 1, 2, 3, 2, 4,    // butterfly raster at (1, 15): 2 rows, 3 columns, row step 2, column step 4
      6, 0x04, 0x3A, 1,              // add: amoeba right of every exit
      7, 0x05,                       // slime mask: two bits set
      0xFF,
  };
  PutSecondGameCave(image, 1, c);
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.recognised);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    const CaveSet& s = Caves();
    EXPECT_EQ(Cell(s, 1, level, 5, 5), Wall);
    EXPECT_EQ(Cell(s, 1, level, 4, 4), Wall);
    EXPECT_EQ(Cell(s, 1, level, 3, 3), Wall);
    EXPECT_EQ(Cell(s, 1, level, 2, 2), Dirt);
    EXPECT_EQ(Cell(s, 1, level, 9, 9), Dirt);
    for (int x = 10; x <= 12; ++x) {
      EXPECT_EQ(Cell(s, 1, level, x, 12), SteelWall);
      EXPECT_EQ(Cell(s, 1, level, x, 13), SteelWall);
    }
    EXPECT_EQ(Cell(s, 1, level, 10, 14), Dirt);
    EXPECT_EQ(Cell(s, 1, level, 21, 3), DiamondStationary);
    EXPECT_EQ(Cell(s, 1, level, 20, 3), BoulderStationary);
    EXPECT_EQ(Cell(s, 1, level, 30, 19), ExitClosed);
    EXPECT_EQ(Cell(s, 1, level, 31, 19), Amoeba);
    for (int y : {15, 17})
      for (int x : {1, 5, 9}) EXPECT_EQ(Cell(s, 1, level, x, y), ButterflyDown) << x << "," << y;
    EXPECT_EQ(Cell(s, 1, level, 13, 15), Dirt);
    EXPECT_EQ(Cell(s, 1, level, 1, 19), Dirt);
    EXPECT_EQ(Par(s, 1, level, PSlime), 4);
  }
}

TEST_F(ImportTest, SecondGameSlimeMasks) {
  C64Image image = SecondGameImage();
  const std::pair<uint8_t, uint8_t> masks[] = {{0x00, 1}, {0x05, 4}, {0xFF, 200}, {0x80, 2}};
  for (int i = 0; i < 4; ++i) {
    SecondGameCave c;
    c.commands = Slime(masks[i].first);
    PutSecondGameCave(image, i, c);
  }
  Import(image);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Par(Caves(), i, 3, PSlime), masks[i].second) << "mask " << int(masks[i].first);
}

TEST_F(ImportTest, SecondGameUnknownCommandReportedOncePerCave) {
  C64Image image = SecondGameImage();
  SecondGameCave b;
  b.commands = {3, 0x02, 4, 4, 5, 3, 0x02, 6, 6, 0xFF};
  PutSecondGameCave(image, 1, b);
  SecondGameCave k;
  k.commands = {3, 0x02, 4, 4, 200};
  PutSecondGameCave(image, 10, k);
  const ImportResult r = Import(image);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Cave B/1 ERROR: Unknown element: 5",
                                                 "Cave K/1 ERROR: Unknown element: 200"}));
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Cell(Caves(), 1, level, 4, 4), Wall);  // drawn before the unknown code
    EXPECT_EQ(Cell(Caves(), 1, level, 6, 6), Dirt);  // never reached
  }
}

TEST_F(ImportTest, SecondGameCommandsEndAtOffset250) {
  C64Image image = SecondGameImage();
  SecondGameCave c;
  c.commands = {7, 0x00, 2, 0x02, 1, 1, 1, 1, 0x02};  // slime at 26..27, filled box at 28..34
  for (int k = 0; k < 54; ++k) {  // points at 35, 39, ..., 247; the last ends at offset 250
    const auto x = static_cast<uint8_t>(1 + k % 38), y = static_cast<uint8_t>(2 + k / 38);
    c.commands.insert(c.commands.end(), {3, 0x02, y, x});
  }
  c.commands.push_back(5);  // offset 251: never read as a command
  PutSecondGameCave(image, 0, c);
  const ImportResult r = Import(image);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Cell(Caves(), 0, 0, 16, 3), Wall);  // the 54th point
}

TEST_F(ImportTest, SecondGameCommandReachingOffset256StopsTheImport) {
  C64Image image = SecondGameImage();
  SecondGameCave c;
  c.commands = {2, 0x02, 1, 1, 1, 1, 0x02};  // 7 bytes: offsets 26..32
  for (int k = 0; k < 54; ++k) c.commands.insert(c.commands.end(), {3, 0x02, 5, static_cast<uint8_t>(1 + k % 38)});
  c.commands.insert(c.commands.end(), {4, 0x02, 10, 10, 1, 1, 1});  // a raster at offset 249 would end at 256
  PutSecondGameCave(image, 2, c);
  SecondGameCave b;
  b.commands = {3, 0x02, 2, 2, 0xFF};
  PutSecondGameCave(image, 1, b);
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.recognised);
  EXPECT_TRUE(r.stopped);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(IsStopMessage(log.lines[0])) << log.lines[0];
  EXPECT_EQ(Cell(Caves(), 2, 0, 1, 5), Wall);     // the commands before it stay
  EXPECT_EQ(Cell(Caves(), 2, 0, 10, 10), Dirt);   // the raster is not drawn
  EXPECT_EQ(Cell(Caves(), 1, 4, 2, 2), Wall);     // earlier caves stay
  EXPECT_EQ(Par(Caves(), 2, 1, PCaveTime), 62);   // every level's times were written on the first pass
}

}  // namespace
}  // namespace gravlin::test

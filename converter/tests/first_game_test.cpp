// The first game's engine: containers, parameters per level, random fill,
// objects, out-of-range caves and the stop rules.
#include "converter/primitives.h"
#include "converter/random_fill.h"
#include "converter/tests/import_fixture.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

// Cave B: a random fill and one object of each kind.
FirstGameCave CaveB() {
  FirstGameCave c;
  c.activeTime = 0;  // stored as 255
  c.value = 0;
  c.bonus = 25;
  // Each seed is 10 * level, which lets the test compute the seed for its expected fill.
  c.seeds = {0, 10, 20, 30, 40};
  c.diamonds = {0, 5, 6, 7, 8};
  c.times = {150, 0, 140, 130, 120};
  c.slimeClass = 3;
  c.objects = {0x10, 0x14, 0x08, 0x3A};  // boulder, diamond, firefly, amoeba
  // The first object has the highest probability. A later one overwrites it where both match, so
  // rising values would hide the earlier objects.
  c.probabilities = {60, 20, 5, 0};
  // The top two bits of a command choose the shape (0x00 point, 0x40 line, 0x80 filled box, 0xC0
  // box) and the low six bits are the element code: 0x87 is a filled box of code 7. Row bytes are
  // two higher than the grid row, so 4 means row 2.
  c.commands = {
      0x06, 3, 4,                 // InBox point at (3, 2)
      0x42, 1, 12, 5, 2,          // Wall line from (1, 10), length 5, right
      0x87, 10, 7, 4, 3, 0x14,    // SteelWall filled box at (10, 5), 4 x 3, Diamond inside
      0xC4, 20, 7, 3, 3,          // ExitClosed box at (20, 5), 3 x 3
      0xFF,
  };
  return c;
}

class FirstGameTest : public ImportTest, public ::testing::WithParamInterface<Container> {};

TEST_P(FirstGameTest, DecodesEveryLevelThroughEachContainer) {
  C64Image image = FirstGameImage();
  PutFirstGameCave(image, 1, CaveB());
  // Values other than 0, so that the checks below prove that a successful import goes back to the
  // first cave and level.
  conv->currentCave = 9;
  conv->currentLevel = 3;
  const ImportResult r = Import(image, GetParam());
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(conv->currentCave, 0);
  EXPECT_EQ(conv->currentLevel, 0);

  // The header's times and diamonds after the storing rules: time 0 at the second level becomes
  // 255, and diamonds 0 at the first level becomes 1.
  const uint8_t times[5] = {150, 255, 140, 130, 120};
  const uint8_t diamonds[5] = {1, 5, 6, 7, 8};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Par(Caves(), 1, level, PCaveTime), times[level]);
    EXPECT_EQ(Par(Caves(), 1, level, PDiamonds), diamonds[level]);
    EXPECT_EQ(Par(Caves(), 1, level, PValue), 0);
    EXPECT_EQ(Par(Caves(), 1, level, PBonus), 25);
    // The single activeTime byte supplies both the magic wall and the amoeba time, so its 0 turns
    // into 255 twice.
    EXPECT_EQ(Par(Caves(), 1, level, PMagicTime), 255);
    EXPECT_EQ(Par(Caves(), 1, level, PAmoebaTime), 255);
    EXPECT_EQ(Par(Caves(), 1, level, PSlime), 8);
    EXPECT_EQ(Par(Caves(), 1, level, PAmoebaMax), 200);  // not written by this engine

    // The level's own seed, the objects through the table, then the objects.
    CaveSet expected{};
    // The expected grid comes from the converter's own fill and primitives. This test therefore
    // checks the decoding, the seed per level and the order, with the fill first and the objects
    // drawn over it.
    RandomFill(expected, 1, level, static_cast<uint8_t>(10 * level),
               {BoulderStationary, DiamondStationary, FireflyLeft, Amoeba}, {60, 20, 5, 0});
    MessageSink none;
    const DrawTarget t{expected, 1, level, none};
    DrawPoint(t, InBox, 3, 2);
    DrawLine(t, Wall, 1, 10, 5, 2);
    DrawFilledBox(t, SteelWall, 10, 5, 4, 3, DiamondStationary);
    DrawBox(t, ExitClosed, 20, 5, 3, 3);
    // Only the 22 grid rows are compared, since the expected set has no parameters in row 22.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(Cell(Caves(), 1, level, x, y), Cell(expected, 1, level, x, y)) << x << "," << y;
  }
  // Fixed positions, independent of the primitives used above. (11, 6) lies inside the 4 x 3 box
  // at (10, 5) and shows the separate fill element.
  EXPECT_EQ(Cell(Caves(), 1, 0, 3, 2), InBox);
  EXPECT_EQ(Cell(Caves(), 1, 0, 11, 6), DiamondStationary);
  // The other caves are empty caves with the header's parameters.
  EXPECT_EQ(Cell(Caves(), 0, 2, 5, 5), Dirt);
  // Default caves give each level its own number, so 103 is the third time and 15 the fifth
  // diamond count. Reading a wrong level would be noticed.
  EXPECT_EQ(Par(Caves(), 0, 2, PCaveTime), 103);
  EXPECT_EQ(Par(Caves(), 19, 4, PDiamonds), 15);
}

INSTANTIATE_TEST_SUITE_P(Containers, FirstGameTest,
                         ::testing::Values(Container::Raw, Container::PC64, Container::Pxx));

// With all probabilities 0 the random fill is skipped. It would draw the full 40 x 22 grid and so
// replace the steel from column 19 on. Objects are not limited to the small area, which is why the
// Wall at (30, 13) appears.
TEST_F(ImportTest, FirstGameIntermissionWithoutFillKeepsTheSmallLayout) {
  C64Image image = FirstGameImage();
  FirstGameCave c;
  c.commands = {0x02, 30, 15, 0xFF};  // Wall at (30, 13), outside the 20 x 12 area
  PutFirstGameCave(image, 16, c);
  EXPECT_TRUE(Import(image).recognised);
  EXPECT_EQ(Cell(Caves(), 16, 0, 18, 10), Dirt);
  EXPECT_EQ(Cell(Caves(), 16, 0, 19, 10), SteelWall);
  EXPECT_EQ(Cell(Caves(), 16, 0, 25, 5), SteelWall);
  EXPECT_EQ(Cell(Caves(), 16, 0, 30, 13), Wall);
}

TEST_F(ImportTest, FirstGameCaveOutOfFileRangeReportsOncePerLevel) {
  C64Image image = FirstGameImage();
  // The largest pointer, 0xFFFF, leads to offset 0x1582D, beyond the 0x10000 bytes of the image.
  PointFirstGameCave(image, 2, 0x582E + 0xFFFF);  // past the 64 KB image
  FirstGameCave d;
  d.commands = {0x02, 5, 5, 0xFF};
  PutFirstGameCave(image, 3, d);
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.stopped);
  // One message for each of the five levels, without a level number. An unreachable cave is
  // skipped, while a read that runs off the end inside an object list stops the import.
  EXPECT_EQ(log.lines, std::vector<std::string>(5, "Cave C is out of filerange!"));
  EXPECT_EQ(Par(Caves(), 2, 0, PCaveTime), 120);  // the empty layout's defaults
  EXPECT_EQ(Cell(Caves(), 3, 4, 5, 3), Wall);     // the caves after it decode
}

TEST_F(ImportTest, FirstGameRowByteTwentyFourReachesThePrimitive) {
  C64Image image = FirstGameImage();
  FirstGameCave a;
  // Row byte 24 means row 22, one below the last grid row. The decoder lets it through, the
  // primitive reports it, and decoding goes on with the next object, so each level adds one
  // message.
  a.commands = {0x02, 5, 24, 0x02, 6, 4, 0xFF};
  PutFirstGameCave(image, 0, a);
  const ImportResult r = Import(image);
  EXPECT_FALSE(r.stopped);
  ASSERT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(log.lines[0], "Cave A/1 ERROR: Value out of range! (SET)");
  EXPECT_EQ(log.lines[4], "Cave A/5 ERROR: Value out of range! (SET)");
  EXPECT_EQ(Cell(Caves(), 0, 4, 6, 2), Wall);
}

TEST_F(ImportTest, FirstGameStopsOnImpossibleBytes) {
  // Row bytes 1 and 0 would give rows -1 and -2. A fill code takes a whole byte and can exceed the
  // 0x3F that six command bits can hold, and so can a random object.
  struct Case {
    const char* what;
    std::array<uint8_t, 4> objects, probabilities;
    std::vector<uint8_t> commands;
  } cases[] = {
      {"row byte 1", {}, {}, {0x02, 5, 4, 0x02, 6, 1, 0x02, 7, 4, 0xFF}},
      {"row byte 0 of a filled box", {}, {}, {0x02, 5, 4, 0x82, 6, 0, 2, 2, 1, 0xFF}},
      {"fill code 64", {}, {}, {0x02, 5, 4, 0x82, 6, 4, 2, 2, 64, 0xFF}},
      {"random object 0x40", {0x01, 0x40, 0, 0}, {10, 10, 0, 0}, {0x02, 5, 4, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCaveSet(conv->caves);
    log.lines.clear();
    C64Image image = FirstGameImage();
    FirstGameCave a, b;
    // Cave A is valid and marks (9, 7), which shows that results from before the stop are kept.
    a.commands = {0x07, 9, 9, 0xFF};
    PutFirstGameCave(image, 0, a);
    b.objects = c.objects;
    b.probabilities = c.probabilities;
    b.commands = c.commands;
    PutFirstGameCave(image, 1, b);
    const ImportResult r = Import(image);
    EXPECT_TRUE(r.recognised);
    EXPECT_TRUE(r.stopped);
    // A single message, as the import ends at cave B's first level and does not try the other
    // four.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(IsStopMessage(log.lines[0])) << log.lines[0];
    EXPECT_EQ(Cell(Caves(), 0, 4, 9, 7), SteelWall);  // cave A decoded before
    // 120 is the empty layout's time; decoding cave C would have stored its default of 101.
    EXPECT_EQ(Par(Caves(), 2, 0, PCaveTime), 120);    // cave C never reached
    // The random object case is left out: its bad byte belongs to the fill, which comes before the
    // object list.
    if (c.probabilities[0] == 0) {
      EXPECT_EQ(Cell(Caves(), 1, 0, 5, 2), Wall);  // objects before the bad one stay
    }
  }
}

TEST_F(ImportTest, FirstGameRandomObjectsAreOnlyCheckedWhenFilling) {
  C64Image image = FirstGameImage();
  FirstGameCave b;
  // These codes lie outside the table, but with all probabilities 0 there is no fill and they are
  // never looked up.
  b.objects = {0xFF, 0xFF, 0xFF, 0xFF};
  PutFirstGameCave(image, 1, b);
  const ImportResult r = Import(image);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ImportTest, FirstGameObjectListRunningIntoTheEndOfTheFile) {
  C64Image image = FirstGameImage();
  // Leaves exactly two bytes for cave T's list, which starts 32 bytes into its data. Cave T has
  // the highest data address, so the other caves stay complete.
  image.bytes.resize(FirstGameDataAt(19) + 32 + 2);
  FirstGameCave t;
  // Fills the image to its last byte and overwrites the default 0xFF. The point still needs its
  // row byte, and that read goes past the end.
  t.commands = {0x02, 5};  // cut off inside the object
  PutFirstGameCave(image, 19, t);
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.stopped);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(IsStopMessage(log.lines[0])) << log.lines[0];
}

}  // namespace
}  // namespace gravlin::test

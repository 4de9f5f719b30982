// The construction kit: whole sets in both variants, damaged records, the
// 48-record limit and single-cave program files.
#include "converter/tests/import_fixture.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

class KitSetTest : public ImportTest, public ::testing::WithParamInterface<Container> {};

TEST_P(KitSetTest, RecordsFillLevelsInPlayOrder) {
  C64Image image = KitSetImage(22);
  KitCave first;
  first.time = 0;
  first.diamonds = 0;
  first.value = 3;
  first.bonus = 0;
  first.slimeClass = 4;
  first.amoebaTime = 0;
  first.magicTime = 12;
  first.amoebaMax = 0;
  for (int x = 0; x < 16; ++x) first.cells[0][static_cast<size_t>(x)] = static_cast<uint8_t>(x);
  first.cells[20][39] = 14;  // InBox in the bottom-right corner of the record
  image.Put(0x7000, KitRecord(first));
  conv->currentCave = 4;
  conv->currentLevel = 4;

  const ImportResult r = Import(image, GetParam());
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(conv->currentCave, 0);
  EXPECT_EQ(conv->currentLevel, 0);

  const CaveSet& s = Caves();
  const uint8_t row0[16] = {BoulderStationary, DiamondStationary, MagicWall, Wall,    SteelWall, HorizExpWall,
                            Dummy,             Dirt,              FireflyLeft, ButterflyDown, Amoeba, Slime,
                            ExitClosed,        ExitClosed,        InBox,     Space};
  for (int x = 0; x < 16; ++x) EXPECT_EQ(Cell(s, 0, 0, x, 0), row0[x]) << x;
  EXPECT_EQ(Cell(s, 0, 0, 39, 20), InBox);
  EXPECT_EQ(Cell(s, 0, 0, 20, 10), Space);
  EXPECT_EQ(Cell(s, 0, 0, 20, 21), SteelWall);  // row 21 is not in the record
  const uint8_t params[12] = {255, 1, 3, 0, 12, 255, 1, 32, 4, 16, 21, 4};
  for (int p = 0; p < 12; ++p) EXPECT_EQ(Par(s, 0, 0, p), params[p]) << "parameter " << p;

  // Record i lands in the cave of play index ((i-1) mod 20) + 1, level (i-1) div 20.
  const struct {
    int record, cave, level;
  } places[] = {{2, 1, 0}, {5, 16, 0}, {6, 4, 0}, {10, 17, 0}, {20, 19, 0}, {21, 0, 1}, {22, 1, 1}};
  for (auto p : places) EXPECT_EQ(Par(s, p.cave, p.level, PCaveTime), p.record) << "record " << p.record;
  EXPECT_EQ(Par(s, 2, 1, PCaveTime), 120);  // no record 23
  EXPECT_EQ(Cell(s, 2, 1, 5, 5), Dirt);
}

INSTANTIATE_TEST_SUITE_P(Containers, KitSetTest, ::testing::Values(Container::Raw, Container::Pxx));

TEST_F(ImportTest, KitDamagedRecordIsReportedAndStillDecoded) {
  C64Image image = KitSetImage(4);
  image.PutText(0x7000 + 2 * 512, "DDXD");
  Import(image);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Cave C/1 is damaged ?"});
  EXPECT_EQ(Par(Caves(), 2, 0, PCaveTime), 3);
  EXPECT_EQ(Par(Caves(), 3, 0, PCaveTime), 4);
}

TEST_F(ImportTest, KitVariantBContinuationBytes) {
  C64Image image = KitSetImage(3);
  image.bytes[0x5E8C] = 0;  // variant B: continuation of record i at 0x5E97 + 13 i
  Import(image);
  EXPECT_EQ(Par(Caves(), 0, 0, PCaveTime), 1);
  EXPECT_EQ(Par(Caves(), 1, 0, PCaveTime), 120);  // only record 1

  image.bytes[0x5EA4] = 14;
  Import(image);
  EXPECT_EQ(Par(Caves(), 1, 0, PCaveTime), 2);
  EXPECT_EQ(Par(Caves(), 2, 0, PCaveTime), 120);
}

TEST_F(ImportTest, KitSetStopsAfter48Records) {
  C64Image image = KitSetImage(48);
  for (size_t i = 1; i <= 60; ++i) image.bytes[0x5E8B + i] = 25;
  image.PutText(0x7000 + 48 * 512, "DDDD");  // a 49th record is never looked at
  const ImportResult r = Import(image);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Par(Caves(), 6, 2, PCaveTime), 48);   // record 48: cave G, level 3
  EXPECT_EQ(Par(Caves(), 7, 2, PCaveTime), 120);  // cave H level 3 stays empty
}

TEST_F(ImportTest, KitCaveFileGoesIntoTheCurrentCaveAndLevel) {
  KitCave k;
  k.cells[0].fill(4);  // steel
  k.cells[10][20] = 14;
  k.time = 77;
  k.amoebaMax = 66;
  const std::vector<uint8_t> file = KitCaveFile(k);
  conv->currentCave = 2;
  conv->currentLevel = 2;
  auto before = std::make_unique<CaveSet>(Caves());
  const ImportResult r = Import(file);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(conv->currentCave, 2);
  EXPECT_EQ(conv->currentLevel, 2);
  EXPECT_EQ(Cell(Caves(), 2, 2, 20, 10), InBox);
  EXPECT_EQ(Cell(Caves(), 2, 2, 5, 5), Space);
  EXPECT_EQ(Par(Caves(), 2, 2, PCaveTime), 77);
  EXPECT_EQ(Par(Caves(), 2, 2, PAmoebaMax), 66);
  // Nothing outside rows 0..20 and the record's parameters of C/3 changed.
  for (size_t i = 0; i < CaveSetSize; ++i) {
    const size_t x = i / 2400, slot = i % 2400 / 24, y = i % 24;
    const bool written = slot == 2 * 5 + 2 && (y <= 20 || (y == 22 && x <= 9 && x != 7 && x != 8));
    if (!written) {
      ASSERT_EQ(Caves()[i], (*before)[i]) << "offset " << i;
    }
  }

  // Again, one cave further on: a second copy.
  conv->currentCave = 3;
  Import(file);
  EXPECT_EQ(Cell(Caves(), 3, 2, 20, 10), InBox);
  EXPECT_EQ(Cell(Caves(), 2, 2, 20, 10), InBox);
}

}  // namespace
}  // namespace gravlin::test

// The single-cave file, set files and names, the cave shifts and the
// preview's choice of tile pictures.
#include <gtest/gtest.h>

#include <memory>

#include "converter/cave_shift.h"
#include "converter/preview_tiles.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"
#include "converter/tests/c64_images.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

// A set whose every byte tells where it is.
std::unique_ptr<CaveSet> PatternSet() {
  auto s = std::make_unique<CaveSet>();
  // i * 7 alone would repeat every 256 bytes. The slow term i / 251 breaks that: byte 0 is 0, but
  // byte 256 is 1.
  for (size_t i = 0; i < s->size(); ++i) (*s)[i] = static_cast<uint8_t>(i * 7 + i / 251);
  return s;
}

TEST(CaveRecordTest, Layout) {
  const auto s = PatternSet();
  const CaveRecord r = BuildCaveRecord(*s, 1, 3);
  // A record is stored by columns, 24 bytes each, which makes 40 * 24 = 960 bytes. Row 22 carries
  // parameters only in its first 12 columns; the source pattern's other bytes in rows 22 and 23
  // must come out as 0.
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 22; ++y) ASSERT_EQ(r[static_cast<size_t>(x * 24 + y)], Cell(*s, 1, 3, x, y));
    ASSERT_EQ(r[static_cast<size_t>(x * 24 + 22)], x < 12 ? Par(*s, 1, 3, x) : 0) << x;
    ASSERT_EQ(r[static_cast<size_t>(x * 24 + 23)], 0);
  }
  EXPECT_EQ(r[286], Par(*s, 1, 3, 11));  // the last parameter byte
}

TEST(CaveRecordTest, FileRoundTripIntoAnotherCave) {
  TempDir dir;
  const auto source = PatternSet();
  const std::string path = dir.File("B-2.gvl");
  ASSERT_TRUE(WriteCaveRecordFile(path, BuildCaveRecord(*source, 1, 1)));
  EXPECT_EQ(ReadAll(path).size(), 960u);

  auto target = std::make_unique<CaveSet>();
  // A filler other than 0, because the record itself has 0 in its unused places. Copying those by
  // mistake would show.
  target->fill(0xEE);
  const auto record = ReadCaveRecordFile(path);
  ASSERT_TRUE(record);
  ApplyCaveRecord(*target, 16, 3, *record);
  for (size_t i = 0; i < CaveSetSize; ++i) {
    // Takes the index apart as x * 2400 + slot * 24 + y, where each column holds 100 slots, one
    // per cave and level. Cave 16 at level 3 is slot 16 * 5 + 3 = 83.
    const int x = static_cast<int>(i / 2400), slot = static_cast<int>(i % 2400 / 24), y = static_cast<int>(i % 24);
    // Everything outside this one slot, and the unused part of rows 22 and 23 inside it, has to
    // keep 0xEE.
    const bool copied = slot == 16 * 5 + 3 && (y < 22 || (y == 22 && x < 12));
    ASSERT_EQ((*target)[i], copied ? (*source)[CellIndex(x, 1, 1, y)] : 0xEE) << x << "," << slot << "," << y;
  }
}

TEST(CaveRecordTest, ShortFilesAreNotRead) {
  TempDir dir;
  // One byte short of a full record is refused, while a longer file is accepted and only its first
  // 960 bytes count.
  EXPECT_FALSE(ReadCaveRecordFile(dir.Write("short.gvl", std::vector<uint8_t>(959, 1))));
  EXPECT_FALSE(ReadCaveRecordFile(dir.File("missing.gvl")));
  std::vector<uint8_t> longer(1000, 2);
  longer[959] = 9;
  const auto r = ReadCaveRecordFile(dir.Write("long.gvl", longer));
  ASSERT_TRUE(r);
  EXPECT_EQ((*r)[959], 9);
}

TEST(SetFilesTest, ReadsTheFirst96000BytesOrNothing) {
  TempDir dir;
  auto set = std::make_unique<CaveSet>();
  set->fill(3);
  EXPECT_FALSE(ReadConverterSetFile(dir.Write("short.gvc", std::vector<uint8_t>(95999, 1)), *set));
  EXPECT_FALSE(ReadConverterSetFile(dir.File("missing.gvc"), *set));
  // On Linux opening a folder for reading can succeed, so the failure may only show when reading.
  EXPECT_FALSE(ReadConverterSetFile(dir.Path().string(), *set));  // a folder
  // A failed read must leave the caller's set as it was, including after the file that is one byte
  // short.
  EXPECT_EQ((*set)[500], 3);
  std::vector<uint8_t> bytes(100000, 5);
  bytes[95999] = 6;
  EXPECT_TRUE(ReadConverterSetFile(dir.Write("big.gvc", bytes), *set));
  EXPECT_EQ((*set)[0], 5);
  EXPECT_EQ((*set)[95999], 6);

  ASSERT_TRUE(WriteConverterSetFile(dir.File("out.gvc"), *set));
  // The file is the bare set, with no header or trailer.
  EXPECT_EQ(ReadAll(dir.File("out.gvc")), std::vector<uint8_t>(set->begin(), set->end()));
  // Missing parent folders are not created; the write reports failure.
  EXPECT_FALSE(WriteConverterSetFile(dir.File("no/such/folder/out.gvc"), *set));
}

TEST(SetFilesTest, SetNameAndProposedCaveFileName) {
  // The folder part goes, and so does a known extension, but only the last one: "a.b.c64" becomes
  // "a.b". An extension such as ".game" stays, and ".prg" alone is kept because nothing would be
  // left of the name.
  const std::pair<const char*, const char*> names[] = {
      {"Game.prg", "Game"},   {"abc", "abc"},         {"my.game", "my.game"}, {"/x/y/Caves.gvc", "Caves"},
      {".prg", ".prg"},       {"dump.p00", "dump"},   {"a.b.c64", "a.b"},
  };
  for (auto [path, name] : names) EXPECT_EQ(SetNameFromPath(path), name) << path;
  // Cave letter and level are joined by a hyphen, as the slash used in CaveLabel would split a
  // path.
  EXPECT_EQ(SingleCaveFileName("Empty", 0, 0), "Empty A-1");
  EXPECT_EQ(SingleCaveFileName("Game", 17, 4), "Game R-5");
}

TEST(CaveShiftTest, ShiftsAreCyclicAndKeepTheParameters) {
  const auto original = PatternSet();
  auto s = std::make_unique<CaveSet>(*original);
  MoveCaveDown(*s, 5, 2);
  EXPECT_EQ(Cell(*s, 5, 2, 7, 0), Cell(*original, 5, 2, 7, 21));
  EXPECT_EQ(Cell(*s, 5, 2, 7, 9), Cell(*original, 5, 2, 7, 8));
  MoveCaveRight(*s, 5, 2);
  // After one step down and one right, the former bottom right cell has wrapped round both edges
  // into the top left corner.
  EXPECT_EQ(Cell(*s, 5, 2, 0, 0), Cell(*original, 5, 2, 39, 21));
  // With the single steps above this makes 22 moves down and 40 right, a full turn each way.
  // Comparing the whole set then also shows that parameters and other caves were not touched.
  for (int i = 1; i < 22; ++i) MoveCaveDown(*s, 5, 2);
  for (int i = 1; i < 40; ++i) MoveCaveRight(*s, 5, 2);
  EXPECT_EQ(*s, *original);
}

TEST(CaveShiftTest, CellToCornerInAllFiveLevels) {
  auto conv = std::make_unique<ConverterSet>();
  const auto original = PatternSet();
  conv->caves = *original;
  conv->currentCave = 17;
  conv->currentLevel = 3;
  // The corner itself is a shift by nothing, and positions outside the 40 x 22 grid are ignored.
  MoveCellToCorner(*conv, 0, 0);
  EXPECT_EQ(conv->caves, *original);
  MoveCellToCorner(*conv, 40, 5);  // outside the preview
  MoveCellToCorner(*conv, 5, -1);
  EXPECT_EQ(conv->caves, *original);

  // The shift wraps the full grid, even for an intermission: (39, 21) lands on (39 - 20, 21 - 10)
  // = (19, 11).
  MoveCellToCorner(*conv, 20, 10);
  EXPECT_EQ(conv->currentLevel, 3);
  // All levels of the cave move, although level 3 is current, and the current level is the same
  // afterwards. The neighbouring cave 16 stays put.
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Cell(conv->caves, 17, level, 0, 0), Cell(*original, 17, level, 20, 10));
    EXPECT_EQ(Cell(conv->caves, 17, level, 19, 11), Cell(*original, 17, level, 39, 21));
    EXPECT_EQ(Cell(conv->caves, 16, level, 0, 0), Cell(*original, 16, level, 0, 0));
  }
}

TEST(PreviewTilesTest, PictureForEachElement) {
  const std::pair<uint8_t, int> table[] = {
      {Space, 7},        {Wall, 6},           {MagicWall, 16},    {ExitClosed, 15},      {SteelWall, 1},
      {HorizExpWall, 14}, {VertExpWall, 14},   {FireflyLeft, 10},  {FireflyDown, 10},     {ButterflyDown, 9},
      {ButterflyRight, 9}, {BoulderStationary, 5}, {BoulderFalling, 5}, {DiamondStationary, 4},
      {DiamondFalling, 4}, {Amoeba, 8},        {Slime, 12},        {InBox, 3},            {Dummy, 13},
      {ExitOpen, 11},     {Delvin, 11},        {200, 11},
  };
  // Only Dirt is checked across the caves; these elements are checked with cave 3 alone. ExitOpen,
  // Delvin and the unknown code 200 share picture 11.
  for (auto [element, picture] : table) EXPECT_EQ(TilePictureFor(element, 3), picture) << int(element);
  // The eight pictures of caves 0 to 7 repeat for 8 to 15, and the four intermissions share
  // picture 20.
  const int dirt[20] = {2, 17, 18, 19, 21, 22, 23, 24, 2, 17, 18, 19, 21, 22, 23, 24, 20, 20, 20, 20};
  for (int cave = 0; cave < 20; ++cave) EXPECT_EQ(TilePictureFor(Dirt, cave), dirt[cave]) << cave;
}

}  // namespace
}  // namespace gravlin::test

/*
 * Checks the cave-set file on disk: its byte layout, the sizes accepted, the upgrade of sets
 * without a format marker, and how a write replaces a file. Each test works in a folder of its
 * own, made before it and removed after it. Several tests compare raw bytes at fixed offsets, so
 * that the layout itself is pinned and not merely what the reader and writer agree on between
 * themselves.
 */
#include "caves/cave_set_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/elements.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

class CaveSetFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("gravlin-caves-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers are reused, so a run that was cut short may have left a folder of this name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A file that cannot be opened gives an empty vector, so a missing file shows up as a wrong size
  // or content.
  static std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir_;
};

TEST_F(CaveSetFileTest, FreshSetSavedAtOnceMatchesTheByteExamples) {
  CaveSet set{};
  NewCaveSet(set);
  ASSERT_TRUE(WriteCaveSetFile(Path("fresh.gvc"), set));
  const auto bytes = ReadAll(Path("fresh.gvc"));
  ASSERT_EQ(bytes.size(), 96000u);
  // Cells lie column by column, 2400 bytes to a column, with 24 rows for each level. In the first
  // level, cell (x, y) is therefore byte x * 2400 + y: the marker at 23 is column 0, row 23, and
  // the cave time at 22 is the row above it.
  EXPECT_EQ(bytes[23], 222);     // format marker
  EXPECT_EQ(bytes[0], 7);        // cave A level 1, cell (0,0): steel
  EXPECT_EQ(bytes[2400 + 1], 1); // cell (1,1): dirt
  EXPECT_EQ(bytes[22], 120);     // cave time of cave A level 1
  // Intermissions are 20 x 12 dirt fields inside steel.
  EXPECT_EQ(bytes[CellIndex(18, 16, 0, 10)], Dirt);
  EXPECT_EQ(bytes[CellIndex(19, 16, 0, 10)], SteelWall);
  EXPECT_EQ(bytes[CellIndex(5, 16, 0, 11)], SteelWall);
  // Defaults of the row-22 parameters in every slot.
  const uint8_t row22[12] = {120, 10, 5, 10, 20, 50, 200, 32, 4, 18, 21, 4};
  // Cave index 19 and level index 4 are the last slot, so this also shows that the defaults reach
  // the end of the set.
  for (int x = 0; x < 12; ++x) EXPECT_EQ(bytes[CellIndex(x, 19, 4, 22)], row22[x]) << x;
}

TEST_F(CaveSetFileTest, UpgradeFillsDefaultsAndKeepsGridsParametersDemosAndContinuePoint) {
  CaveSet set{};
  // A pattern unlike the defaults shows which bytes the upgrade keeps and which it overwrites. The
  // marker is then cleared, as a set already marked 222 would not be upgraded.
  set.fill(0x55);
  SetRecordByte(set, RFormatMarker) = 0;
  set[CellIndex(3, 5, 2, 7)] = BoulderStationary;
  DemoSlot slot{&set, 7};
  slot.Flag() = 255;
  UpgradeCaveSet(set);

  EXPECT_EQ(SetRecordByte(set, RFormatMarker), 222);
  EXPECT_EQ(set[CellIndex(3, 5, 2, 7)], BoulderStationary);
  EXPECT_EQ(Param(set, 5, 2, PCaveTime), 0x55);
  EXPECT_TRUE(slot.HasDemo());
  EXPECT_EQ(SetRecordByte(set, RContinueCave), 0x55);
  EXPECT_EQ(ReadSetRecordScore(set, RHighScore), 0);
  const uint8_t row23[15] = {32, 105, 0, 0, 6, 3, 2, 2, 2, 6, 3, 6, 4, 1, 0};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Param(set, 13, 3, 10 + i, 23), row23[i]) << i;
  const uint8_t generator[10] = {0, 80, 60, 40, 20, 1, 2, 3, 6, 19};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Param(set, 13, 3, 12 + i, 22), generator[i]) << i;
  // Graphics-set choices by cave number.
  EXPECT_EQ(Param(set, 13, 0, GraphicsColumn(BoulderSet)), 4);
  // For cave index 13 the remainders are 13 % 8 = 5, 13 % 4 = 1 and 13 % 2 = 1. Cave index 17 is
  // an intermission and gets dirt set 8, not 17 % 8 = 1.
  EXPECT_EQ(Param(set, 13, 0, GraphicsColumn(DirtSet)), 13 % 8);
  EXPECT_EQ(Param(set, 17, 0, GraphicsColumn(DirtSet)), 8);
  EXPECT_EQ(Param(set, 13, 0, GraphicsColumn(WallSet)), 13 % 4);
  EXPECT_EQ(Param(set, 13, 0, GraphicsColumn(MagicWallSet)), 13 % 2);
  EXPECT_EQ(Param(set, 13, 0, GraphicsColumn(ExitSet)), 13 % 4);
  // The high-score table is emptied: scores and name lengths.
  for (int entry = 1; entry <= 10; ++entry)
    for (int x = 20; x <= 23; ++x) EXPECT_EQ(set[static_cast<size_t>(x * 2400 + (80 + entry) * 24 + 11)], 0);

  // A marked set is left alone.
  CaveSet again = set;
  Param(again, 0, 0, PAcidSpeed) = 9;
  UpgradeCaveSet(again);
  EXPECT_EQ(Param(again, 0, 0, PAcidSpeed), 9);
}

TEST_F(CaveSetFileTest, SizeCheckAcceptsWhole128ByteUnitsOf96000) {
  // Only whole units count: 96000 / 128 is 750, and 96127 still holds 750 with 127 bytes left
  // over. 95999 holds 749 and 96128 holds 751, so both are refused.
  struct Case {
    size_t size;
    bool loads;
  } cases[] = {{96000, true}, {96127, true}, {95999, false}, {96128, false}, {0, false}};
  for (const auto& c : cases) {
    const std::string path = Path("size" + std::to_string(c.size) + ".gvc");
    std::vector<uint8_t> bytes(c.size, 1);
    // Marks the set as current so that loading has nothing to upgrade. The test on the size keeps
    // the empty file from being written past its end.
    if (c.size > 23) bytes[23] = 222;
    WriteBytes(path, bytes);
    CaveSet set{};
    set.fill(9);
    const LoadResult r = LoadCaveSet(path, set);
    EXPECT_EQ(r == LoadResult::Loaded, c.loads) << c.size;
    // The 9 from the fill must still be there after a refused file: a failed load may not touch
    // the caller's set.
    EXPECT_EQ(set[5], c.loads ? 1 : 9) << c.size;
  }
  CaveSet set{};
  EXPECT_EQ(LoadCaveSet(Path("missing.gvc"), set), LoadResult::Rejected);
  EXPECT_EQ(LoadCaveSet(dir_.string(), set), LoadResult::Rejected);
}

TEST_F(CaveSetFileTest, LoadUpgradesASetWithoutMarkerAndRoundTripsByteForByte) {
  CaveSet original{};
  NewCaveSet(original);
  original[CellIndex(10, 3, 1, 5)] = Amoeba;
  WriteSetRecordScore(original, RHighScore, 1000000);
  ASSERT_TRUE(WriteCaveSetFile(Path("a.gvc"), original));
  CaveSet loaded{};
  ASSERT_EQ(LoadCaveSet(Path("a.gvc"), loaded), LoadResult::Loaded);
  EXPECT_EQ(loaded, original);
  // 1 000 000 is stored as 15, 66, 64.
  const auto bytes = ReadAll(Path("a.gvc"));
  // Three bytes, highest first: 15 * 65536 + 66 * 256 + 64 = 1000000. They lie in row 23 of
  // columns 1, 2 and 3, hence the steps of 2400.
  EXPECT_EQ(bytes[2423], 15);
  EXPECT_EQ(bytes[4823], 66);
  EXPECT_EQ(bytes[7223], 64);

  std::vector<uint8_t> foreign(bytes);
  // Without the marker the same bytes count as an old set, so loading upgrades them and the high
  // score is emptied.
  foreign[23] = 0;
  WriteBytes(Path("b.gvc"), foreign);
  ASSERT_EQ(LoadCaveSet(Path("b.gvc"), loaded), LoadResult::Loaded);
  EXPECT_EQ(loaded[23], 222);
  EXPECT_EQ(ReadSetRecordScore(loaded, RHighScore), 0);
}

TEST_F(CaveSetFileTest, WriteReplacesWholeFileAndLeavesNoTemporaryBehind) {
  const std::string path = Path("set.gvc");
  // The old file is longer than a set, so any of it left behind would show in the size.
  WriteBytes(path, std::vector<uint8_t>(200000, 3));
  CaveSet set{};
  NewCaveSet(set);
  ASSERT_TRUE(WriteCaveSetFile(path, set));
  EXPECT_EQ(ReadAll(path).size(), 96000u);
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

TEST_F(CaveSetFileTest, FailedWriteLeavesWhatWasThereAndReportsFailure) {
  CaveSet set{};
  NewCaveSet(set);
  // Missing folders are not created on the way.
  EXPECT_FALSE(WriteCaveSetFile(Path("no/such/folder/set.gvc"), set));

  // A target that cannot be replaced (a folder with something in it) stays as it was.
  const std::string blocked = Path("blocked.gvc");
  // A folder that is not empty cannot be replaced by a file, so the write gets as far as the
  // replacement and fails there.
  fs::create_directories(blocked);
  WriteBytes(blocked + "/inside", {1, 2, 3});
  EXPECT_FALSE(WriteCaveSetFile(blocked, set));
  EXPECT_EQ(ReadAll(blocked + "/inside"), (std::vector<uint8_t>{1, 2, 3}));
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

}  // namespace
}  // namespace gravlin

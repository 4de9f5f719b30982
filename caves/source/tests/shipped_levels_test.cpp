// The cave set that ships with the game, compiled from levels/gravlin.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "caves/source/cave_compiler.h"
#include "caves/source/headless_play.h"
#include "caves/source/move_script.h"
#include "caves/source/source_reader.h"
#include "engine/replay.h"

namespace gravlin {
namespace {

class ShippedLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    src_ = new SetSource;
    std::vector<SourceError> errors;
    ok_ = ReadSourceFolder(GRAVLIN_LEVELS_DIR, *src_, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.Text();
    set_ = new CaveSet;
    CompileCaveSet(*src_, *set_);
  }
  static void TearDownTestSuite() {
    delete src_;
    delete set_;
  }
  static SetSource* src_;
  static CaveSet* set_;
  static bool ok_;
};

SetSource* ShippedLevels::src_ = nullptr;
CaveSet* ShippedLevels::set_ = nullptr;
bool ShippedLevels::ok_ = false;

TEST_F(ShippedLevels, CompileWithoutErrors) { EXPECT_TRUE(ok_); }

TEST_F(ShippedLevels, EveryDemoReachesTheExit) {
  int demos = 0;
  for (int c = 0; c < CaveCount; ++c) {
    if (!DemoStored(*set_, c)) continue;
    ++demos;
    const ReplayResult r = ReplayDemo(*set_, c);
    EXPECT_EQ(r.end, PlayEnd::Exit) << "cave " << static_cast<char>('A' + c) << " ends with "
                                      << PlayEndName(r.end) << " after " << r.scans << " scans";
    const int needed = Param(*set_, c, r.level, PDiamonds);
    EXPECT_GE(r.diamonds, needed) << "cave " << static_cast<char>('A' + c);
  }
  EXPECT_GE(demos, 12);
}

TEST_F(ShippedLevels, EveryCaveAndLevelIsPlayable) {
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l)
      EXPECT_TRUE(CaveIsPlayable(*set_, c, l)) << static_cast<char>('A' + c) << l + 1;
}

TEST_F(ShippedLevels, EachLevelAsksMoreThanTheOneBefore) {
  for (int c = 0; c < CaveCount; ++c) {
    for (int l = 1; l < LevelCount; ++l) {
      const int time0 = Param(*set_, c, l - 1, PCaveTime), time1 = Param(*set_, c, l, PCaveTime);
      const int need0 = Param(*set_, c, l - 1, PDiamonds), need1 = Param(*set_, c, l, PDiamonds);
      EXPECT_LE(time1, time0) << static_cast<char>('A' + c) << l + 1;
      EXPECT_GE(need1, need0) << static_cast<char>('A' + c) << l + 1;
      EXPECT_TRUE(time1 < time0 || need1 > need0) << static_cast<char>('A' + c) << l + 1;
    }
  }
}

// ways/X.ways: "level N" followed by "moves" lines, one block per level.
std::vector<std::pair<int, std::vector<uint8_t>>> ReadWays(int cave) {
  std::ifstream in(std::string(GRAVLIN_LEVELS_DIR) + "/ways/" + static_cast<char>('A' + cave) + ".ways");
  std::vector<std::pair<int, std::vector<uint8_t>>> ways;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, word, error;
    words >> key;
    if (key == "level") {
      int n = 0;
      words >> n;
      ways.push_back({n - 1, {}});
    } else if (key == "moves" && !ways.empty()) {
      while (words >> word) EXPECT_TRUE(ParseMoveToken(word, ways.back().second, error)) << error;
    }
  }
  return ways;
}

TEST_F(ShippedLevels, EveryLevelHasAWayToTheExit) {
  for (int c = 0; c < CaveCount; ++c) {
    const auto ways = ReadWays(c);
    ASSERT_EQ(ways.size(), static_cast<size_t>(LevelCount)) << static_cast<char>('A' + c);
    for (const auto& [level, moves] : ways) {
      HeadlessPlay play(*set_, c, level);
      play.Step(0);
      for (uint8_t m : moves) play.Step(m);
      EXPECT_EQ(play.status(), PlayEnd::Exit) << static_cast<char>('A' + c) << level + 1 << " after "
                                                 << play.scans() << " scans\n" << play.Picture();
    }
  }
}

TEST_F(ShippedLevels, DecompilingAndCompilingGivesTheSameBytes) {
  auto back = std::make_unique<CaveSet>();
  const SetSource src = DecompileCaveSet(*set_);
  EXPECT_TRUE(src.freeBytes.empty());  // the shipped set has no stray bytes
  CompileCaveSet(src, *back);
  EXPECT_TRUE(*back == *set_);
}

}  // namespace
}  // namespace gravlin

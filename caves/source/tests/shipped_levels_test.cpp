// The cave sets that ship with the game, each compiled from levels/<set>.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "caves/source/cave_compiler.h"
#include "caves/source/cave_report.h"
#include "caves/source/headless_play.h"
#include "caves/source/source_reader.h"
#include "caves/source/ways_file.h"
#include "engine/replay.h"

namespace gravlin {
namespace {

// What a set is held to beyond its own rules: the first set teaches, so its
// levels may rise more gently than those of the sets after it.
struct RisingLimits {
  int pairsWonByLowerWayAtMost;  // of the pairs (way of level k, level k + 1)
  int cavesLevel5AtLeast40;      // caves whose level-5 way uses >= 40 % of the time
};

struct ShippedSet {
  const char* folder;  // under levels/
  int demosAtLeast;    // the first set shows a demo for most caves, later ones for all
  RisingLimits rising;
};

// GoogleTest calls this to show the parameter, so failures name the folder and not raw bytes.
void PrintTo(const ShippedSet& set, std::ostream* out) { *out << set.folder; }

const ShippedSet kShippedSets[] = {{"gravlin", 12, {20, 10}}, {"undermine", CaveCount, {5, 14}}};

// The rules every shipped set keeps alike.
constexpr int kInBoxCellsAtLeast = 12;
constexpr int kCavesOnOneExitAtMost = 3;
constexpr double kDirtShareAtMost = 0.70;
constexpr int kReversalsAtMost = 5;
constexpr int kShortWaitsAtMost = 10;

// Owns one set in both forms. The compiled bytes sit on the heap, and ok stays false until the
// reader reports success.
struct CompiledSet {
  bool ok = false;
  SetSource src;
  std::unique_ptr<CaveSet> set = std::make_unique<CaveSet>();
};

// Each set is read and compiled once for all the tests that look at it.
const CompiledSet& Compiled(const std::string& folder) {
  // Map nodes do not move when another set is added, so returned references and the fixtures'
  // pointers stay valid for the whole run.
  static std::map<std::string, CompiledSet> sets;
  // An existing entry is left as it is, so a set that failed to read is not tried again and its
  // errors are reported once.
  auto [it, fresh] = sets.try_emplace(folder);
  if (fresh) {
    std::vector<SourceError> errors;
    it->second.ok = ReadSourceFolder(std::string(GRAVLIN_LEVELS_ROOT) + "/" + folder, it->second.src, errors);
    for (const auto& e : errors) ADD_FAILURE() << folder << ": " << e.Text();
    // Compiles even after read errors, so the other tests have bytes to look at;
    // CompileWithoutErrors checks ok.
    CompileCaveSet(it->second.src, *it->second.set);
  }
  return it->second;
}

class ShippedLevels : public ::testing::TestWithParam<ShippedSet> {
 protected:
  // Runs before each test but only borrows from the cache, so the set must not be changed here.
  // That is why set_ points to const.
  void SetUp() override {
    const CompiledSet& c = Compiled(GetParam().folder);
    ok_ = c.ok;
    set_ = c.set.get();
  }
  std::string Dir() const { return std::string(GRAVLIN_LEVELS_ROOT) + "/" + GetParam().folder; }
  bool ok_ = false;
  const CaveSet* set_ = nullptr;
};

TEST_P(ShippedLevels, CompileWithoutErrors) { EXPECT_TRUE(ok_); }

TEST_P(ShippedLevels, EveryDemoReachesTheExit) {
  int demos = 0;
  for (int c = 0; c < CaveCount; ++c) {
    // Caves without a demo are no failure by themselves; the count at the end catches too many of
    // them.
    if (!DemoStored(*set_, c)) continue;
    ++demos;
    const ReplayResult r = ReplayDemo(*set_, c);
    EXPECT_EQ(r.end, PlayEnd::Exit) << "cave " << static_cast<char>('A' + c) << " ends with "
                                      << PlayEndName(r.end) << " after " << r.scans << " scans";
    // The demand is read for the level the replay reports, because it differs between levels.
    const int needed = Param(*set_, c, r.level, PDiamonds);
    EXPECT_GE(r.diamonds, needed) << "cave " << static_cast<char>('A' + c);
  }
  EXPECT_GE(demos, GetParam().demosAtLeast);
}

TEST_P(ShippedLevels, EveryCaveAndLevelIsPlayable) {
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l)
      EXPECT_TRUE(CaveIsPlayable(*set_, c, l)) << static_cast<char>('A' + c) << l + 1;
}

TEST_P(ShippedLevels, EachLevelAsksMoreThanTheOneBefore) {
  for (int c = 0; c < CaveCount; ++c) {
    for (int l = 1; l < LevelCount; ++l) {
      const int time0 = Param(*set_, c, l - 1, PCaveTime), time1 = Param(*set_, c, l, PCaveTime);
      const int need0 = Param(*set_, c, l - 1, PDiamonds), need1 = Param(*set_, c, l, PDiamonds);
      EXPECT_LE(time1, time0) << static_cast<char>('A' + c) << l + 1;
      EXPECT_GE(need1, need0) << static_cast<char>('A' + c) << l + 1;
      // The two checks above allow equal values, so this one asks for a real step in at least one.
      // Time 120 to 110 with 10 diamonds both times passes; 120 and 10 twice fails.
      EXPECT_TRUE(time1 < time0 || need1 > need0) << static_cast<char>('A' + c) << l + 1;
    }
  }
}

TEST_P(ShippedLevels, EveryLevelHasAWayToTheExit) {
  for (int c = 0; c < CaveCount; ++c) {
    const StoredWays ways = ReadStoredWays(Dir(), c);
    for (const auto& e : ways.errors) ADD_FAILURE() << e;
    for (int level = 0; level < LevelCount; ++level) {
      ASSERT_TRUE(ways.levels[static_cast<size_t>(level)].has_value()) << static_cast<char>('A' + c) << level + 1;
      HeadlessPlay play(*set_, c, level);
      play.Step(0);
      for (uint8_t m : *ways.levels[static_cast<size_t>(level)]) play.Step(m);
      EXPECT_EQ(play.status(), PlayEnd::Exit) << static_cast<char>('A' + c) << level + 1 << " after "
                                                 << play.scans() << " scans\n" << play.Picture();
    }
  }
}

TEST_P(ShippedLevels, DecompilingAndCompilingGivesTheSameBytes) {
  // Starts as a separate set, so the comparison below cannot pass by looking at the same bytes
  // twice.
  auto back = std::make_unique<CaveSet>();
  const SetSource src = DecompileCaveSet(*set_);
  EXPECT_TRUE(src.freeBytes.empty());  // the shipped set has no stray bytes
  CompileCaveSet(src, *back);
  EXPECT_TRUE(*back == *set_);
}

// Every set after the first is new ground: none of its caves, at any level,
// repeats the cells of a cave of the first set.
TEST_P(ShippedLevels, NoCaveRepeatsACaveOfTheFirstSet) {
  const CaveSet& first = *Compiled(kShippedSets[0].folder).set;
  // Comparing addresses is enough, because Compiled returns the same object each time for one
  // folder.
  if (set_ == &first) GTEST_SKIP() << "the first set itself";
  // Joins the cells row by row into one string, so caves with different cell counts can never be
  // equal.
  auto cells = [](const CaveSet& s, int cave, int level) {
    std::string out;
    for (int y = 0; y < CaveHeight(cave); ++y)
      for (int x = 0; x < CaveWidth(cave); ++x) out += static_cast<char>(s[CellIndex(x, cave, level, y)]);
    return out;
  };
  // With 20 caves of 5 levels this compares 100 x 100 = 10,000 pairs, and each repeat is reported
  // separately.
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l)
      for (int fc = 0; fc < CaveCount; ++fc)
        for (int fl = 0; fl < LevelCount; ++fl)
          EXPECT_NE(cells(*set_, c, l), cells(first, fc, fl))
              << static_cast<char>('A' + c) << l + 1 << " repeats " << static_cast<char>('A' + fc) << fl + 1;
}

// The set as a demanding player measures it: levels that rise, caves that
// do not play themselves, varied starts and exits, rock beside the dirt and
// demos that play like a person.
TEST_P(ShippedLevels, TheReportHoldsTheSetToItsRules) {
  std::array<StoredWays, CaveCount> ways;
  for (int c = 0; c < CaveCount; ++c) ways[static_cast<size_t>(c)] = ReadStoredWays(Dir(), c);
  const SetReport report = BuildSetReport(*set_, Compiled(GetParam().folder).src, ways);
  const RisingLimits& rising = GetParam().rising;
  for (int c = 0; c < CaveCount; ++c) {
    const char name = static_cast<char>('A' + c);
    const CaveReport& cave = report.caves[static_cast<size_t>(c)];
    for (int l = 0; l < LevelCount; ++l) {
      const LevelReport& level = cave.levels[static_cast<size_t>(l)];
      EXPECT_LE(level.dirtShare, kDirtShareAtMost) << name << l + 1 << " is mostly plain dirt";
      EXPECT_LE(level.idle.diamondsMade * 4, level.diamondsNeeded)
          << name << l + 1 << " makes " << level.idle.diamondsMade << " diamonds left alone";
      EXPECT_LE(level.idle.creaturesLost * 4, level.idle.creaturesAtStart)
          << name << l + 1 << " loses " << level.idle.creaturesLost << " creatures left alone";
      if (level.way) {
        EXPECT_TRUE(level.way->wins) << name << l + 1 << ": the stored way does not win";
      }
    }
    if (!cave.demo) continue;
    EXPECT_TRUE(cave.demo->reachesExit) << name << ": the demo misses the exit";
    EXPECT_LE(cave.demo->reversals, kReversalsAtMost) << name << ": the demo twitches back and forth";
    EXPECT_LE(cave.demo->shortWaits, kShortWaitsAtMost) << name << ": the demo stops and starts";
  }
  const SetSummary& s = report.summary;
  EXPECT_EQ(s.pairsTried, CaveCount * (LevelCount - 1));
  EXPECT_LE(s.pairsWonByLowerWay, rising.pairsWonByLowerWayAtMost) << "the levels barely rise";
  EXPECT_GE(s.cavesLevel5AtLeast40, rising.cavesLevel5AtLeast40) << "the clock does not matter at level 5";
  EXPECT_GE(s.distinctInBoxes, kInBoxCellsAtLeast) << "the caves start in too few places";
  EXPECT_LE(s.mostCavesOnOneExit, kCavesOnOneExitAtMost) << "too many caves end on one cell";
}

// Runs each test above once per set and ends its name with the folder, so one set can be picked by
// a test filter.
INSTANTIATE_TEST_SUITE_P(Sets, ShippedLevels, ::testing::ValuesIn(kShippedSets),
                         [](const ::testing::TestParamInfo<ShippedSet>& set) { return std::string(set.param.folder); });

}  // namespace
}  // namespace gravlin

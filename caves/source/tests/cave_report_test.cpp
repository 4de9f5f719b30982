#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/tests/temp_dir.h"
#include "caves/cave_set_file.h"
#include "caves/source/cave_compiler.h"
#include "caves/source/cave_parser.h"
#include "caves/source/cave_report.h"
#include "caves/source/move_script.h"
#include "caves/source/report_command.h"
#include "caves/source/source_reader.h"
#include "caves/source/source_writer.h"

namespace gravlin {
namespace {

constexpr int kCave = 16;  // Q, an intermission: 20 x 12 cells

std::string Row(const std::string& inner) { return "W" + inner + std::string(18 - inner.size(), '.') + "W\n"; }

// A cave text for Q from its ten inner rows (padded with dirt) and the tail.
std::string CaveText(const std::vector<std::string>& rows, const std::string& tail) {
  std::string t = "cave Q\nmap\n" + std::string(20, 'W') + "\n";
  for (size_t y = 0; y < 10; ++y) t += Row(y < rows.size() ? rows[y] : "");
  t += std::string(20, 'W') + "\n";
  for (int l = 1; l <= 5; ++l) t += "level " + std::to_string(l) + "\ntime 100 diamonds " + (l < 3 ? "1" : "2") + "\n";
  return t + tail;
}

std::vector<uint8_t> Moves(const std::string& script) {
  std::vector<uint8_t> moves;
  std::istringstream words(script);
  std::string word, error;
  while (words >> word) EXPECT_TRUE(ParseMoveToken(word, moves, error)) << error;
  return moves;
}

struct Fixture {
  SetSource src = FreshSetSource();
  std::unique_ptr<CaveSet> set = std::make_unique<CaveSet>();
  std::array<StoredWays, CaveCount> ways;
};

std::unique_ptr<Fixture> Load(const std::string& text) {
  auto f = std::make_unique<Fixture>();
  std::vector<SourceError> errors;
  EXPECT_TRUE(ParseCaveSource(text, "Q.cave", kCave, f->src.caves[kCave], errors));
  for (const auto& e : errors) ADD_FAILURE() << e.Text();
  CompileCaveSet(f->src, *f->set);
  return f;
}

// InBox, one diamond, the exit: one step right takes the diamond, the next
// leaves. Level 3 and up need two diamonds, so a level-2 way no longer wins.
const std::vector<std::string> kShortRoom = {"Pd X", "", "", "", "d"};

TEST(CaveReport, CountsPlainDirtInsideTheBorderAndFindsTheCells) {
  // 54 spaces, an InBox and an exit among the 180 inner cells.
  auto f = Load(CaveText({"P    ", "     ", "     ", "     ", "     ", "     ", "     ", "     ", "     ",
                          "          X"},
                         ""));
  const SetReport r = BuildSetReport(*f->set, f->src, f->ways);
  const LevelReport& l = r.caves[kCave].levels[0];
  EXPECT_NEAR(l.dirtShare, 124.0 / 180.0, 1e-9);
  EXPECT_EQ(l.inBox, (Cell{1, 1}));
  ASSERT_EQ(l.exits.size(), 1u);
  EXPECT_EQ(l.exits[0], (Cell{11, 10}));
  EXPECT_EQ(l.diamondsNeeded, 1);
  EXPECT_EQ(l.diamondsPresent, 0);
  EXPECT_FALSE(l.way.has_value());
}

TEST(CaveReport, ACaveLeftAloneThatCrushesItsButterflyMakesDiamonds) {
  // The boulder drops through the gap onto the walled-in butterfly.
  auto f = Load(CaveText({"P", "........o", ".......# #", ".......#u#", ".......###", "", "", "", "", "X"}, ""));
  const IdleResult idle = MeasureIdle(*f->set, kCave, 0);
  EXPECT_EQ(idle.creaturesAtStart, 1);
  EXPECT_EQ(idle.creaturesLost, 1);
  EXPECT_EQ(idle.diamondsMade, 9);
  EXPECT_GE(idle.cellsChanged, 9);
  const SetReport r = BuildSetReport(*f->set, f->src, f->ways);
  EXPECT_EQ(r.summary.cavesMakingDiamonds, 1);
  EXPECT_EQ(r.summary.cavesLosingCreatures, 1);
}

TEST(CaveReport, AQuietCaveChangesOnlyWhereDelvinIsBorn) {
  auto f = Load(CaveText({"P", "", "o", " ", "", "", "", "", "", "X"}, ""));
  const IdleResult idle = MeasureIdle(*f->set, kCave, 0);
  EXPECT_EQ(idle.diamondsMade, 0);
  EXPECT_EQ(idle.creaturesLost, 0);
  // The InBox becomes Delvin; the boulder drops one cell.
  EXPECT_EQ(idle.cellsChanged, 3);
}

TEST(CaveReport, TellsWhetherTheWayOfALevelWinsTheNext) {
  auto f = Load(CaveText(kShortRoom, ""));
  f->ways[kCave].present = true;
  f->ways[kCave].levels[0] = Moves("W*30 R*4");
  f->ways[kCave].levels[1] = Moves("W*30 R*4");
  const SetReport r = BuildSetReport(*f->set, f->src, f->ways);
  const auto& one = r.caves[kCave].levels[0].way;
  const auto& two = r.caves[kCave].levels[1].way;
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(one->wins);
  EXPECT_EQ(one->winsNext, std::optional<bool>(true));
  EXPECT_TRUE(two->wins);
  EXPECT_EQ(two->winsNext, std::optional<bool>(false));  // level 3 needs two diamonds
  EXPECT_GT(one->timeUsed, 0);
  EXPECT_NEAR(one->timeShare, one->timeUsed / 100.0, 1e-9);
  EXPECT_FALSE(r.caves[kCave].levels[2].way.has_value());
  EXPECT_EQ(r.summary.pairsTried, 2);
  EXPECT_EQ(r.summary.pairsWonByLowerWay, 1);
  EXPECT_EQ(r.summary.waysLosing, 0);
}

TEST(CaveReport, JudgesTheDemoOnlyUpToTheExit) {
  // Against the wall and back onto the diamond, a short pause, out; the
  // twitch after the exit is never played.
  auto f = Load(CaveText(kShortRoom, "demo\nlevel 1\nmoves W*30 L R W R*4 U D U D\n"));
  const SetReport r = BuildSetReport(*f->set, f->src, f->ways);
  const auto& demo = r.caves[kCave].demo;
  ASSERT_TRUE(demo);
  EXPECT_TRUE(demo->reachesExit);
  EXPECT_EQ(demo->reversals, 1);
  EXPECT_EQ(demo->shortWaits, 1);
  // Without a ways file the demo is the way of its level.
  const auto& way = r.caves[kCave].levels[0].way;
  ASSERT_TRUE(way);
  EXPECT_TRUE(way->fromDemo && way->wins);
}

TEST(CaveReport, CountsReversalsAndShortWaits) {
  struct Case {
    const char* moves;
    int reversals, shortWaits;
  };
  const Case cases[] = {
      {"R*5 L*5", 0, 0},        // long runs are no twitch
      {"R L*3", 1, 0},          // one step, then back
      {"U D U D", 3, 0},        // every single step turns back
      {"R W L", 0, 1},          // a pause between is no reversal, but a short wait
      {"W*2 R W*3 D W*2", 0, 2},  // waits of 1 and 2 scans are short, 3 is not
      {"FR FL", 0, 0},          // snapping does not move Delvin
      {"R D", 0, 0},            // a turn is not a reversal
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    const DemoHabits h = MeasureHabits(Moves(c.moves));
    EXPECT_EQ(h.reversals, c.reversals) << c.moves;
    EXPECT_EQ(h.shortWaits, c.shortWaits) << c.moves;
  }
}

TEST(CaveReportCommand, ReportsAFolderWithItsWaysAndACompiledSet) {
  const test::TempDir dir;
  const std::string sources = (dir.path() / "src").string();
  auto f = Load(CaveText(kShortRoom, "demo\nlevel 1\nmoves W*30 R*4\n"));
  std::string error;
  ASSERT_TRUE(WriteSourceFolder(sources, f->src, error)) << error;
  std::filesystem::create_directories(sources + "/ways");
  std::ofstream(sources + "/ways/Q.ways") << "; two levels\nlevel 2\nmoves W*30 R*4\n";

  std::ostringstream out, err;
  EXPECT_EQ(RunReportCommand({sources}, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("cave Q\n"), std::string::npos);
  EXPECT_NE(out.str().find("way: wins in"), std::string::npos);
  EXPECT_NE(out.str().find("lower level's way wins the next: 0 of 1 pairs"), std::string::npos) << out.str();

  const std::string gvc = (dir.path() / "set.gvc").string();
  ASSERT_TRUE(WriteCaveSetFile(gvc, *f->set, &error)) << error;
  std::ostringstream json;
  EXPECT_EQ(RunReportCommand({gvc, "--json"}, json, err), 0) << err.str();
  EXPECT_EQ(json.str().front(), '{');
  EXPECT_NE(json.str().find("\"from_demo\":true"), std::string::npos);
  EXPECT_NE(json.str().find("\"reaches_exit\":true"), std::string::npos);
}

TEST(CaveReportCommand, RefusesBadArgumentsAndUnreadableInput) {
  const test::TempDir dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunReportCommand({}, out, err), 2);
  EXPECT_EQ(RunReportCommand({"a", "b"}, out, err), 2);
  EXPECT_EQ(RunReportCommand({(dir.path() / "none.gvc").string()}, out, err), 1);
  std::filesystem::create_directories(dir.path() / "ways");
  std::ofstream(dir.path() / "ways" / "A.ways") << "moves R\n";
  EXPECT_EQ(RunReportCommand({dir.path().string()}, out, err), 1);
  EXPECT_NE(err.str().find("A.ways line 1: moves before any level"), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace gravlin

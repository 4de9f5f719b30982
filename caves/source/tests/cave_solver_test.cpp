// The solver's three answers on small caves built in place, what can be
// proven before a search, and a kept way replaying to the exit as a demo.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "caves/source/cave_solver.h"
#include "caves/source/macro_search.h"
#include "engine/elements.h"
#include "engine/replay.h"

namespace gravlin {
namespace {

struct Cell {
  int x, y;
  uint8_t code;
};

struct SolverCase {
  const char* name;
  std::vector<Cell> cells;  // in cave A level 1 of a fresh set
  int diamondsNeeded;
  std::vector<std::pair<Transform, uint8_t>> transforms;  // ElementChoices indices
  long states;                                            // the budget
  SolveOutcome outcome;
  NoWin verdict;
  uint8_t sources;
};

std::unique_ptr<CaveSet> Build(const SolverCase& c) {
  auto set = std::make_unique<CaveSet>();
  NewCaveSet(*set);
  for (const Cell& cell : c.cells) (*set)[CellIndex(cell.x, 0, 0, cell.y)] = cell.code;
  Param(*set, 0, 0, PDiamonds) = static_cast<uint8_t>(c.diamondsNeeded);
  for (const auto& [t, index] : c.transforms)
    Param(*set, 0, 0, static_cast<int>(PTransforms) + static_cast<int>(t), 23) = index;
  return set;
}

// A butterfly shut in by steel where nothing can reach it.
std::vector<Cell> WithShutButterfly(std::vector<Cell> cells) {
  for (int x = 20; x <= 22; ++x)
    for (int y = 10; y <= 12; ++y) cells.push_back({x, y, SteelWall});
  cells.push_back({21, 11, ButterflyDown});
  return cells;
}

const std::vector<Cell> kWayCave = {{2, 2, InBox}, {4, 2, DiamondStationary}, {6, 2, ExitClosed}};
const std::vector<Cell> kTwoDiamonds = {
    {2, 2, InBox}, {4, 2, DiamondStationary}, {5, 5, DiamondStationary}, {30, 18, ExitClosed}};

TEST(CaveSolver, AnswersSmallCaves) {
  constexpr uint8_t kSpace = 2, kExit = 13;  // ElementChoices indices
  const SolverCase cases[] = {
      {"way", kWayCave, 1, {}, 1'000'000, SolveOutcome::Way, NoWin::None, 0},
      {"no InBox", {{6, 2, ExitClosed}}, 1, {}, 1'000'000, SolveOutcome::CannotBeWon, NoWin::NoInBox, 0},
      {"no exit", {{2, 2, InBox}, {4, 2, DiamondStationary}}, 1, {}, 1'000'000, SolveOutcome::CannotBeWon,
       NoWin::NoExit, 0},
      {"an explosion makes the exit", WithShutButterfly({{2, 2, InBox}, {4, 2, DiamondStationary}}), 1, {{ButterflyExplosion, kExit}}, 40,
       SolveOutcome::NotFound, NoWin::None, 0},
      {"too few diamonds", kTwoDiamonds, 3, {}, 1'000'000, SolveOutcome::CannotBeWon, NoWin::TooFewDiamonds, 0},
      {"a butterfly makes more", WithShutButterfly(kTwoDiamonds), 3, {}, 40, SolveOutcome::NotFound, NoWin::None,
       SourceButterflies},
      {"a butterfly that leaves space", WithShutButterfly(kTwoDiamonds), 3, {{ButterflyExplosion, kSpace}},
       1'000'000, SolveOutcome::CannotBeWon, NoWin::TooFewDiamonds, 0},
      {"a magic wall and a boulder", [] {
         auto v = kTwoDiamonds;
         v.push_back({20, 5, BoulderStationary});
         v.push_back({20, 8, MagicWall});
         return v;
       }(), 3, {{FallingBoulder, 3}}, 40, SolveOutcome::NotFound, NoWin::None, SourceMagicWall},
      {"a magic wall without boulders", [] {
         auto v = kTwoDiamonds;
         v.push_back({20, 8, MagicWall});
         return v;
       }(), 3, {}, 1'000'000, SolveOutcome::CannotBeWon, NoWin::TooFewDiamonds, 0},
      {"a diamond that turns into a bomb", [] {
         auto v = kTwoDiamonds;
         v.push_back({20, 8, MagicWall});
         return v;
       }(), 3, {{DiamondInMagic, 37}, {SolidBombExplosion, 6}}, 40, SolveOutcome::NotFound, NoWin::None,
       SourceExplosions},
      {"an amoeba", [] {
         auto v = kTwoDiamonds;
         v.push_back({20, 8, Amoeba});
         return v;
       }(), 3, {{TooBigAmoeba, kSpace}}, 40, SolveOutcome::NotFound, NoWin::None, SourceAmoeba},
      {"slime only passes things on", [] {
         auto v = kTwoDiamonds;
         v.push_back({20, 5, BoulderStationary});
         v.push_back({20, 6, Slime});
         return v;
       }(), 3, {{FallingBoulder, 3}}, 1'000'000, SolveOutcome::CannotBeWon, NoWin::TooFewDiamonds, 0},
  };
  for (const SolverCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto set = Build(c);
    const WinCheck check = CheckWinnable(*set, 0, 0);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.sources, c.sources);
    SolveBudget budget;
    budget.states = c.states;
    budget.seconds = 30;
    const SolveAnswer a = SolveWithin(*set, 0, 0, budget);
    EXPECT_EQ(a.outcome, c.outcome) << AnswerLine(a);
    if (c.outcome == SolveOutcome::NotFound) {
      EXPECT_LE(a.states, c.states + 2000);  // a try ends at the scan it sees the budget spent
      EXPECT_EQ(AnswerLine(a).rfind("no way found: ", 0), 0u) << AnswerLine(a);
    }
  }
}

TEST(CaveSolver, ReasonLinesNameWhatIsMissing) {
  SolverCase c{"too few", kTwoDiamonds, 3, {}, 0, SolveOutcome::CannotBeWon, NoWin::TooFewDiamonds, 0};
  const SolveAnswer a = SolveWithin(*Build(c), 0, 0, SolveBudget{});
  EXPECT_EQ(AnswerLine(a), "cannot be won: the cave needs 3 diamonds and holds 2, with nothing that makes more");
  EXPECT_EQ(a.states, 0);  // proven before any search
  c.cells = {{6, 2, ExitClosed}};
  EXPECT_EQ(AnswerLine(SolveWithin(*Build(c), 0, 0, SolveBudget{})), "cannot be won: the cave has no InBox");
  EXPECT_EQ(DiamondSourceText(SourceButterflies | SourceMagicWall), "butterflies, magic wall");
  EXPECT_EQ(DiamondSourceText(0), "none");
}

TEST(CaveSolver, StopEndsTheSearchAtOnce) {
  SolverCase c{"shut", WithShutButterfly(kTwoDiamonds), 3, {}, 0, SolveOutcome::NotFound, NoWin::None, 0};
  const std::atomic<bool> stop{true};
  const SolveAnswer a = SolveWithin(*Build(c), 0, 0, SolveBudget{}, &stop);
  EXPECT_EQ(a.outcome, SolveOutcome::NotFound);
  EXPECT_TRUE(a.stopped);
  EXPECT_EQ(AnswerLine(a).rfind("no way found (stopped): ", 0), 0u) << AnswerLine(a);
}

// The kept way is the cave's demo: the replay the title's demo run makes
// reaches the exit with the diamond taken.
TEST(CaveSolver, KeptWayReplaysToTheExit) {
  SolverCase c{"way", kWayCave, 1, {}, 0, SolveOutcome::Way, NoWin::None, 0};
  auto set = Build(c);
  const SolveAnswer a = SolveWithin(*set, 0, 0, SolveBudget{});
  ASSERT_EQ(a.outcome, SolveOutcome::Way) << AnswerLine(a);
  EXPECT_GT(a.way.timeLeft, 0);
  EXPECT_EQ(AnswerLine(a), "way: " + std::to_string(a.way.scans) + " scans, " + std::to_string(a.way.timeLeft) +
                               " s of cave time left");
  ASSERT_TRUE(StoreWayAsDemo(*set, 0, 0, a.way));
  EXPECT_TRUE(DemoStored(*set, 0));
  const ReplayResult r = ReplayDemo(*set, 0);
  EXPECT_EQ(r.end, PlayEnd::Exit);
  EXPECT_EQ(r.diamonds, 1);
}

// Caves whose one way needs a move the plain walks to diamonds never make:
// the wider search finds it on its own, without the greedy tries.
TEST(MacroSearch, PushesBouldersDigsUnderSlimeAndRunsFromABlast) {
  // A boulder blocks the steel corridor to the diamond; pushed twice it
  // drops into a pit.
  std::vector<Cell> push = {{1, 2, SteelWall},  {2, 2, InBox},  {3, 2, Space},
                            {4, 2, BoulderStationary}, {5, 2, Space}, {6, 2, Space},
                            {9, 2, DiamondStationary}, {11, 2, ExitClosed}, {12, 2, SteelWall},
                            {6, 3, Space},      {6, 4, Space}};
  for (int x = 1; x <= 12; ++x) {
    push.push_back({x, 1, SteelWall});
    if (x != 6) push.push_back({x, 3, SteelWall});
  }
  for (const Cell c : {Cell{5, 4, SteelWall}, Cell{7, 4, SteelWall}, Cell{6, 5, SteelWall}}) push.push_back(c);
  // No diamond lies about: a boulder turns into one where it lands, once
  // the dirt under the slime it rests on is dug away.
  const std::vector<Cell> slime = {{2, 6, InBox}, {10, 4, BoulderStationary}, {10, 5, Slime},
                                   {10, 7, Space}, {20, 6, ExitClosed}};
  // The one diamond lies walled in; a boulder dropped on the solid bomb
  // above blows the wall open, and Delvin has to run from the blast.
  std::vector<Cell> strike = {{2, 2, InBox}, {10, 8, BoulderStationary}, {10, 10, BombSolid},
                              {10, 12, DiamondStationary}, {30, 2, ExitClosed}};
  for (int x = 9; x <= 11; ++x)
    for (int y = 11; y <= 13; ++y)
      if (x != 10 || y != 12) strike.push_back({x, y, Wall});
  struct Case {
    const char* name;
    SolverCase cave;
  };
  const Case cases[] = {
      {"push", {"push", push, 1, {}, 0, SolveOutcome::Way, NoWin::None, 0}},
      {"slime", {"slime", slime, 1, {{FallingBoulder, 6}}, 0, SolveOutcome::Way, NoWin::None, 0}},  // a diamond
      {"strike", {"strike", strike, 1, {}, 0, SolveOutcome::Way, NoWin::None, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = Build(c.cave);
    Param(*set, 0, 0, PSlime) = 3;
    SolveBudget budget;
    budget.seconds = 30;
    budget.states = 2'000'000;
    SearchMeter meter(budget, nullptr);
    const SolveResult r = MacroSearch(*set, 0, 0, 8, false, 1, budget.scansPerTry, {}, meter);
    ASSERT_TRUE(r.found) << "diamonds " << r.diamonds << " scans " << r.scans;
    ASSERT_TRUE(StoreWayAsDemo(*set, 0, 0, r));
    EXPECT_EQ(ReplayDemo(*set, 0).end, PlayEnd::Exit);
  }
}

}  // namespace
}  // namespace gravlin

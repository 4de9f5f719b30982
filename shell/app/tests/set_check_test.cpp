// The editor's Solve and Check set without their windows: a search on its
// own thread that a change to its cave stops, and the rows of a whole set
// filled on several threads.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/elements.h"
#include "shell/app/set_check.h"
#include "shell/app/solve_job.h"

namespace gravlin {
namespace {

// Cave A level 1: InBox, a diamond and far along the row the exit, one
// diamond needed.
// Cave B level 1: the exit alone. Cave C level 1: a butterfly shut in steel
// keeps it from being proven lost, and Delvin cannot reach it.
std::unique_ptr<CaveSet> SmallSet() {
  auto set = std::make_unique<CaveSet>();
  NewCaveSet(*set);
  (*set)[CellIndex(2, 0, 0, 2)] = InBox;
  (*set)[CellIndex(4, 0, 0, 2)] = DiamondStationary;
  (*set)[CellIndex(36, 0, 0, 2)] = ExitClosed;
  Param(*set, 0, 0, PDiamonds) = 1;
  (*set)[CellIndex(6, 1, 0, 2)] = ExitClosed;
  (*set)[CellIndex(2, 2, 0, 2)] = InBox;
  (*set)[CellIndex(30, 2, 0, 18)] = ExitClosed;
  for (int x = 20; x <= 22; ++x)
    for (int y = 10; y <= 12; ++y) (*set)[CellIndex(x, 2, 0, y)] = SteelWall;
  (*set)[CellIndex(21, 2, 0, 11)] = ButterflyDown;
  Param(*set, 2, 0, PDiamonds) = 50;
  return set;
}

template <typename Done>
void WaitUntil(Done done) {
  while (!done()) std::this_thread::yield();
}

TEST(SolveJob, FindsAWayOnItsOwnThread) {
  const auto set = SmallSet();
  SolveJob job(*set, 0, 0, SolveBudget{});
  WaitUntil([&] { return job.Done(); });
  EXPECT_EQ(job.Answer().outcome, SolveOutcome::Way) << AnswerLine(job.Answer());
  EXPECT_FALSE(job.StopIfChanged(*set));
}

TEST(SolveJob, AChangeToItsCaveStopsIt) {
  auto set = SmallSet();
  SolveJob job(*set, 2, 0, SolveBudget{});
  // Other caves, other levels and the demo headers are no change to it.
  (*set)[CellIndex(5, 0, 0, 5)] = Space;
  (*set)[CellIndex(5, 2, 1, 5)] = Space;
  DemoSlot{set.get(), 2}.Flag() = 255;
  EXPECT_FALSE(job.StopIfChanged(*set));
  EXPECT_FALSE(job.Done());
  (*set)[CellIndex(5, 2, 0, 5)] = Space;
  EXPECT_TRUE(job.StopIfChanged(*set));
  WaitUntil([&] { return job.Done(); });
  EXPECT_EQ(job.Answer().outcome, SolveOutcome::NotFound);
  EXPECT_TRUE(job.Answer().stopped);
}

TEST(SolveJob, CountsItsStatesWhileItRuns) {
  const auto set = SmallSet();
  SolveJob job(*set, 2, 0, SolveBudget{});
  WaitUntil([&] { return job.States() > 0 || job.Done(); });
  EXPECT_FALSE(job.Done());
  const long seen = job.States();
  WaitUntil([&] { return job.States() > seen || job.Done(); });
  EXPECT_GT(job.States(), seen);
  job.Stop();
  WaitUntil([&] { return job.Done(); });
  // Once done the count is the answer's own.
  EXPECT_EQ(job.States(), job.Answer().states);
}

TEST(SetCheck, FillsEveryCaveAndLevel) {
  auto set = SmallSet();
  {
    const SolveAnswer a = SolveWithin(*set, 0, 0, SolveBudget{});
    ASSERT_EQ(a.outcome, SolveOutcome::Way);
    ASSERT_TRUE(StoreWayAsDemo(*set, 0, 0, a.way));
  }
  SolveBudget budget;
  budget.states = 10'000;  // cave C's search gives up; cave A needs far fewer
  SetCheck check(*set, budget, 4);
  WaitUntil([&] { return check.Done(); });
  const auto rows = check.Rows();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(check.Filled(), 100);
  for (const SetCheckRow& r : rows) EXPECT_TRUE(r.filled) << r.cave << " " << r.level;

  const SetCheckRow& a = rows[0];
  EXPECT_TRUE(a.inBox && a.exit);
  EXPECT_EQ(a.check.diamondsNeeded, 1);
  EXPECT_EQ(a.check.diamondsPresent, 1);
  EXPECT_EQ(a.answer.outcome, SolveOutcome::Way);
  EXPECT_GT(a.timeShare, 0.0);
  EXPECT_LT(a.timeShare, 1.0);
  EXPECT_TRUE(a.demoStored);
  EXPECT_EQ(a.demoLevel, 0);
  EXPECT_EQ(a.demoEnd, PlayEnd::Exit);
  EXPECT_EQ(rows[1].demoEnd, PlayEnd::None);  // level 2 is not the demo's

  const SetCheckRow& b = rows[5];
  EXPECT_FALSE(b.inBox);
  EXPECT_EQ(b.answer.outcome, SolveOutcome::CannotBeWon);
  EXPECT_EQ(b.check.verdict, NoWin::NoInBox);

  const SetCheckRow& c = rows[10];
  EXPECT_EQ(c.answer.outcome, SolveOutcome::NotFound);
  EXPECT_EQ(c.check.sources, SourceButterflies);
}

TEST(SetCheck, StopLeavesTheRestUnfilled) {
  const auto set = SmallSet();
  SetCheck check(*set, SolveBudget{}, 2);
  check.Stop();
  WaitUntil([&] { return check.Done(); });
  EXPECT_LT(check.Filled(), 100);
}

}  // namespace
}  // namespace gravlin

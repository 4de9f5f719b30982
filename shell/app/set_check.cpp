/*
 * Checks the caves and levels of a set on worker threads and gathers the results in rows. The
 * constructor copies the set, lays out all rows and starts the workers; each claims the next row
 * index, computes the row without the lock and stores it under the mutex that Rows also takes.
 * Stopping ends running searches early and leaves their rows unfilled.
 */
#include "shell/app/set_check.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/elements.h"
#include "engine/replay.h"

namespace gravlin {

SetCheckRow CheckSetRow(const CaveSet& set, int cave, int level, const SolveBudget& budget,
                        const std::atomic<bool>* stop) {
  SetCheckRow row;
  row.cave = cave;
  row.level = level;
  for (int x = 0; x < CaveWidth(cave); ++x)
    for (int y = 0; y < CaveHeight(cave); ++y) {
      const uint8_t c = set[CellIndex(x, cave, level, y)];
      row.inBox |= c == InBox;
      row.exit |= c == ExitClosed || c == ExitOpen;
    }
  row.check = CheckWinnable(set, cave, level);
  row.demoStored = DemoStored(set, cave);
  if (row.demoStored) {
    row.demoLevel = DemoSlot{const_cast<CaveSet*>(&set), cave}.Level();
    // Only the row of the demo's own level replays it; the cave's other rows keep PlayEnd::None.
    if (row.demoLevel == level) row.demoEnd = ReplayDemo(set, cave).end;
  }
  row.caveTime = Param(set, cave, level, PCaveTime);
  row.answer = SolveWithin(set, cave, level, budget, stop);
  // The clock starts one second over the cave time at set-up.
  const int start = row.caveTime == 255 ? 255 : row.caveTime + 1;
  // With caveTime 150 the clock starts at 151, so a way that ends with 51 left used 100 seconds, a
  // share of about 0.67. A cave time of 0 is kept out of the division.
  if (row.answer.outcome == SolveOutcome::Way && row.caveTime > 0)
    row.timeShare = std::clamp(static_cast<double>(start - row.answer.way.timeLeft) / row.caveTime, 0.0, 1.0);
  row.filled = true;
  return row;
}

SetCheck::SetCheck(const CaveSet& set, const SolveBudget& budget, int threads)
    : copy_(std::make_unique<CaveSet>(set)), budget_(budget) {
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l) {
      SetCheckRow row;
      row.cave = c;
      row.level = l;
      rows_.push_back(row);
    }
  const int n = std::max(1, threads);
  // Set before any worker starts, since each one subtracts itself when it ends.
  running_ = n;
  for (int i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
}

SetCheck::~SetCheck() {
  stop_ = true;
  for (auto& w : workers_) w.join();
}

void SetCheck::Work() {
#if defined(__linux__)
  // Below the window's own thread, so that the editor stays quick while
  // every core searches.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
  for (int i = next_++; i < Total() && !stop_; i = next_++) {
    SetCheckRow row = CheckSetRow(*copy_, rows_[static_cast<size_t>(i)].cave, rows_[static_cast<size_t>(i)].level,
                                  budget_, &stop_);
    // A row whose search was stopped is left unfilled.
    if (row.answer.stopped) break;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      rows_[static_cast<size_t>(i)] = row;
    }
    // Counted after the row is stored, so Filled() == Total() means every row is in place.
    ++filled_;
  }
  --running_;
}

std::vector<SetCheckRow> SetCheck::Rows() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return rows_;
}

}  // namespace gravlin

#include "shell/app/solve_job.h"

namespace gravlin {

// The cells and the parameters the rules read (row 22 columns 0..11, row 23
// columns 10..24); the rest of rows 22 and 23 holds demos and the set record.
bool SameCaveLevel(const CaveSet& a, const CaveSet& b, int cave, int level) {
  auto same = [&](int x, int y) { return a[CellIndex(x, cave, level, y)] == b[CellIndex(x, cave, level, y)]; };
  for (int x = 0; x < CaveWidth(cave); ++x)
    for (int y = 0; y < CaveHeight(cave); ++y)
      if (!same(x, y)) return false;
  for (int x = 0; x <= 11; ++x)
    if (!same(x, 22)) return false;
  for (int x = 10; x <= 24; ++x)
    if (!same(x, 23)) return false;
  return true;
}

SolveJob::SolveJob(const CaveSet& set, int cave, int level, const SolveBudget& budget)
    : copy_(std::make_unique<CaveSet>(set)), cave_(cave), level_(level) {
  worker_ = std::thread([this, budget] {
    answer_ = SolveWithin(*copy_, cave_, level_, budget, &stop_, {}, &states_);
    done_.store(true, std::memory_order_release);
  });
}

SolveJob::~SolveJob() {
  stop_ = true;
  worker_.join();
}

double SolveJob::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool SolveJob::StopIfChanged(const CaveSet& set) {
  if (Done() || SameCaveLevel(set, *copy_, cave_, level_)) return false;
  stop_ = true;
  return true;
}

}  // namespace gravlin

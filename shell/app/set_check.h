// The editor's Check set without its window: one row for every cave and
// level of the set (InBox and exit, diamonds needed, present and their
// possible sources, the stored demo and where it ends, the solver's answer
// and the share of the cave time its way uses), filled on worker threads.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "caves/source/cave_solver.h"
#include "engine/play_end.h"

namespace gravlin {

struct SetCheckRow {
  int cave = 0, level = 0;
  bool inBox = false, exit = false;
  WinCheck check;            // diamonds needed, present and their sources
  bool demoStored = false;   // the cave has a demo...
  int demoLevel = -1;        // ... recorded on this level (0..4)
  PlayEnd demoEnd = PlayEnd::None;  // where it ends, on the row of its level
  SolveAnswer answer;
  int caveTime = 0;          // seconds
  double timeShare = 0;      // of the cave time, used by the way found
  bool filled = false;
};

// Fills one row; the solver stops early on `stop`.
SetCheckRow CheckSetRow(const CaveSet& set, int cave, int level, const SolveBudget& budget,
                        const std::atomic<bool>* stop);

// Fills the rows of all caves and levels, in cave order, on `threads` threads.
class SetCheck {
 public:
  SetCheck(const CaveSet& set, const SolveBudget& budget, int threads);
  // Stops and waits for the threads.
  ~SetCheck();
  SetCheck(const SetCheck&) = delete;
  SetCheck& operator=(const SetCheck&) = delete;

  void Stop() { stop_ = true; }
  int Total() const { return static_cast<int>(rows_.size()); }
  int Filled() const { return filled_.load(); }
  bool Done() const { return Filled() == Total() || (stop_ && running_.load() == 0); }
  // A copy of the rows as they stand.
  std::vector<SetCheckRow> Rows() const;

 private:
  void Work();

  std::unique_ptr<CaveSet> copy_;
  SolveBudget budget_;
  std::vector<SetCheckRow> rows_;
  mutable std::mutex mutex_;
  std::atomic<int> next_{0}, filled_{0}, running_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> workers_;
};

}  // namespace gravlin

// The editor's Solve without its window: the shown cave and level solved
// from a copy of the set on a worker thread, stopped on request or when the
// cave it solves changes.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "caves/source/cave_solver.h"

namespace gravlin {

class SolveJob {
 public:
  // Starts at once on its own thread.
  SolveJob(const CaveSet& set, int cave, int level, const SolveBudget& budget);
  // Stops the search and waits for the thread.
  ~SolveJob();
  SolveJob(const SolveJob&) = delete;
  SolveJob& operator=(const SolveJob&) = delete;

  // Asks the search to end; the answer then says "stopped".
  void Stop() { stop_ = true; }
  // Stops the search when the cave and level in `set` differ from the copy.
  // True when it stopped for that reason.
  bool StopIfChanged(const CaveSet& set);
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // The answer, once Done.
  const SolveAnswer& Answer() const { return answer_; }
  int cave() const { return cave_; }
  int level() const { return level_; }
  // The states played so far and the seconds since the start, while it runs.
  long States() const { return states_.load(std::memory_order_relaxed); }
  double Seconds() const;

 private:
  std::unique_ptr<CaveSet> copy_;
  int cave_, level_;
  std::atomic<bool> stop_{false}, done_{false};
  std::atomic<long> states_{0};
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  SolveAnswer answer_;
  std::thread worker_;
};

// Whether the cells and parameters of a cave and level are the same in both sets.
bool SameCaveLevel(const CaveSet& a, const CaveSet& b, int cave, int level);

}  // namespace gravlin

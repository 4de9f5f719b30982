// Work the first frame does not need: it waits until the game timer has
// shown that frame, and then runs one job a tick, in the order given, so
// that no single frame waits for all of it.
#pragma once

#include <deque>
#include <functional>

namespace gravlin {

class AfterFirstFrame {
 public:
  // Queues a job; one added after the first frame runs on a coming tick.
  void Add(std::function<void()> job) { jobs_.push_back(std::move(job)); }
  // Once per game-timer tick, after its frame is composed: from the second
  // tick on (the first frame has been painted by then) runs the next job.
  void Tick();
  // Runs every waiting job now: something they make is wanted at once.
  void RunAll();
  // Jobs still waiting.
  bool Pending() const { return !jobs_.empty(); }

 private:
  void RunNext();
  int ticks_ = 0;
  std::deque<std::function<void()>> jobs_;
};

}  // namespace gravlin

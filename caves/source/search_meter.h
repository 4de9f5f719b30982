// The budget of a search, in seconds and in game states (one state is one
// scan played headless), with a stop that another thread may raise.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "caves/source/headless_play.h"

namespace gravlin {

struct SolveBudget {
  double seconds = 60;
  long states = 40'000'000;
  long scansPerTry = 1500;  // the longest way one try plays
};

class SearchMeter {
 public:
  // `shown` (may be null) follows the states played, for another thread to read.
  SearchMeter(const SolveBudget& budget, const std::atomic<bool>* stop, std::atomic<long>* shown = nullptr)
      : budget_(budget), stop_(stop), shown_(shown), start_(std::chrono::steady_clock::now()) {}

  // Plays one scan of `play` and counts it.
  PlayEnd Step(HeadlessPlay& play, uint8_t move) {
    if ((++states_ & 1023) == 0 && shown_) shown_->store(states_, std::memory_order_relaxed);
    return play.Step(move);
  }
  // True once the time or the states are used up, or a stop was asked for.
  bool Spent() const {
    if (states_ >= budget_.states) return true;
    if (stop_ && stop_->load(std::memory_order_relaxed)) return true;
    return Seconds() >= budget_.seconds;
  }
  bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  long states() const { return states_; }
  const SolveBudget& budget() const { return budget_; }

 private:
  SolveBudget budget_;
  const std::atomic<bool>* stop_;
  std::atomic<long>* shown_;
  std::chrono::steady_clock::time_point start_;
  long states_ = 0;
};

}  // namespace gravlin

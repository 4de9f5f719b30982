#include "shell/app/after_first_frame.h"

#include <utility>

namespace gravlin {

void AfterFirstFrame::Tick() {
  if (ticks_ < 2) ++ticks_;
  if (ticks_ < 2 || jobs_.empty()) return;
  RunNext();
}

void AfterFirstFrame::RunNext() {
  // Taken off first: a job may queue others.
  std::function<void()> job = std::move(jobs_.front());
  jobs_.pop_front();
  job();
}

void AfterFirstFrame::RunAll() {
  while (!jobs_.empty()) RunNext();
}

}  // namespace gravlin

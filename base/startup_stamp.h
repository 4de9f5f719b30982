// A mark for the start-up measurement (gravlin-startup): when the variable
// GRAVLIN_STARTUP_STAMP is set, the first Mark() writes "<name> <ns>" to
// standard output, with the time on CLOCK_MONOTONIC, and later ones nothing.
// Without the variable it does nothing at all.
#pragma once

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace gravlin {

inline constexpr const char* StartupStampVariable = "GRAVLIN_STARTUP_STAMP";

// Nanoseconds on CLOCK_MONOTONIC, the clock shared with the measuring program.
inline long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class StartupStamp {
 public:
  explicit StartupStamp(const char* name) : name_(name), armed_(std::getenv(StartupStampVariable) != nullptr) {}
  // Writes the stamp the first time it is called.
  void Mark() {
    if (!armed_) return;
    armed_ = false;
    std::printf("%s %lld\n", name_, MonotonicNs());
    std::fflush(stdout);
  }

 private:
  const char* name_;
  bool armed_;
};

}  // namespace gravlin

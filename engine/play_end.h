// How a play of a cave came to an end: a demo played back, a replay, or a
// headless play of chosen moves.
#pragma once

#include <cstdint>

namespace gravlin {

enum class PlayEnd : uint8_t {
  None,      // still running
  Length,    // the recorded input ran out (or a recording filled its slot)
  Exit,      // Delvin left by the exit
  NoDelvin,  // Delvin is gone
  Time,      // the cave time ran out
  Limit,     // a headless run gave up after its frame limit
};

// The word tools print for an end: "running", "length", "exit", "no-delvin",
// "time" or "limit".
constexpr const char* PlayEndName(PlayEnd e) {
  switch (e) {
    case PlayEnd::None: return "running";
    case PlayEnd::Length: return "length";
    case PlayEnd::Exit: return "exit";
    case PlayEnd::NoDelvin: return "no-delvin";
    case PlayEnd::Time: return "time";
    case PlayEnd::Limit: break;
  }
  return "limit";
}

}  // namespace gravlin

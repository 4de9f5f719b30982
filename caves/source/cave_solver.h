// A search for moves that take Delvin through a cave to the exit, by
// playing it headless: first what can be proven (no InBox, no exit, too few
// diamonds), then greedy tries and a wider search over which target to walk
// to next, within a budget of time and states.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "caves/source/search_meter.h"
#include "caves/source/win_check.h"
#include "engine/cave_set.h"
#include "engine/cave_set_store.h"

namespace gravlin {

// One try's outcome: the moves of the recorded scans when it reached the exit.
struct SolveResult {
  bool found = false;
  std::vector<uint8_t> moves;
  uint16_t amoebaSwitch = 65535, magicExpiry = 65535;
  long scans = 0;
  int timeLeft = 0;
  int diamonds = 0;  // taken by the end of the try
  std::string log;
};

// What a play stands at, as a result: found when it reached the exit.
SolveResult ResultOf(const HeadlessPlay& play);

// One greedy try: the nearest goal first, dodging what falls and flies; the
// seed breaks ties. The search starts after the given moves.
SolveResult SolveCave(const CaveSet& set, int cave, int level, uint32_t seed, long maxScans, bool verbose,
                      const std::vector<uint8_t>& prefix, SearchMeter& meter);

enum class SolveOutcome : uint8_t { Way, CannotBeWon, NotFound };

struct SolveAnswer {
  SolveOutcome outcome = SolveOutcome::NotFound;
  SolveResult way;     // the way, for Way (it replays to the exit as a demo); else the best try
  WinCheck check;      // the reason, for CannotBeWon
  int tries = 0;       // the tries made
  long states = 0;     // the states played
  double seconds = 0;  // the time taken
  bool stopped = false;
};

// Solves the level within the budget; `stop` (may be null) ends it early,
// `statesSoFar` (may be null) follows the states played while it runs.
SolveAnswer SolveWithin(const CaveSet& set, int cave, int level, const SolveBudget& budget,
                        const std::atomic<bool>* stop = nullptr, const std::vector<uint8_t>& prefix = {},
                        std::atomic<long>* statesSoFar = nullptr);

// The moves a way's demo stores: after the step into the exit one more scan
// and a closing run, since a demo ends in the scan that reads its last byte.
std::vector<uint8_t> DemoMovesOf(const SolveResult& way);
// Writes a way into a demo record: flag, level, events, bytes (those after
// the way's stay as they were); false when it needs more than 600 bytes.
bool WayAsDemo(const SolveResult& way, int level, DemoRecord& demo);
// Stores a way as the cave's demo in `set`; false when it does not fit.
bool StoreWayAsDemo(CaveSet& set, int cave, int level, const SolveResult& way);
// The one line that ends an answer: "way: ...", "cannot be won: ...", "no way found: ...".
std::string AnswerLine(const SolveAnswer& answer);

}  // namespace gravlin

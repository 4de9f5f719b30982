// The cave report: what a demanding player would measure of every cave and
// level of a set (where Delvin starts and leaves, how much is plain dirt,
// what the cave does left alone, how much of the clock the stored way needs,
// whether a lower level's way still wins, and how human the demo plays).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "caves/source/cave_source.h"
#include "caves/source/ways_file.h"
#include "engine/cave_set.h"

namespace gravlin {

inline constexpr int IdleScans = 100;  // the scans a cave is left alone for
inline constexpr int ShortWaitScans = 3;  // a wait of fewer scans is a short one

struct Cell {
  int x = -1, y = -1;
  bool operator==(const Cell&) const = default;
  bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
};

struct IdleResult {
  int diamondsMade = 0;    // diamonds on the grid or taken, minus those at the start
  int creaturesAtStart = 0;
  int creaturesLost = 0;
  int cellsChanged = 0;    // cells whose element differs from the set-up cave
};

struct WayResult {
  bool fromDemo = false;   // no ways file: the demo is this level's way
  bool wins = false;       // reaches the exit
  long scans = 0;          // scans until the exit (or until the moves ran out)
  int timeUsed = 0;        // cave seconds gone by then
  double timeShare = 0;    // of the level's cave time
  std::optional<bool> winsNext;  // played on the next level; none on level 5
};

struct LevelReport {
  std::optional<Cell> inBox;
  std::vector<Cell> exits;
  double dirtShare = 0;    // of the cells inside the border
  int diamondsNeeded = 0, diamondsPresent = 0, caveTime = 0;
  IdleResult idle;
  std::optional<WayResult> way;
};

struct DemoHabits {
  int level = 0;           // 0..4
  long scans = 0;          // recorded scans played until the exit or the end
  bool reachesExit = false;
  int reversals = 0;       // one step, then at once the opposite way
  int shortWaits = 0;      // runs of waiting shorter than ShortWaitScans
};

struct CaveReport {
  std::array<LevelReport, LevelCount> levels;
  std::optional<DemoHabits> demo;
};

// The figures the rules for a shipped set are judged by.
struct SetSummary {
  int pairsWonByLowerWay = 0, pairsTried = 0;  // (way of level k, level k + 1)
  int cavesLevel5AtLeast40 = 0;                // the level-5 way uses >= 40 % of the time
  int distinctInBoxes = 0;                     // level-1 InBox cells over all caves
  int mostCavesOnOneExit = 0;                  // caves with an exit (any level) on one cell
  double mostDirt = 0;                         // highest dirt share of any cave and level
  int cavesMakingDiamonds = 0;                 // idle: more than a quarter of the needed
  int cavesLosingCreatures = 0;                // idle: more than a quarter of the creatures
  int mostReversals = 0, mostShortWaits = 0;   // over all demos
  int demosMissingExit = 0, waysLosing = 0;
};

struct SetReport {
  std::array<CaveReport, CaveCount> caves;
  SetSummary summary;
};

// Reversals and short waits of these recorded scans.
DemoHabits MeasureHabits(const std::vector<uint8_t>& moves);

// Plays `cave` at `level` with no key pressed for IdleScans scans.
IdleResult MeasureIdle(const CaveSet& set, int cave, int level);

// The report of a compiled set, its sources (for the demos) and its stored
// ways (one per cave; empty ones leave the demo as the way of its level).
SetReport BuildSetReport(const CaveSet& set, const SetSource& src, const std::array<StoredWays, CaveCount>& ways);

// The report as plain text, one block per cave and the summary last.
void WriteReportText(std::ostream& out, const SetReport& r);
// The same as one JSON object.
void WriteReportJson(std::ostream& out, const SetReport& r);

}  // namespace gravlin

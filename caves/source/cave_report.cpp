/*
 * Measures a cave set by playing it without a screen, then writes the figures as text or JSON. For
 * each level BuildSetReport counts cells in the set image, plays the cave idle and plays the
 * level's way on that level and on the next; each cave's demo is played once more for its habits.
 * Every measurement starts a play of its own, so none disturbs another. The totals are drawn from
 * the finished caves at the end, and the writers only read the result.
 */
#include "caves/source/cave_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "caves/source/headless_play.h"
#include "caves/source/move_script.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

// The tests are ranges, so they rely on the order of the element codes: a new code placed inside a
// range would count as a diamond.
bool IsDiamondCode(uint8_t c) {
  // A butterfly's explosion and the births after it count: each becomes a diamond.
  return (c >= DiamondStationary && c <= DiamondFallingScanned) || (c >= ButterflyExplStart && c <= DiamondBirth4) ||
         c == DiamondGlued;
}

// Two runs of codes, each beginning with a Scanned one, so a creature counts whether or not the
// scan has just passed it.
bool IsCreatureCode(uint8_t c) {
  return (c >= FireflyRightScanned && c <= ButterflyRight) || (c >= AltFireflyRightScanned && c <= AltButterflyRight);
}

// The element a Scanned code stands for, so that a cell is not counted as
// changed only because the scan passed over it.
uint8_t Unscanned(uint8_t c) {
  // A Scanned code without a case here comes back as it is, and MeasureIdle would then count its
  // cell as changed against the plain form.
  switch (c) {
    case HorizExpWallScanned: return HorizExpWall;
    case FireflyRightScanned: return FireflyRight;
    case FireflyDownScanned: return FireflyDown;
    case ButterflyDownScanned: return ButterflyDown;
    case ButterflyRightScanned: return ButterflyRight;
    case DelvinScanned: return Delvin;
    case BoulderStationaryScanned: return BoulderStationary;
    case BoulderFallingScanned: return BoulderFalling;
    case DiamondStationaryScanned: return DiamondStationary;
    case DiamondFallingScanned: return DiamondFalling;
    case AmoebaScanned: return Amoeba;
    case DelvinInExitScanned: return DelvinInExit;
    case VertExpWallScanned: return VertExpWall;
    case BothDirExpWallScanned: return BothDirExpWall;
    case WallFallingFallingScanned: return WallFallingFalling;
    case AcidScanned: return Acid;
    case BombSolidScanned: return BombSolid;
    case BombFallingScanned: return BombFalling;
    case AltFireflyRightScanned: return AltFireflyRight;
    case AltFireflyDownScanned: return AltFireflyDown;
    case AltButterflyDownScanned: return AltButterflyDown;
    case AltButterflyRightScanned: return AltButterflyRight;
    case DelvinWithBombScanned: return DelvinWithBomb;
    case BombIgnitedScanned: return BombIgnited;
    default: return c;
  }
}

// Directions pair up as 1 with 3 and 2 with 4; a wait or any other value gives 0.
uint8_t Opposite(uint8_t move) { return move == 1 ? 3 : move == 3 ? 1 : move == 2 ? 4 : move == 4 ? 2 : 0; }

// Plays the moves from the start of the level until the play ends or they
// run out.
HeadlessPlay PlayMoves(const CaveSet& set, int cave, int level, const std::vector<uint8_t>& moves) {
  // The empty first scan is the same as in MeasureWay. Both must keep it, or the same moves would
  // meet the cave at a different scan in the demo figures than in the way figures.
  HeadlessPlay play(set, cave, level);
  play.Step(0);
  for (size_t i = 0; i < moves.size() && play.status() == PlayEnd::None; ++i) play.Step(moves[i]);
  return play;
}

WayResult MeasureWay(const CaveSet& set, int cave, int level, const std::vector<uint8_t>& moves) {
  WayResult w;
  HeadlessPlay play(set, cave, level);
  // Read before the first scan, so that the time used includes the empty scan.
  const int startTime = play.game().timeLeft;
  play.Step(0);
  for (size_t i = 0; i < moves.size() && play.status() == PlayEnd::None; ++i) play.Step(moves[i]);
  // Moves that run out leave the status at None, which counts as not winning, just as a death
  // does.
  w.wins = play.status() == PlayEnd::Exit;
  w.scans = play.scans();
  w.timeUsed = startTime - play.game().timeLeft;
  const int caveTime = Param(set, cave, level, PCaveTime);
  // The share is of the level's cave time setting: 60 seconds used of 150 give 0.4. A cave time of
  // 0 gives a share of 0 instead of a division by zero.
  w.timeShare = caveTime > 0 ? static_cast<double>(w.timeUsed) / caveTime : 0;
  return w;
}

LevelReport MeasureLevel(const CaveSet& set, int cave, int level) {
  LevelReport r;
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  int inner = 0, dirt = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Read from the stored set and not from a running play, so these counts show the cave as
      // drawn.
      const uint8_t c = set[CellIndex(x, cave, level, y)];
      // The first InBox in row order is kept and later ones are ignored, while every exit is
      // listed.
      if (c == InBox && !r.inBox) r.inBox = Cell{x, y};
      if (c == ExitClosed || c == ExitOpen) r.exits.push_back(Cell{x, y});
      // Narrower than IsDiamondCode: butterfly explosions and diamond births are left out.
      if (c == DiamondStationary || c == DiamondFalling || c == DiamondGlued) ++r.diamondsPresent;
      // The outermost ring is left out of both counts: a grid of 5 by 4 has 6 inner cells, so 3 of
      // them being dirt gives 0.5.
      if (x > 0 && y > 0 && x < w - 1 && y < h - 1) {
        ++inner;
        if (c == Dirt) ++dirt;
      }
    }
  }
  r.dirtShare = inner > 0 ? static_cast<double>(dirt) / inner : 0;
  r.diamondsNeeded = Param(set, cave, level, PDiamonds);
  r.caveTime = Param(set, cave, level, PCaveTime);
  r.idle = MeasureIdle(set, cave, level);
  return r;
}

// Raw bytes that cannot be decoded give an empty list, so such a demo is played with no moves at
// all.
std::vector<uint8_t> DemoMoves(const DemoSource& d) {
  if (!d.raw) return d.moves;
  auto moves = DecodeMoves(d.bytes);
  return moves ? *moves : std::vector<uint8_t>{};
}

// Adds to the counters already in the summary, so it needs a fresh one and must run once, after
// all caves are filled in.
void Summarise(SetReport& r) {
  SetSummary& s = r.summary;
  std::set<Cell> inBoxes;
  std::map<Cell, int> exitCaves;
  for (const CaveReport& c : r.caves) {
    if (c.levels[0].inBox) inBoxes.insert(*c.levels[0].inBox);
    // A set for each cave, so that an exit on the same cell in several levels counts once: caves A
    // and C with all their exits on one cell give that cell 2, not 10.
    std::set<Cell> exits;
    for (const LevelReport& l : c.levels) {
      exits.insert(l.exits.begin(), l.exits.end());
      s.mostDirt = std::max(s.mostDirt, l.dirtShare);
      if (l.way && !l.way->wins) ++s.waysLosing;
      // Unset on level 5 and on levels without a way, so pairsTried counts just the pairs that
      // were played.
      if (l.way && l.way->winsNext) {
        ++s.pairsTried;
        if (*l.way->winsNext) ++s.pairsWonByLowerWay;
      }
    }
    // The counter for a cell starts at 0 when first met and is raised before the comparison, so
    // the maximum is up to date after each cave.
    for (const Cell& e : exits) s.mostCavesOnOneExit = std::max(s.mostCavesOnOneExit, ++exitCaves[e]);
    const auto& five = c.levels[LevelCount - 1].way;
    // A way that loses does not count, however long it took; a share of exactly 0.4 does.
    if (five && five->wins && five->timeShare >= 0.4) ++s.cavesLevel5AtLeast40;
    bool makes = false, loses = false;
    for (const LevelReport& l : c.levels) {
      // Multiplying by 4 tests for more than a quarter in whole numbers: with 12 needed, 3 made
      // give 12 > 12, which is false, and 4 made give true. If none are needed, a single one is
      // enough.
      makes = makes || l.idle.diamondsMade * 4 > l.diamondsNeeded;
      // A level without creatures compares 0 with 0 and so never counts as losing them.
      loses = loses || l.idle.creaturesLost * 4 > l.idle.creaturesAtStart;
    }
    // Counts caves, not levels: one level over the limit is enough and more add nothing.
    s.cavesMakingDiamonds += makes ? 1 : 0;
    s.cavesLosingCreatures += loses ? 1 : 0;
    if (c.demo) {
      s.mostReversals = std::max(s.mostReversals, c.demo->reversals);
      s.mostShortWaits = std::max(s.mostShortWaits, c.demo->shortWaits);
      if (!c.demo->reachesExit) ++s.demosMissingExit;
    }
  }
  s.distinctInBoxes = static_cast<int>(inBoxes.size());
}

// Rounds to a whole percent, so 0.396 shows as 40% although it fails the 0.4 test in Summarise.
std::string Percent(double share) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.0f%%", share * 100);
  return buf;
}

std::string Fraction(double share) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.3f", share);
  return buf;
}

std::string CellText(const std::optional<Cell>& c) {
  return c ? "(" + std::to_string(c->x) + "," + std::to_string(c->y) + ")" : "none";
}

std::string CellJson(const Cell& c) { return "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "]"; }

}  // namespace

// Joins equal moves into runs and judges the runs: 0 0 2 4 4 becomes a wait of 2, a step of 1 and
// a run of 2, which makes one short wait and one reversal. The level and whether the exit is
// reached are left for the caller to set.
DemoHabits MeasureHabits(const std::vector<uint8_t>& moves) {
  DemoHabits h;
  h.scans = static_cast<long>(moves.size());
  std::vector<std::pair<uint8_t, int>> runs;
  for (uint8_t m : moves) {
    if (!runs.empty() && runs.back().first == m) ++runs.back().second;
    else runs.push_back({m, 1});
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto [move, length] = runs[i];
    // Waits at the very start and end count as well.
    if (move == 0 && length < ShortWaitScans) ++h.shortWaits;
    // Only the first of the two runs must be a single step. Each turn counts by itself, so 2 4 2
    // holds two reversals, while 2 2 4 holds none.
    if (move >= 1 && move <= 4 && length == 1 && i + 1 < runs.size() && runs[i + 1].first == Opposite(move))
      ++h.reversals;
  }
  return h;
}

IdleResult MeasureIdle(const CaveSet& set, int cave, int level) {
  IdleResult r;
  HeadlessPlay play(set, cave, level);
  // A reference into the play, so after the steps below it shows the later grid, while startGrid
  // serves as the set-up cave to compare with.
  const Game& g = play.game();
  int diamondsAtStart = 0;
  for (int p = 0; p < g.cellCount(); ++p) {
    const uint8_t c = g.startGrid[static_cast<size_t>(p)];
    diamondsAtStart += IsDiamondCode(c) ? 1 : 0;
    r.creaturesAtStart += IsCreatureCode(c) ? 1 : 0;
  }
  // Stops early if the play ends, so the counts may come from fewer than IdleScans scans.
  for (int s = 0; s < IdleScans && play.status() == PlayEnd::None; ++s) play.Step(0);
  int diamonds = 0, creatures = 0;
  for (int p = 0; p < g.cellCount(); ++p) {
    const uint8_t c = g.grid[static_cast<size_t>(p)];
    diamonds += IsDiamondCode(c) ? 1 : 0;
    creatures += IsCreatureCode(c) ? 1 : 0;
    // Compares cell by cell, so one object that moves away usually changes two cells: the one it
    // left and the one it entered.
    if (Unscanned(c) != Unscanned(g.startGrid[static_cast<size_t>(p)])) ++r.cellsChanged;
  }
  // Diamonds taken are added back: 10 at the start, 8 on the grid and 4 taken make 2. A net loss
  // shows as 0.
  r.diamondsMade = std::max(0, diamonds + g.diamondsCollected - diamondsAtStart);
  // If creatures have become more, the loss is 0 and not negative.
  r.creaturesLost = std::max(0, r.creaturesAtStart - creatures);
  return r;
}

SetReport BuildSetReport(const CaveSet& set, const SetSource& src, const std::array<StoredWays, CaveCount>& ways) {
  SetReport r;
  for (int c = 0; c < CaveCount; ++c) {
    CaveReport& cave = r.caves[static_cast<size_t>(c)];
    const DemoSource& demo = src.caves[static_cast<size_t>(c)].demo;
    const std::vector<uint8_t> demoMoves = demo.present ? DemoMoves(demo) : std::vector<uint8_t>{};
    // A copy, so that the demo can be put in as a way without touching the caller's ways.
    std::array<std::optional<std::vector<uint8_t>>, LevelCount> levelWays = ways[static_cast<size_t>(c)].levels;
    std::array<bool, LevelCount> fromDemo{};
    // The demo stands in only when the cave has no stored ways at all; a gap in stored ways stays
    // a gap. The level is checked because the stored byte can hold any value and is used as an
    // index below.
    if (!ways[static_cast<size_t>(c)].present && demo.present && demo.level < LevelCount) {
      levelWays[demo.level] = demoMoves;
      fromDemo[demo.level] = true;
    }
    for (int l = 0; l < LevelCount; ++l) {
      LevelReport& level = cave.levels[static_cast<size_t>(l)];
      // Replaces the whole level report, so it must come before the way is attached.
      level = MeasureLevel(set, c, l);
      const auto& way = levelWays[static_cast<size_t>(l)];
      if (!way) continue;
      level.way = MeasureWay(set, c, l, *way);
      level.way->fromDemo = fromDemo[static_cast<size_t>(l)];
      // Only the win is kept from the play on the next level. Level 5 has no next one, so its
      // value stays empty.
      if (l + 1 < LevelCount) level.way->winsNext = MeasureWay(set, c, l + 1, *way).wins;
    }
    if (demo.present && demo.level < LevelCount) {
      const HeadlessPlay play = PlayMoves(set, c, demo.level, demoMoves);
      // Uses the moves the play recorded, not the whole demo list, so that moves left over after
      // the play ended do not count as habits. It returns a new record, so the level and exit are
      // set after it.
      cave.demo = MeasureHabits(play.moves());
      cave.demo->level = demo.level;
      cave.demo->reachesExit = play.status() == PlayEnd::Exit;
    }
  }
  // Needs every cave finished, since exits and InBox cells are compared across caves.
  Summarise(r);
  return r;
}

void WriteReportText(std::ostream& out, const SetReport& r) {
  for (int c = 0; c < CaveCount; ++c) {
    const CaveReport& cave = r.caves[static_cast<size_t>(c)];
    out << "cave " << static_cast<char>('A' + c) << "\n";
    for (int l = 0; l < LevelCount; ++l) {
      const LevelReport& lv = cave.levels[static_cast<size_t>(l)];
      out << "  level " << l + 1 << ": inbox " << CellText(lv.inBox) << " exit";
      if (lv.exits.empty()) out << " none";
      for (const Cell& e : lv.exits) out << " " << CellText(e);
      out << " dirt " << Percent(lv.dirtShare) << " diamonds " << lv.diamondsNeeded << "/" << lv.diamondsPresent
          << " time " << lv.caveTime << "\n";
      out << "    idle " << IdleScans << " scans: diamonds made " << lv.idle.diamondsMade << ", creatures lost "
          << lv.idle.creaturesLost << "/" << lv.idle.creaturesAtStart << ", cells changed " << lv.idle.cellsChanged
          << "\n";
      if (!lv.way) {
        out << "    way: none\n";
        // The line is already ended here, so the cave goes straight on to its next level.
        continue;
      }
      out << "    way" << (lv.way->fromDemo ? " (the demo)" : "") << ": " << (lv.way->wins ? "wins" : "does not win")
          << " in " << lv.way->scans << " scans, " << lv.way->timeUsed << " of " << lv.caveTime << " s ("
          << Percent(lv.way->timeShare) << ")";
      // Levels print from 1, so the one after index l is l + 2: the way of level 1 reports on
      // level 2.
      if (lv.way->winsNext) out << "; " << (*lv.way->winsNext ? "also wins" : "does not win") << " level " << l + 2;
      out << "\n";
    }
    if (cave.demo)
      out << "  demo (level " << cave.demo->level + 1 << "): " << (cave.demo->reachesExit ? "reaches" : "misses")
          << " the exit after " << cave.demo->scans << " scans, " << cave.demo->reversals << " reversals, "
          << cave.demo->shortWaits << " waits under " << ShortWaitScans << " scans\n";
    else
      out << "  demo: none\n";
  }
  const SetSummary& s = r.summary;
  out << "summary\n"
      << "  lower level's way wins the next: " << s.pairsWonByLowerWay << " of " << s.pairsTried << " pairs\n"
      << "  level-5 way uses at least 40% of the time: " << s.cavesLevel5AtLeast40 << " caves\n"
      << "  distinct InBox cells (level 1): " << s.distinctInBoxes << "\n"
      << "  most caves sharing one exit cell: " << s.mostCavesOnOneExit << "\n"
      << "  most plain dirt: " << Percent(s.mostDirt) << "\n"
      << "  caves making over a quarter of their diamonds alone: " << s.cavesMakingDiamonds << "\n"
      << "  caves losing over a quarter of their creatures alone: " << s.cavesLosingCreatures << "\n"
      << "  most demo reversals: " << s.mostReversals << ", most short waits: " << s.mostShortWaits << "\n"
      << "  demos missing the exit: " << s.demosMissingExit << ", ways not winning: " << s.waysLosing << "\n";
}

// Puts the comma before each item but the first, so that no list ends in one. All strings written
// are fixed names or a cave letter, so nothing needs escaping.
void WriteReportJson(std::ostream& out, const SetReport& r) {
  out << "{\"caves\":[";
  for (int c = 0; c < CaveCount; ++c) {
    const CaveReport& cave = r.caves[static_cast<size_t>(c)];
    out << (c ? "," : "") << "\n{\"cave\":\"" << static_cast<char>('A' + c) << "\",\"levels\":[";
    for (int l = 0; l < LevelCount; ++l) {
      const LevelReport& lv = cave.levels[static_cast<size_t>(l)];
      out << (l ? "," : "") << "\n {\"level\":" << l + 1 << ",\"inbox\":" << (lv.inBox ? CellJson(*lv.inBox) : "null")
          << ",\"exits\":[";
      for (size_t e = 0; e < lv.exits.size(); ++e) out << (e ? "," : "") << CellJson(lv.exits[e]);
      out << "],\"dirt_share\":" << Fraction(lv.dirtShare) << ",\"diamonds_needed\":" << lv.diamondsNeeded
          << ",\"diamonds_present\":" << lv.diamondsPresent << ",\"cave_time\":" << lv.caveTime
          << ",\"idle\":{\"scans\":" << IdleScans << ",\"diamonds_made\":" << lv.idle.diamondsMade
          << ",\"creatures_at_start\":" << lv.idle.creaturesAtStart << ",\"creatures_lost\":" << lv.idle.creaturesLost
          << ",\"cells_changed\":" << lv.idle.cellsChanged << "},\"way\":";
      if (!lv.way) {
        // Closes the level object as well, since continue skips the "}}" that ends both the way
        // and the level further down.
        out << "null}";
        continue;
      }
      // An untried next level is written as null, which keeps it apart from false, a next level
      // that was played and not won.
      out << "{\"from_demo\":" << (lv.way->fromDemo ? "true" : "false") << ",\"wins\":"
          << (lv.way->wins ? "true" : "false") << ",\"scans\":" << lv.way->scans << ",\"time_used\":"
          << lv.way->timeUsed << ",\"time_share\":" << Fraction(lv.way->timeShare) << ",\"wins_next\":"
          << (lv.way->winsNext ? (*lv.way->winsNext ? "true" : "false") : "null") << "}}";
    }
    out << "],\"demo\":";
    if (cave.demo)
      out << "{\"level\":" << cave.demo->level + 1 << ",\"reaches_exit\":" << (cave.demo->reachesExit ? "true" : "false")
          << ",\"scans\":" << cave.demo->scans << ",\"reversals\":" << cave.demo->reversals
          << ",\"short_waits\":" << cave.demo->shortWaits << "}";
    else
      out << "null";
    out << "}";
  }
  const SetSummary& s = r.summary;
  // Shares are written as fractions with three decimals, where the text report rounds them to
  // percent. The last "}}" closes the summary and then the whole object.
  out << "],\n\"summary\":{\"pairs_won_by_lower_way\":" << s.pairsWonByLowerWay << ",\"pairs_tried\":" << s.pairsTried
      << ",\"caves_level5_at_least_40\":" << s.cavesLevel5AtLeast40 << ",\"distinct_inboxes\":" << s.distinctInBoxes
      << ",\"most_caves_on_one_exit\":" << s.mostCavesOnOneExit << ",\"most_dirt_share\":" << Fraction(s.mostDirt)
      << ",\"caves_making_diamonds\":" << s.cavesMakingDiamonds << ",\"caves_losing_creatures\":"
      << s.cavesLosingCreatures << ",\"most_reversals\":" << s.mostReversals << ",\"most_short_waits\":"
      << s.mostShortWaits << ",\"demos_missing_exit\":" << s.demosMissingExit << ",\"ways_not_winning\":"
      << s.waysLosing << "}}\n";
}

}  // namespace gravlin

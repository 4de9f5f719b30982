#include "caves/source/cave_solver.h"

#include <algorithm>
#include <sstream>

#include "caves/source/headless_play.h"
#include "caves/source/macro_search.h"
#include "caves/source/move_script.h"
#include "caves/source/walk_paths.h"
#include "engine/elements.h"
#include "engine/replay.h"

namespace gravlin {

namespace {

// From cell p, the direction (1..4) in which a bomb placed next to Delvin
// would blow a wall with a diamond behind it; 0 if none.
uint8_t BlastDirection(const Game& g, int p) {
  const int w = g.gridWidth, h = g.gridHeight;
  const int x = p % w, y = p / w;
  const uint8_t here = g.grid[static_cast<size_t>(p)];
  if (here != Space && here != Dirt && here != DelvinWithBomb) return 0;
  for (uint8_t d = 1; d <= 4; ++d) {
    const int x3 = x + 3 * kDx[d], y3 = y + 3 * kDy[d];
    if (x3 < 0 || y3 < 0 || x3 >= w || y3 >= h) continue;
    auto at = [&](int k) { return g.grid[static_cast<size_t>((y + k * kDy[d]) * w + x + k * kDx[d])]; };
    if ((at(1) == Space || at(1) == Dirt) && at(2) == Wall && at(3) == DiamondStationary) return d;
  }
  return 0;
}

struct Goal {
  int cell = -1;
  int distance = 1 << 20;
};

// The nearest reachable target from Delvin: a diamond while more are needed,
// else the open exit. Banned cells are skipped.
Goal NearestGoal(const Game& g, int from, const std::vector<int>& banned) {
  const bool wantExit = g.diamondsCollected >= g.cave.diamondsNeeded;
  const auto dist = WalkDistances(g, from, wantExit);
  Goal best;
  for (int p = 0; p < g.cellCount(); ++p) {
    const uint8_t c = g.grid[static_cast<size_t>(p)];
    const bool target = wantExit ? c == ExitOpen : c == DiamondStationary;
    if (!target || dist[static_cast<size_t>(p)] < 0) continue;
    if (std::find(banned.begin(), banned.end(), p) != banned.end()) continue;
    if (dist[static_cast<size_t>(p)] < best.distance) best = {p, dist[static_cast<size_t>(p)]};
  }
  if (best.cell >= 0 || wantExit) return best;
  // No diamond left to walk to: dig the dirt that holds a boulder over a
  // drop, so that it falls (on a creature, through a magic wall, ...).
  const int w = g.gridWidth;
  for (int p = w; p < g.cellCount() - w; ++p) {
    if (dist[static_cast<size_t>(p)] < 0 || !IsDrop(g, p)) continue;
    if (std::find(banned.begin(), banned.end(), p) != banned.end()) continue;
    if (dist[static_cast<size_t>(p)] < best.distance) best = {p, dist[static_cast<size_t>(p)]};
  }
  if (best.cell >= 0) return best;
  // Nothing to drop either: fetch a bomb, or carry one to a wall with
  // diamonds behind it.
  const bool carrying = g.grid[static_cast<size_t>(from)] == DelvinWithBomb;
  for (int p = 0; p < g.cellCount(); ++p) {
    if (dist[static_cast<size_t>(p)] < 0 || std::find(banned.begin(), banned.end(), p) != banned.end()) continue;
    const bool goal = carrying ? BlastDirection(g, p) != 0 : g.grid[static_cast<size_t>(p)] == Bomb;
    if (goal && dist[static_cast<size_t>(p)] < best.distance) best = {p, dist[static_cast<size_t>(p)]};
  }
  return best;
}

// How good a position is: diamonds first, then closeness to the next goal.
long Score(const HeadlessPlay& play, const std::vector<int>& banned) {
  if (play.status() == PlayEnd::Exit) return 1L << 40;
  if (play.status() != PlayEnd::None) return -(1L << 40);
  const Game& g = play.game();
  const int at = play.DelvinCell();
  if (at < 0) return g.diamondsCollected * 10000L - 5000;
  const Goal goal = NearestGoal(g, at, banned);
  const long near = goal.cell < 0 ? 3000 : goal.distance;
  return g.diamondsCollected * 10000L + (g.diamondsCollected >= g.cave.diamondsNeeded ? 500000 : 0) - near * 10;
}

// True when, after waiting a few scans, Delvin still has a goal he can walk to.
bool KeepsAWayOut(HeadlessPlay play, int scans, const std::vector<int>& banned, SearchMeter& meter) {
  for (int i = 0; i < scans && play.status() == PlayEnd::None; ++i) meter.Step(play, 0);
  if (play.status() == PlayEnd::Exit) return true;
  const int at = play.DelvinCell();
  return at >= 0 && NearestGoal(play.game(), at, banned).cell >= 0;
}

// Follows the greedy walk for a few scans; false if Delvin dies on the way.
// The goal is planned anew only once it is reached or no step leads to it.
bool Survives(HeadlessPlay play, int scans, const std::vector<int>& banned, bool wait, SearchMeter& meter) {
  int goal = -1;
  for (int i = 0; i < scans; ++i) {
    if (play.status() == PlayEnd::Exit) return true;
    if (play.status() != PlayEnd::None) return false;
    const int at = play.DelvinCell();
    uint8_t m = 0;
    if (!wait && at >= 0) {
      if (goal >= 0 && goal != at) m = StepTowards(play.game(), at, goal);
      if (m == 0) {
        goal = NearestGoal(play.game(), at, banned).cell;
        if (goal >= 0) m = StepTowards(play.game(), at, goal);
      }
    }
    meter.Step(play, m);
  }
  return play.status() == PlayEnd::None || play.status() == PlayEnd::Exit;
}

}  // namespace

SolveResult ResultOf(const HeadlessPlay& play) {
  SolveResult r;
  r.found = play.status() == PlayEnd::Exit;
  r.moves = play.moves();
  r.amoebaSwitch = play.amoebaSwitch();
  r.magicExpiry = play.magicExpiry();
  r.scans = play.scans();
  r.timeLeft = play.game().timeLeft;
  r.diamonds = play.game().diamondsCollected;
  return r;
}

SolveResult SolveCave(const CaveSet& set, int cave, int level, uint32_t seed, long maxScans, bool verbose,
                      const std::vector<uint8_t>& prefix, SearchMeter& meter) {
  SolveResult result;
  std::ostringstream log;
  Rng rng{seed};
  HeadlessPlay play(set, cave, level);
  meter.Step(play, 0);
  for (uint8_t m : prefix) meter.Step(play, m);
  std::vector<int> banned;
  int lastDiamonds = -1;
  long lastProgress = 0;
  while (play.status() == PlayEnd::None && play.scans() < maxScans && !meter.Spent()) {
    const Game& g = play.game();
    const int at = play.DelvinCell();
    if (at < 0) {
      meter.Step(play, 0);
      continue;
    }
    if (g.diamondsCollected != lastDiamonds) {
      lastDiamonds = g.diamondsCollected;
      lastProgress = play.scans();
      banned.clear();
    }
    // Stuck on a goal for long: try the next one.
    if (play.scans() - lastProgress > 120) {
      const Goal goal = NearestGoal(g, at, banned);
      if (goal.cell >= 0) banned.push_back(goal.cell);
      lastProgress = play.scans();
    }
    // Carrying a bomb to its spot: place it, step aside and wait it out.
    if (g.grid[static_cast<size_t>(at)] == DelvinWithBomb) {
      if (const uint8_t d = BlastDirection(g, at)) {
        bool done = false;
        for (uint8_t side : {uint8_t(d == 1 || d == 3 ? 4 : 1), uint8_t(d == 1 || d == 3 ? 2 : 3)}) {
          HeadlessPlay next(play);
          meter.Step(next, static_cast<uint8_t>(d + 4));
          meter.Step(next, side);
          for (int i = 0; i < 8; ++i) meter.Step(next, 0);
          if (next.status() == PlayEnd::None && next.DelvinCell() >= 0 &&
              next.game().grid[static_cast<size_t>(at)] != DelvinWithBomb) {
            play = next;
            done = true;
            break;
          }
        }
        if (done) continue;
        banned.push_back(at);
      }
    }
    long bestScore = -(1L << 62);
    uint8_t best = 0;
    const Goal goal = NearestGoal(g, at, banned);
    const uint8_t preferred = goal.cell >= 0 ? StepTowards(g, at, goal.cell) : 0;
    for (uint8_t m = 0; m <= 4; ++m) {
      HeadlessPlay next(play);
      meter.Step(next, m);
      if (next.status() != PlayEnd::None && next.status() != PlayEnd::Exit) continue;
      if (!Survives(next, 6, banned, false, meter) && !Survives(next, 6, banned, true, meter)) continue;
      long s = Score(next, banned) + (m == preferred ? 5 : 0) + static_cast<long>(rng.Next(4));
      // Every other seed also shuns moves that leave no way to a goal.
      if (seed % 2 == 1 && !KeepsAWayOut(next, 8, banned, meter)) s -= 200000;
      if (s > bestScore) {
        bestScore = s;
        best = m;
      }
    }
    meter.Step(play, best);
    if (verbose) log << "scan " << play.scans() << " move " << MoveName(best) << " diamonds "
                     << play.game().diamondsCollected << "\n";
  }
  result = ResultOf(play);
  result.log = log.str();
  if (!result.found) result.log += "ended: " + std::string(PlayEndName(play.status())) + " at scan " +
                                   std::to_string(play.scans()) + "\n" + play.Picture();
  return result;
}

std::vector<uint8_t> DemoMovesOf(const SolveResult& way) {
  std::vector<uint8_t> moves = way.moves;
  moves.push_back(0);
  moves.push_back(4);
  return moves;
}

bool WayAsDemo(const SolveResult& way, int level, DemoRecord& demo) {
  const std::vector<uint8_t> bytes = EncodeMoves(DemoMovesOf(way));
  if (bytes.empty() || bytes.size() > static_cast<size_t>(DemoInputBytes)) return false;
  demo.flag = 255;
  demo.level = static_cast<uint8_t>(level);
  demo.amoebaSwitch = way.amoebaSwitch;
  demo.magicExpiry = way.magicExpiry;
  demo.length = static_cast<uint16_t>(bytes.size() - 1);
  std::copy(bytes.begin(), bytes.end(), demo.input.begin());
  return true;
}

bool StoreWayAsDemo(CaveSet& set, int cave, int level, const SolveResult& way) {
  DemoRecord demo = ReadDemo(set, cave);
  if (!WayAsDemo(way, level, demo)) return false;
  WriteDemo(set, cave, demo);
  return true;
}

namespace {

// A way counts only when its demo fits the slot and replays to the exit.
bool ReplaysToTheExit(const CaveSet& set, int cave, int level, const SolveResult& way) {
  auto copy = std::make_unique<CaveSet>(set);
  if (!StoreWayAsDemo(*copy, cave, level, way)) return false;
  return ReplayDemo(*copy, cave).end == PlayEnd::Exit;
}

}  // namespace

SolveAnswer SolveWithin(const CaveSet& set, int cave, int level, const SolveBudget& budget,
                        const std::atomic<bool>* stop, const std::vector<uint8_t>& prefix,
                        std::atomic<long>* statesSoFar) {
  SolveAnswer answer;
  SearchMeter meter(budget, stop, statesSoFar);
  answer.check = CheckWinnable(set, cave, level);
  if (answer.check.verdict != NoWin::None) {
    answer.outcome = SolveOutcome::CannotBeWon;
    return answer;
  }
  // Greedy tries first (quick when they work), then ever wider searches over
  // the order of targets, each width with fresh seeds, until the budget ends.
  auto found = [&](const SolveResult& r) {
    ++answer.tries;
    if (!r.found || !ReplaysToTheExit(set, cave, level, r)) {
      if (answer.tries == 1 || r.diamonds > answer.way.diamonds) answer.way = r;
      return false;
    }
    answer.outcome = SolveOutcome::Way;
    answer.way = r;
    return true;
  };
  bool done = false;
  for (uint32_t seed = 1; seed <= 8 && !done && !meter.Spent(); ++seed)
    done = found(SolveCave(set, cave, level, seed, budget.scansPerTry, false, prefix, meter));
  for (int round = 0; !done && !meter.Spent(); ++round) {
    const int width = 2 << std::min(round / 2, 6);
    done = found(MacroSearch(set, cave, level, width, round % 2 == 1, static_cast<uint32_t>(round + 1),
                             budget.scansPerTry, prefix, meter));
    if (!done && !meter.Spent())
      done = found(SolveCave(set, cave, level, static_cast<uint32_t>(9 + round), budget.scansPerTry, false,
                             prefix, meter));
  }
  answer.states = meter.states();
  if (statesSoFar) statesSoFar->store(answer.states, std::memory_order_relaxed);
  answer.seconds = meter.Seconds();
  answer.stopped = !done && meter.Stopped();
  return answer;
}

std::string AnswerLine(const SolveAnswer& a) {
  std::ostringstream out;
  switch (a.outcome) {
    case SolveOutcome::Way:
      out << "way: " << a.way.scans << " scans, " << a.way.timeLeft << " s of cave time left";
      break;
    case SolveOutcome::CannotBeWon:
      out << "cannot be won: " << NoWinText(a.check);
      break;
    case SolveOutcome::NotFound:
      out << "no way found" << (a.stopped ? " (stopped)" : "") << ": " << a.tries << " tries, " << a.states
          << " states in " << static_cast<long>(a.seconds + 0.5) << " s";
      break;
  }
  return out.str();
}

}  // namespace gravlin

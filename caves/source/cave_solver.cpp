#include "caves/source/cave_solver.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "caves/source/headless_play.h"
#include "caves/source/move_script.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

bool IsCreature(uint8_t c) { return (c >= 10 && c <= 21) || (c >= 90 && c <= 101); }
bool IsFallingThing(uint8_t c) { return c == 26 || c == 27 || c == 30 || c == 31 || c == 72 || c == 73 || c == 66 || c == 65; }

struct Rng {
  uint32_t s;
  uint32_t Next(uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<uint32_t>((static_cast<uint64_t>(s) * n) >> 32);
  }
};

constexpr int kDx[5] = {0, 1, 0, -1, 0};   // by state: W R D L U
constexpr int kDy[5] = {0, 0, 1, 0, -1};

// Distances over the cells Delvin can walk, from `from`, avoiding cells next
// to creatures and under falling things.
std::vector<int> WalkDistances(const Game& g, int from, bool wantExit) {
  const int w = g.gridWidth, h = g.gridHeight, n = w * h;
  std::vector<int> dist(static_cast<size_t>(n), -1);
  auto cell = [&](int x, int y) { return g.grid[static_cast<size_t>(y * w + x)]; };
  auto danger = [&](int x, int y) {
    for (int d = 1; d <= 4; ++d) {
      const int nx = x + kDx[d], ny = y + kDy[d];
      if (nx >= 0 && ny >= 0 && nx < w && ny < h && IsCreature(cell(nx, ny))) return true;
    }
    return y > 0 && IsFallingThing(cell(x, y - 1));
  };
  auto walkable = [&](int x, int y) {
    const uint8_t c = cell(x, y);
    if (c == Space || c == Dirt || c == DiamondStationary || c == Clock || c == Bomb) return true;
    if (c == ExitOpen) return wantExit;
    return false;
  };
  std::deque<int> q;
  dist[static_cast<size_t>(from)] = 0;
  q.push_back(from);
  while (!q.empty()) {
    const int p = q.front();
    q.pop_front();
    const int x = p % w, y = p / w;
    if (p != from && g.grid[static_cast<size_t>(p)] == ExitOpen) continue;
    for (int d = 1; d <= 4; ++d) {
      const int nx = x + kDx[d], ny = y + kDy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const int np = ny * w + nx;
      if (dist[static_cast<size_t>(np)] >= 0 || !walkable(nx, ny)) continue;
      if (danger(nx, ny) && cell(nx, ny) != ExitOpen) continue;
      dist[static_cast<size_t>(np)] = dist[static_cast<size_t>(p)] + 1;
      q.push_back(np);
    }
  }
  return dist;
}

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
    if (g.grid[static_cast<size_t>(p)] != Dirt || dist[static_cast<size_t>(p)] < 0) continue;
    if (g.grid[static_cast<size_t>(p - w)] != BoulderStationary) continue;
    const uint8_t below = g.grid[static_cast<size_t>(p + w)];
    if (below != Space && below != MagicWall) continue;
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

// The first step from Delvin towards `goal` along shortest walks.
uint8_t StepTowards(const Game& g, int from, int goal) {
  const bool wantExit = g.diamondsCollected >= g.cave.diamondsNeeded;
  const auto dist = WalkDistances(g, goal, true);
  (void)wantExit;
  const int w = g.gridWidth;
  uint8_t best = 0;
  int bestD = 1 << 20;
  for (uint8_t d = 1; d <= 4; ++d) {
    const int nx = from % w + kDx[d], ny = from / w + kDy[d];
    if (nx < 0 || ny < 0 || nx >= w || ny >= g.gridHeight) continue;
    const int dd = dist[static_cast<size_t>(ny * w + nx)];
    if (dd >= 0 && dd < bestD) {
      bestD = dd;
      best = d;
    }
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
bool KeepsAWayOut(HeadlessPlay play, int scans, const std::vector<int>& banned) {
  for (int i = 0; i < scans && play.status() == PlayEnd::None; ++i) play.Step(0);
  if (play.status() == PlayEnd::Exit) return true;
  const int at = play.DelvinCell();
  return at >= 0 && NearestGoal(play.game(), at, banned).cell >= 0;
}

// Follows the greedy walk for a few scans; false if Delvin dies on the way.
bool Survives(HeadlessPlay play, int scans, const std::vector<int>& banned, bool wait) {
  for (int i = 0; i < scans; ++i) {
    if (play.status() == PlayEnd::Exit) return true;
    if (play.status() != PlayEnd::None) return false;
    const int at = play.DelvinCell();
    uint8_t m = 0;
    if (!wait && at >= 0) {
      const Goal goal = NearestGoal(play.game(), at, banned);
      if (goal.cell >= 0) m = StepTowards(play.game(), at, goal.cell);
    }
    play.Step(m);
  }
  return play.status() == PlayEnd::None || play.status() == PlayEnd::Exit;
}

}  // namespace

SolveResult SolveCave(const CaveSet& set, int cave, int level, uint32_t seed, long maxScans, bool verbose,
                      const std::vector<uint8_t>& prefix) {
  SolveResult result;
  std::ostringstream log;
  Rng rng{seed};
  HeadlessPlay play(set, cave, level);
  play.Step(0);
  for (uint8_t m : prefix) play.Step(m);
  std::vector<int> banned;
  int lastDiamonds = -1;
  long lastProgress = 0;
  while (play.status() == PlayEnd::None && play.scans() < maxScans) {
    const Game& g = play.game();
    const int at = play.DelvinCell();
    if (at < 0) {
      play.Step(0);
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
          next.Step(static_cast<uint8_t>(d + 4));
          next.Step(side);
          for (int i = 0; i < 8; ++i) next.Step(0);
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
      next.Step(m);
      if (next.status() != PlayEnd::None && next.status() != PlayEnd::Exit) continue;
      if (!Survives(next, 6, banned, false) && !Survives(next, 6, banned, true)) continue;
      long s = Score(next, banned) + (m == preferred ? 5 : 0) + static_cast<long>(rng.Next(4));
      // Every other seed also shuns moves that leave no way to a goal.
      if (seed % 2 == 1 && !KeepsAWayOut(next, 8, banned)) s -= 200000;
      if (s > bestScore) {
        bestScore = s;
        best = m;
      }
    }
    play.Step(best);
    if (verbose) log << "scan " << play.scans() << " move " << MoveName(best) << " diamonds "
                     << play.game().diamondsCollected << "\n";
  }
  result.found = play.status() == PlayEnd::Exit;
  result.moves = play.moves();
  result.amoebaSwitch = play.amoebaSwitch();
  result.magicExpiry = play.magicExpiry();
  result.scans = play.scans();
  result.log = log.str();
  if (!result.found) result.log += "ended: " + std::string(PlayEndName(play.status())) + " at scan " +
                                   std::to_string(play.scans()) + "\n" + play.Picture();
  return result;
}

}  // namespace gravlin

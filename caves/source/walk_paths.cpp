#include "caves/source/walk_paths.h"

#include <array>

#include "engine/elements.h"

namespace gravlin {

bool IsCreature(uint8_t c) { return (c >= 10 && c <= 21) || (c >= 90 && c <= 101); }
bool IsFallingThing(uint8_t c) { return c == 26 || c == 27 || c == 30 || c == 31 || c == 72 || c == 73 || c == 66 || c == 65; }

namespace {

bool FallsWhenFree(uint8_t c) { return c == BoulderStationary || c == DiamondStationary || c == BombSolid; }

}  // namespace

bool IsDrop(const Game& g, int p) {
  const int w = g.gridWidth, n = g.cellCount();
  if (p < w || p >= n - w || g.grid[static_cast<size_t>(p)] != Dirt) return false;
  const uint8_t above = g.grid[static_cast<size_t>(p - w)];
  const bool held = FallsWhenFree(above) ||
                    (above == Slime && p >= 2 * w && FallsWhenFree(g.grid[static_cast<size_t>(p - 2 * w)]));
  if (!held) return false;
  const uint8_t below = g.grid[static_cast<size_t>(p + w)];
  return below == Space || below == MagicWall || below == Slime || IsCreature(below) || below == BombSolid ||
         below == BombGlued;
}

namespace {

// The walk distances from `from`; with `near` (not -1) the walk stops once
// every cell as near as the nearest neighbour of `near` is reached.
std::vector<int> Distances(const Game& g, int from, bool wantExit, int near) {
  const int w = g.gridWidth, h = g.gridHeight, n = w * h;
  std::vector<int> dist(static_cast<size_t>(n), -1);
  // Rows and columns by loops rather than by division: this runs often.
  std::array<uint8_t, GridCells> open, column;
  std::array<int, 5 * GridCells> danger;  // cells next to a creature or under a falling thing
  int dangers = 0;
  for (int y = 0, p = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, ++p) {
      column[static_cast<size_t>(p)] = static_cast<uint8_t>(x);
      const uint8_t c = g.grid[static_cast<size_t>(p)];
      open[static_cast<size_t>(p)] = c == ExitOpen ? wantExit
                                                   : c == Space || c == Dirt || c == DiamondStationary ||
                                                         c == Clock || c == Bomb;
      if (IsCreature(c)) {
        if (x > 0) danger[static_cast<size_t>(dangers++)] = p - 1;
        if (x < w - 1) danger[static_cast<size_t>(dangers++)] = p + 1;
        if (y > 0) danger[static_cast<size_t>(dangers++)] = p - w;
        if (y < h - 1) danger[static_cast<size_t>(dangers++)] = p + w;
      }
      if (IsFallingThing(c) && y < h - 1) danger[static_cast<size_t>(dangers++)] = p + w;
    }
  // The open exit stays open next to a creature: stepping in ends the cave.
  for (int i = 0; i < dangers; ++i) {
    const auto q = static_cast<size_t>(danger[static_cast<size_t>(i)]);
    if (g.grid[q] != ExitOpen) open[q] = 0;
  }
  std::array<int, GridCells> queue;
  int head = 0, tail = 0, stop = 1 << 20;
  const int nearX = near >= 0 ? near % w : -1;
  auto isNear = [&](int q) {
    return q == near - w || q == near + w || (q == near - 1 && nearX > 0) || (q == near + 1 && nearX < w - 1);
  };
  dist[static_cast<size_t>(from)] = 0;
  queue[static_cast<size_t>(tail++)] = from;
  while (head < tail) {
    const int p = queue[static_cast<size_t>(head++)];
    if (dist[static_cast<size_t>(p)] >= stop) break;
    if (p != from && g.grid[static_cast<size_t>(p)] == ExitOpen) continue;
    const int x = column[static_cast<size_t>(p)];
    const int d = dist[static_cast<size_t>(p)] + 1;
    auto visit = [&](int np) {
      if (dist[static_cast<size_t>(np)] >= 0 || !open[static_cast<size_t>(np)]) return;
      dist[static_cast<size_t>(np)] = d;
      queue[static_cast<size_t>(tail++)] = np;
      if (near >= 0 && d < stop && isNear(np)) stop = d;
    };
    if (x < w - 1) visit(p + 1);
    if (p < n - w) visit(p + w);
    if (x > 0) visit(p - 1);
    if (p >= w) visit(p - w);
  }
  return dist;
}

}  // namespace

// Distances over the cells Delvin can walk, from `from`, avoiding cells next
// to creatures and under falling things. The cells he may enter are marked
// in one pass first: the searches ask this for nearly every state they play.
std::vector<int> WalkDistances(const Game& g, int from, bool wantExit) { return Distances(g, from, wantExit, -1); }

// The first step from Delvin towards `goal` along shortest walks: the walk
// back from the goal ends at the nearest of his neighbours.
uint8_t StepTowards(const Game& g, int from, int goal) {
  const auto dist = Distances(g, goal, true, from);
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

}  // namespace gravlin

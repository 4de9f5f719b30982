#include "caves/source/walk_paths.h"

#include <deque>

#include "engine/elements.h"

namespace gravlin {

bool IsCreature(uint8_t c) { return (c >= 10 && c <= 21) || (c >= 90 && c <= 101); }
bool IsFallingThing(uint8_t c) { return c == 26 || c == 27 || c == 30 || c == 31 || c == 72 || c == 73 || c == 66 || c == 65; }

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

// The first step from Delvin towards `goal` along shortest walks.
uint8_t StepTowards(const Game& g, int from, int goal) {
  const auto dist = WalkDistances(g, goal, true);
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

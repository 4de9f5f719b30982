#include "caves/source/macro_search.h"

#include <algorithm>
#include <unordered_set>

#include "caves/source/walk_paths.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

enum class Kind : uint8_t { Diamond, Exit, Drop, Bomb, Push, Wait };

struct Target {
  int cell = -1;
  Kind kind = Kind::Wait;
  int distance = 0;  // the walk's length; for a wait, the scans to wait
  int stand = -1;    // for a push: the cell beside the boulder, and the way it goes
  uint8_t dir = 0;
};

struct Node {
  HeadlessPlay play;
  long score = 0;
};

bool Lost(const HeadlessPlay& p) { return p.status() != PlayEnd::None && p.status() != PlayEnd::Exit; }

bool IsDiamondCode(uint8_t c) {
  return (c >= DiamondStationary && c <= DiamondFallingScanned) || (c >= DiamondBirthNew && c <= DiamondBirth4);
}

// Still alive (or out) after standing still for a few scans.
bool SafeAfterWaiting(HeadlessPlay play, int scans, SearchMeter& meter) {
  for (int i = 0; i < scans && play.status() == PlayEnd::None; ++i) meter.Step(play, 0);
  return !Lost(play);
}

// The way (1..4) Delvin runs two steps from what a drop he just made sets
// off, when standing still is not safe but that is; 0 when standing still
// is safe, -1 when neither is.
int EscapeWay(const HeadlessPlay& play, SearchMeter& meter) {
  if (SafeAfterWaiting(play, 3, meter)) return 0;
  for (uint8_t d = 1; d <= 4; ++d) {
    HeadlessPlay run(play);
    for (int i = 0; i < 2 && run.status() == PlayEnd::None; ++i) meter.Step(run, d);
    if (!Lost(run) && SafeAfterWaiting(run, 3, meter)) return d;
  }
  return -1;
}

// Once at a target: runs the escape when standing still is not safe.
bool Settle(HeadlessPlay& play, SearchMeter& meter) {
  if (play.status() != PlayEnd::None) return !Lost(play);
  const int way = EscapeWay(play, meter);
  for (int i = 0; way > 0 && i < 2 && play.status() == PlayEnd::None; ++i)
    meter.Step(play, static_cast<uint8_t>(way));
  return way >= 0 && !Lost(play);
}

// The targets worth walking to from Delvin's cell, nearest first of each kind.
std::vector<Target> Targets(const Game& g, int at, size_t perKind, bool patient) {
  const bool wantExit = g.diamondsCollected >= g.cave.diamondsNeeded;
  const auto dist = WalkDistances(g, at, wantExit);
  std::vector<Target> diamonds, drops, bombs, pushes, out;
  const int w = g.gridWidth;
  for (int p = 0; p < g.cellCount(); ++p) {
    const int d = dist[static_cast<size_t>(p)];
    if (d < 0) continue;
    // A boulder beside a cell he can reach, with space behind it, can be pushed.
    for (const uint8_t dir : {uint8_t(1), uint8_t(3)}) {
      const int x2 = p % w + 2 * kDx[dir];
      if (x2 < 0 || x2 >= w) continue;
      const int b = p + kDx[dir];
      if (g.grid[static_cast<size_t>(b)] == BoulderStationary && g.grid[static_cast<size_t>(b + kDx[dir])] == Space)
        pushes.push_back({b, Kind::Push, d, p, dir});
    }
    if (p == at) continue;
    const uint8_t c = g.grid[static_cast<size_t>(p)];
    if (c == ExitOpen && wantExit) out.push_back({p, Kind::Exit, d});
    else if (c == DiamondStationary && !wantExit) diamonds.push_back({p, Kind::Diamond, d});
    else if (IsDrop(g, p)) drops.push_back({p, Kind::Drop, d});
    else if (c == Bomb && g.grid[static_cast<size_t>(at)] != DelvinWithBomb) bombs.push_back({p, Kind::Bomb, d});
  }
  if (!out.empty()) return out;  // the way out beats everything else
  auto nearest = [&](std::vector<Target>& v, size_t n) {
    std::sort(v.begin(), v.end(), [](const Target& a, const Target& b) { return a.distance < b.distance; });
    for (size_t i = 0; i < v.size() && i < n; ++i) out.push_back(v[i]);
  };
  nearest(diamonds, perKind);
  nearest(drops, perKind);
  nearest(bombs, 1);
  nearest(pushes, 1);
  // A patient search also waits long, for an amoeba that grows slowly.
  out.push_back({-1, Kind::Wait, 12});
  if (patient) {
    out.push_back({-1, Kind::Wait, 48});
    out.push_back({-1, Kind::Wait, 120});
  }
  return out;
}

bool Reached(const HeadlessPlay& play, const Target& t, int diamondsBefore) {
  const Game& g = play.game();
  switch (t.kind) {
    case Kind::Diamond: return g.diamondsCollected > diamondsBefore;
    case Kind::Exit: return play.status() == PlayEnd::Exit;
    case Kind::Drop: return g.grid[static_cast<size_t>(t.cell)] != Dirt;
    case Kind::Push: return g.grid[static_cast<size_t>(t.cell)] != BoulderStationary;
    case Kind::Bomb: {
      const int at = play.DelvinCell();
      return at >= 0 && g.grid[static_cast<size_t>(at)] == DelvinWithBomb;
    }
    case Kind::Wait: break;
  }
  return false;
}

// Walks Delvin to the target scan by scan, re-planning as the cave moves;
// false when he dies, gets stuck or the time runs short.
bool WalkTo(HeadlessPlay& play, const Target& t, long maxScans, SearchMeter& meter) {
  const int diamondsBefore = play.game().diamondsCollected;
  if (t.kind == Kind::Wait) {
    for (int i = 0; i < t.distance && play.status() == PlayEnd::None; ++i) meter.Step(play, 0);
    return !Lost(play);
  }
  // A push may take a few tries: the rules let a boulder go only now and then.
  const long limit = std::min(maxScans, play.scans() + 3L * t.distance + (t.kind == Kind::Push ? 40 : 24));
  while (play.scans() < limit && !meter.Spent()) {
    if (play.status() == PlayEnd::Exit) return t.kind == Kind::Exit || Reached(play, t, diamondsBefore);
    if (Lost(play)) return false;
    if (Reached(play, t, diamondsBefore)) return Settle(play, meter);
    const Game& g = play.game();
    const int at = play.DelvinCell();
    if (at < 0) {
      meter.Step(play, 0);
      continue;
    }
    const int w = g.gridWidth;
    std::vector<uint8_t> order;
    // Dirt next to Delvin that holds a boulder is snapped from the side.
    if (t.kind == Kind::Drop)
      for (uint8_t d = 1; d <= 4; ++d)
        if (at + kDx[d] + kDy[d] * w == t.cell) order.push_back(static_cast<uint8_t>(d + 4));
    if (t.kind == Kind::Push && at == t.stand) {
      order = {t.dir, 0};
    } else {
      const uint8_t preferred = StepTowards(g, at, t.kind == Kind::Push ? t.stand : t.cell);
      if (preferred) order.push_back(preferred);
      for (uint8_t d = 1; d <= 4; ++d)
        if (d != preferred) order.push_back(d);
      order.push_back(0);
    }
    bool moved = false;
    for (uint8_t m : order) {
      HeadlessPlay next(play);
      meter.Step(next, m);
      if (Lost(next) || EscapeWay(next, meter) < 0) continue;
      play = next;
      moved = true;
      break;
    }
    if (!moved) return false;
  }
  return Reached(play, t, diamondsBefore) && Settle(play, meter);
}

// Diamonds taken count most, then those still lying about (or on their way
// out of an active magic wall), then the scans spent.
long Score(const HeadlessPlay& play, bool patient, Rng& rng) {
  const Game& g = play.game();
  int lying = 0, falling = 0;
  for (int p = 0; p < g.cellCount(); ++p) {
    const uint8_t c = g.grid[static_cast<size_t>(p)];
    lying += IsDiamondCode(c) ? 1 : 0;
    falling += (c == BoulderFalling || c == BoulderFallingScanned) ? 1 : 0;
  }
  if (g.magicState == 1) lying += falling;
  // An amoeba that turns into diamonds when walled in holds them already.
  if (g.amoebaActive && IsDiamondCode(ElementChoice(g.cave.transform[EnclosedAmoeba]))) {
    for (int p = 0; p < g.cellCount(); ++p)
      lying += (g.grid[static_cast<size_t>(p)] == Amoeba || g.grid[static_cast<size_t>(p)] == AmoebaScanned) ? 1 : 0;
  }
  const int needed = g.cave.diamondsNeeded;
  const int taken = std::min<int>(g.diamondsCollected, needed);
  const long jitter = static_cast<long>(rng.Next(40));
  // A patient search values the diamonds to be had as much as those taken,
  // so that it lets an amoeba grow or a magic wall fill before it moves on.
  if (patient) return taken * 50L + std::min(taken + lying, needed + 6) * 1000L - play.scans() + jitter;
  return taken * 1000L + std::min(lying, needed - taken + 4) * 150L - play.scans() + jitter;
}

uint64_t Hash(const HeadlessPlay& play) {
  const Game& g = play.game();
  uint64_t h = 1469598103934665603ull;
  for (int p = 0; p < g.cellCount(); ++p) h = (h ^ g.grid[static_cast<size_t>(p)]) * 1099511628211ull;
  return h ^ (static_cast<uint64_t>(g.diamondsCollected) << 48);
}

}  // namespace

SolveResult MacroSearch(const CaveSet& set, int cave, int level, int width, bool patient, uint32_t seed,
                        long maxScans, const std::vector<uint8_t>& prefix, SearchMeter& meter) {
  Rng rng{seed * 2654435761u};
  HeadlessPlay start(set, cave, level);
  meter.Step(start, 0);
  for (uint8_t m : prefix) meter.Step(start, m);
  for (int i = 0; i < 200 && start.status() == PlayEnd::None && start.DelvinCell() < 0; ++i) meter.Step(start, 0);
  std::vector<Node> frontier;
  frontier.push_back({start, 0});
  std::unordered_set<uint64_t> seen;
  const size_t perKind = width <= 2 ? 2 : width <= 16 ? 3 : 4;
  SolveResult best = ResultOf(start);
  while (!frontier.empty() && !meter.Spent()) {
    std::vector<Node> children;
    for (const Node& node : frontier) {
      const int at = node.play.DelvinCell();
      if (at < 0) continue;
      for (const Target& t : Targets(node.play.game(), at, perKind, patient)) {
        if (meter.Spent()) break;
        HeadlessPlay child(node.play);
        if (!WalkTo(child, t, maxScans, meter)) continue;
        if (child.status() == PlayEnd::Exit) return ResultOf(child);
        if (Lost(child) || child.scans() >= maxScans || !seen.insert(Hash(child)).second) continue;
        children.push_back({child, Score(child, patient, rng)});
      }
    }
    if (children.empty()) break;
    const size_t keep = std::min(children.size(), static_cast<size_t>(width));
    std::partial_sort(children.begin(), children.begin() + static_cast<long>(keep), children.end(),
                      [](const Node& a, const Node& b) { return a.score > b.score; });
    children.erase(children.begin() + static_cast<long>(keep), children.end());
    best = ResultOf(children.front().play);
    frontier = std::move(children);
  }
  best.found = false;
  return best;
}

}  // namespace gravlin

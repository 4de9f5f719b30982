// Delvin's ways through a cave as it stands: which cells he can walk to
// and how far they are, the step that leads towards one, and the small
// tests the searches share.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/game.h"

namespace gravlin {

bool IsCreature(uint8_t c);
bool IsFallingThing(uint8_t c);

// A small generator of the searches' own, so that tries differ by seed.
struct Rng {
  uint32_t s;
  uint32_t Next(uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<uint32_t>((static_cast<uint64_t>(s) * n) >> 32);
  }
};

inline constexpr int kDx[5] = {0, 1, 0, -1, 0};  // by state: W R D L U
inline constexpr int kDy[5] = {0, 0, 1, 0, -1};

// Dirt that holds up something that falls (a boulder, diamond or solid
// bomb, or one resting on slime that lets it through) where it would go on
// falling or strike: into space, through slime or a magic wall, onto a
// creature or a solid bomb.
bool IsDrop(const Game& g, int p);

// Distances over the cells Delvin can walk, from `from`, avoiding cells next
// to creatures and under falling things; the open exit only when wanted.
std::vector<int> WalkDistances(const Game& g, int from, bool wantExit);
// The first step (1..4) from Delvin towards `goal` along shortest walks; 0 if none.
uint8_t StepTowards(const Game& g, int from, int goal);

}  // namespace gravlin

// Makes seeds for fuzz_engine from the shipped cave sets: every cave and
// level of a set as the target reads it (cave, level, mode, the 40 x 24
// bytes of the slot, no pokes), followed by a course of keys long enough
// to fill the target's frames: the cave's demo where it has one, else a
// walk through all four directions with and without fire.
// Usage: engine_seeds OUTDIR SET.gvc...
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/cave_set.h"
#include "engine/engine.h"
#include "engine/fuzz/seed_sets.h"

namespace {

using namespace gravlin;

// The target's key bits for an input state 0..8 (up 1, down 2, left 4,
// right 8, fire 16).
uint8_t KeyBits(int state) {
  static const uint8_t bits[9] = {0, 8, 2, 4, 1, 8 | 16, 2 | 16, 4 | 16, 1 | 16};
  return state >= 0 && state < 9 ? bits[state] : 0;
}

// The input state of every scan of a stored demo.
std::vector<int> DemoStates(const DemoSlot& slot) {
  std::vector<int> states;
  for (int n = 0; n <= slot.Length() && n < DemoInputBytes; ++n) {
    const int v = slot.Input(n);
    for (int s = 0; s < 9; ++s)
      if (v > DemoStateBase(s) && v <= DemoStateBase(s) + DemoRunLimit(s))
        states.insert(states.end(), static_cast<size_t>(v - DemoStateBase(s)), s);
  }
  return states;
}

std::vector<int> Walk() {
  std::vector<int> states;
  for (int round = 0; round < 4; ++round)
    for (int s = 1; s <= 8; ++s) states.insert(states.end(), static_cast<size_t>(3 + round * 2), s);
  return states;
}

}  // namespace

int main(int argc, char** argv) {
  // The target runs at most 1500 frames: one key byte every 8 frames, and a
  // command byte (0: none) with every eighth.
  constexpr int KeyBytes = 1500 / 8 + 1;
  return SeedFromSets(argc, argv, "engine_seeds", [](CaveSet& set) {
    std::vector<SeedFile> seeds;
    for (int cave = 0; cave < CaveCount; ++cave) {
      const DemoSlot slot{&set, cave};
      const std::vector<int> course = slot.HasDemo() ? DemoStates(slot) : Walk();
      for (int level = 0; level < LevelCount; ++level) {
        std::vector<uint8_t> seed = {static_cast<uint8_t>(cave), static_cast<uint8_t>(level), 0};
        for (int x = 0; x < 40; ++x)
          for (int y = 0; y < 24; ++y) seed.push_back(set[CellIndex(x, cave, level, y)]);
        seed.push_back(0);  // no pokes
        for (int k = 0; k < KeyBytes; ++k) {
          seed.push_back(KeyBits(course.empty() ? 0 : course[static_cast<size_t>(k) % course.size()]));
          if (k % 8 == 0) seed.push_back(0);
        }
        seeds.emplace_back(std::to_string(cave) + "-" + std::to_string(level), std::move(seed));
      }
    }
    return seeds;
  });
}

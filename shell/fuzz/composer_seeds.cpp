// Makes seeds for fuzz_composer from the shipped cave sets: the bytes the
// target reads, in its order, for packs of whole 32-pixel tiles and 16 x 24
// glyphs, a real cave as the grid (no moves under way), its graphics-set
// choices, and counters and a view as in play.
// Usage: composer_seeds OUTDIR SET.gvc...
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/cave_set.h"
#include "engine/fuzz/seed_sets.h"
#include "engine/game.h"
#include "shell/editor_frame.h"

namespace {

using namespace gravlin;

struct Seed {
  std::vector<uint8_t> bytes;
  void Put(std::initializer_list<int> values) {
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
  }
  // A list of count pictures of w x h, unkeyed and whole.
  void Pack(int count, int w, int h) {
    Put({count});
    for (int i = 0; i < count; ++i) Put({1, w - 1, h - 1, i % 2, 1});
  }
};

std::vector<uint8_t> CaveSeed(const CaveSet& set, int cave, int level) {
  auto game = std::make_unique<Game>();
  const EditorState editor;
  Seed s;
  s.Pack(255, 32, 32);  // as many tiles as one byte counts
  s.Pack(116, 16, 24);
  s.Put({1, 0, 0, 0});  // zoom 1, no intro, title scroll and toggle
  const bool full = !IsIntermissionCave(cave);
  const int w = CaveWidth(cave);
  s.Put({full ? 1 : 0});
  for (size_t p = 0; p < game->grid.size(); ++p) {
    const int x = static_cast<int>(p) % w, y = static_cast<int>(p) / w;
    const uint8_t code = y < CaveHeight(cave) ? set[CellIndex(x, cave, level, y)] : 0;
    s.Put({code, 0, 0});  // no move hint, first variant
  }
  for (size_t i = 0; i < game->cave.graphics.size(); ++i) s.Put({static_cast<int>(i % 3)});
  // Diamonds needed, InBox delay, big intermission, cave time, collected,
  // time left; score, best, lives; cave and level.
  s.Put({12, 2, 0, 150, 3, 120, 1, 44, 9, 3, cave, level});
  // Delvin's animation, born, bomb, magic state, cave state, sub-frame,
  // half toggle, flash, banner, recording, playing, demo position, set
  // present, view origin, offset and counters.
  s.Put({5, 1, 0, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 20 + 5, 15 + 3, 100, 100, 0, 0});
  for (int i = 0; i < 40; ++i) s.Put({0, 0});
  for (int i = 0; i < HighScoreEntries; ++i) s.Put({65, 65});
  s.Put({20, 11, 21, 11, 22, 11});  // Delvin's cell for the three scrolls
  for (size_t i = 0; i < editor.graphics.size(); ++i) s.Put({0});
  s.Put({5, 12, 4, 30, 14});
  return s.bytes;
}

}  // namespace

int main(int argc, char** argv) {
  return SeedFromSets(argc, argv, "composer_seeds", [](const CaveSet& set) {
    std::vector<SeedFile> seeds;
    for (int cave = 0; cave < CaveCount; ++cave) seeds.emplace_back(std::to_string(cave), CaveSeed(set, cave, 0));
    return seeds;
  });
}

/*
 * Builds the starting source of a cave set: dirt inside a steel border for each cave, with every
 * level's parameters read back out of the image that NewCaveSet fills instead of being listed
 * here.
 */
#include "caves/source/cave_source.h"

#include "caves/cave_set_file.h"
#include "engine/elements.h"

namespace gravlin {

LevelParams DefaultParams(int cave) {
  // Built once, on the first call; FreshCave asks for it again for each level of each cave.
  static const CaveSet fresh = [] {
    CaveSet s{};
    NewCaveSet(s);
    return s;
  }();
  LevelParams p;
  for (int x = 0; x < 40; ++x) {
    p.row22[static_cast<size_t>(x)] = Param(fresh, cave, 0, Row22Column(x));
    p.row23[static_cast<size_t>(x)] = Param(fresh, cave, 0, Row23Column(x));
  }
  // Slot 0's row 23 starts with the set record, not cave settings.
  for (size_t x = 0; x < 10; ++x) p.row23[x] = 0;
  return p;
}

CaveSource FreshCave(int cave) {
  CaveSource c;
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  c.map.assign(static_cast<size_t>(w * h), SteelWall);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) c.map[static_cast<size_t>(y * w + x)] = Dirt;
  for (auto& l : c.levels) l.params = DefaultParams(cave);
  return c;
}

SetSource FreshSetSource() {
  SetSource s;
  for (int c = 0; c < CaveCount; ++c) s.caves[static_cast<size_t>(c)] = FreshCave(c);
  return s;
}

}  // namespace gravlin

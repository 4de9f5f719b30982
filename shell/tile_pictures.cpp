/*
 * Turns the stored graphics-set bytes of a cave level into design numbers that the picture
 * arithmetic can use.
 */
#include "shell/tile_pictures.h"

namespace gravlin {

namespace {
// Too large a byte becomes 0, not the maximum: a wall byte of 7 gives design 0, not 3.
int InRange(uint8_t v, int max) { return v <= max ? v : 0; }
}  // namespace

Designs MakeDesigns(const std::array<uint8_t, GraphicsSetCount>& c) {
  Designs d;
  d.boulder = InRange(c[BoulderSet], 4);
  d.dirt = InRange(c[DirtSet], 8);
  d.wall = InRange(c[WallSet], 3);
  d.magicWall = InRange(c[MagicWallSet], 1);
  d.steel = InRange(c[SteelSet], 3);
  d.firefly = InRange(c[FireflySet], 3);
  d.butterfly = InRange(c[ButterflySet], 3);
  d.diamond = InRange(c[DiamondSet], 3);
  d.exit = InRange(c[ExitSet], 3);
  return d;
}

std::array<uint8_t, GraphicsSetCount> StoredDesignChoices(const CaveSet& set, int cave, int level) {
  std::array<uint8_t, GraphicsSetCount> c{};
  // An unknown cave or level gives all zeros, so MakeDesigns then yields design 0 throughout.
  if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) return c;
  for (int i = 0; i < GraphicsSetCount; ++i) c[static_cast<size_t>(i)] = Param(set, cave, level, GraphicsColumn(i));
  return c;
}

}  // namespace gravlin

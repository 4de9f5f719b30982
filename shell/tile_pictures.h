// The picture numbers of the tile pack that every screen shares: the
// animation steps, the graphics-set choices and the shorthand pictures
// (boulder, dirt, diamond, magic wall, slime, exit, steel, wall, creatures).
#pragma once

#include <array>
#include <cstdint>

#include "engine/cave_set.h"
#include "settings/zoom.h"

namespace gravlin {

// Tile pack layout.
namespace img {
inline constexpr int Bomb = 0;
inline constexpr int Clock = 1;
inline constexpr int DelvinBirth = 2;
inline constexpr int DelvinStill = 8;
inline constexpr int DelvinTapBlink = 25;
inline constexpr int Amoeba = 49;
inline constexpr int Slime = 57;
inline constexpr int Acid = 65;
inline constexpr int Explosion = 73;
inline constexpr int Boulder = 81;
inline constexpr int Dirt = 97;
inline constexpr int Wall = 133;
inline constexpr int MagicWall = 137;
inline constexpr int Steel = 153;
inline constexpr int Firefly = 185;
inline constexpr int Butterfly = 217;
inline constexpr int DiamondBirth = 249;
inline constexpr int Diamond = 281;
inline constexpr int Exit = 313;
inline constexpr int SolidBomb = 321;
inline constexpr int Intro = 322;
inline constexpr int Title = 323;
inline constexpr int HighScoreTable = 324;
}  // namespace img

// Font pack layout.
namespace fnt {
inline constexpr int Blank = 0;
inline constexpr int Dot = 37;
inline constexpr int Digits = 40;
inline constexpr int PaletteFrame = 70;
// The status line's background: 71 for the small zoom, 72 for the large.
constexpr int StatusBar(Zoom z) { return 70 + ZoomNumber(z); }
inline constexpr int ArrowRight = 73, ArrowDown = 74, ArrowLeft = 75, ArrowUp = 76;
inline constexpr int MarkHoriz = 77, MarkVert = 78, MarkAll = 79, MarkGlued = 80, MarkFallingWall = 81;
inline constexpr int MarkEmptyFill = 82;
inline constexpr int StatusDiamond = 83;
inline constexpr int StatusBomb = 115;
}  // namespace fnt

// AnimStep: an eight-step loop over two scans.
constexpr int AnimStep(int subFrame, int halfToggle) { return 4 * (halfToggle & 1) + (subFrame & 7) / 2; }
// StageStep: two pictures per scan.
constexpr int StageStep(int subFrame) { return (subFrame & 7) / 4; }

// The nine graphics-set choices of a cave, each brought into its range: a
// damaged or hand-made set may hold any byte, and an unknown design is shown
// as design 0 rather than as some other element's pictures.
struct Designs {
  int boulder = 0;  // 0..4; 4: by the cell's Variant
  int dirt = 0;     // 0..8
  int wall = 0;     // 0..3
  int magicWall = 0;  // 0..1
  int steel = 0;    // 0..3
  int firefly = 0;  // 0..3
  int butterfly = 0;  // 0..3
  int diamond = 0;  // 0..3
  int exit = 0;     // 0..3
};

Designs MakeDesigns(const std::array<uint8_t, GraphicsSetCount>& choices);
// The choices stored in the cave set for a cave and level.
std::array<uint8_t, GraphicsSetCount> StoredDesignChoices(const CaveSet& set, int cave, int level);

// The shorthand pictures for one frame's animation phase.
struct TilePictures {
  Designs d;
  int anim = 0;   // AnimStep
  int stage = 0;  // StageStep
  int half = 0;   // HalfToggle

  TilePictures(const Designs& designs, int subFrame, int halfToggle)
      : d(designs), anim(AnimStep(subFrame, halfToggle)), stage(StageStep(subFrame)), half(halfToggle & 1) {}

  int Boulder(uint8_t variant) const { return img::Boulder + 4 * (d.boulder == 4 ? (variant & 3) : d.boulder); }
  int Dirt(uint8_t variant) const { return img::Dirt + 4 * d.dirt + (variant & 3); }
  int Diamond() const { return img::Diamond + 8 * d.diamond + anim; }
  int MagicAnim() const { return img::MagicWall + 8 * d.magicWall + anim; }
  int SlimeAnim() const { return img::Slime + anim; }
  int Exit() const { return img::Exit + d.exit + 4 * half; }
  int Steel() const { return img::Steel + 8 * d.steel; }
  int Wall() const { return img::Wall + d.wall; }
  int Firefly() const { return img::Firefly + 8 * d.firefly + anim; }
  int Butterfly() const { return img::Butterfly + 8 * d.butterfly + anim; }
};

}  // namespace gravlin

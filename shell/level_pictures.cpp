/*
 * Reduces one level of a cave to a small colour map. Each cell's code is read from the set, turned
 * into one RGB value by way of its editor look, and painted as a square block of pixels. The
 * surface is sized and filled with dark grey first, so cells that the loops skip keep that grey.
 * The blocks are written straight into the pixel array, which relies on that sizing step having
 * come first.
 */
#include "shell/level_pictures.h"

#include "shell/element_pictures.h"
#include "shell/play_frame.h"

namespace gravlin {

namespace {

constexpr uint32_t OutsideTheCave = 0x181818;

}  // namespace

uint32_t LevelPictureColor(uint8_t code) {
  // By the editor's look, so that codes drawn alike are coloured alike.
  switch (PicturesOf(code).editor) {
    case Look::Dirt: return 0x7A4A22;
    case Look::Wall: return 0x8C8C8C;
    case Look::MagicWall: return 0xB0B0FF;
    case Look::Steel: return 0x4A6A9A;
    case Look::Exit: return 0xFFD800;
    case Look::Firefly: case Look::FireflyStill: return 0xFF7A20;
    case Look::Butterfly: case Look::ButterflyStill: return 0xE040E0;
    case Look::Boulder: return 0xC8A878;
    case Look::Diamond: return 0x40FFFF;
    case Look::SolidBomb: return 0xFF4040;
    case Look::Bomb: return 0xA00000;
    case Look::Amoeba: return 0x30D030;
    case Look::Slime: return 0x90FF90;
    case Look::Acid: return 0xB0FF20;
    case Look::Clock: return 0xF0F0F0;
    case Look::DelvinTapping: return 0xFFFFFF;  // the InBox
    case Look::DelvinStill: return 0xFF90C0;    // the Dummy
    // Looks not listed above all come out in this one colour, so they cannot be told apart in the
    // picture.
    default: return Black;
  }
}

void DrawLevelPicture(Surface& s, const CaveSet& set, int cave, int level) {
  EnsureSize(s, LevelPictureWidth, LevelPictureHeight);
  s.Fill(OutsideTheCave);
  // A cave or level out of range leaves the plain grey picture, and the set is never indexed with
  // it.
  if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) return;
  constexpr int k = LevelPicturePixels;
  for (int y = 0; y < FullCaveHeight; ++y)
    for (int x = 0; x < FullCaveWidth; ++x) {
      if (!CellInCave(cave, x, y)) continue;
      const uint32_t color = LevelPictureColor(set[CellIndex(x, cave, level, y)]);
      // With k = 2, cell (3, 5) fills columns 6 and 7 of rows 10 and 11.
      for (int py = k * y; py < k * y + k; ++py)
        for (int px = k * x; px < k * x + k; ++px)
          s.pixels[static_cast<size_t>(py) * static_cast<size_t>(s.width) + static_cast<size_t>(px)] = color;
    }
}

}  // namespace gravlin

#include "tools/converter_tiles.h"

#include "tools/art.h"
#include "tools/pixel_font.h"
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

constexpr int kSize = 16;

Picture Opaque(const Sampler& s, uint32_t background = 0x000000) {
  Picture p = Blank(kSize, kSize, background);
  Blit(p, Render(kSize, s), 0, 0);
  return p;
}

}  // namespace

ImageList ConverterTiles() {
  // Dirt of cave pairs A/I, B/J, ... H/P and of the intermissions.
  auto dirt = [](int set) { return Opaque(DirtSampler(set, 0)); };
  Picture unknown = Blank(kSize, kSize, 0x303036);
  DrawPlainText(unknown, 4, 4, "?", 1, 0xFFD040);
  Picture inbox = Opaque(SteelSampler(0, 0));
  Blit(inbox, Render(kSize, DelvinSampler(DelvinFrame(0, 0))), 0, 0);
  Picture expanding = Opaque(WallSampler(0));
  for (int x = 2; x < 14; ++x) expanding.pixels[expanding.Index(x, 7)] = expanding.pixels[expanding.Index(x, 8)] = 0xFFE040;
  for (int d = 1; d <= 3; ++d) {
    for (int y = 8 - d; y <= 7 + d; ++y) {
      expanding.pixels[expanding.Index(1 + d, y)] = 0xFFE040;
      expanding.pixels[expanding.Index(14 - d, y)] = 0xFFE040;
    }
  }
  return {
      Opaque(SteelSampler(0, 0)),                  // 01 steel wall
      dirt(0),                                     // 02 dirt, caves A and I
      inbox,                                       // 03 inbox
      Opaque(DiamondSampler(0, 2)),                // 04 diamond
      Opaque(BoulderSampler(0, 0)),                // 05 boulder
      Opaque(WallSampler(0)),                      // 06 wall
      Blank(kSize, kSize, 0x000000),               // 07 space
      Opaque(AmoebaSampler(0)),                    // 08 amoeba
      Opaque(ButterflySampler(0, 0)),              // 09 butterfly
      Opaque(FireflySampler(0, 0)),                // 10 firefly
      unknown,                                     // 11 any other element
      Opaque(SlimeSampler(0)),                     // 12 slime
      Opaque(DelvinSampler(DelvinFrame(0, 0))),    // 13 dummy
      expanding,                                   // 14 expanding wall
      Opaque(ExitSampler(0, false)),               // 15 closed exit
      Opaque(MagicWallSampler(0, 2)),              // 16 magic wall
      dirt(1), dirt(2), dirt(3),                   // 17..19 caves B/J, C/K, D/L
      dirt(8),                                     // 20 intermissions
      dirt(4), dirt(5), dirt(6), dirt(7),          // 21..24 caves E/M .. H/P
  };
}

}  // namespace gravlin::art

// The tile pack in layout order.
#include "tools/tile_art.h"

namespace gravlin::art {

// Renders each sampler at the requested size and appends it, so a picture's number is nothing but
// its position in the list. The ranges at the line ends follow from the loop counts, and adding,
// dropping or moving a call shifts the number of each later picture. In the nested loops the
// design is the outer index and the frame the inner one, so steel design 2, frame 3 is 153 + 2 * 8
// + 3 = 172.
ImageList TilePictures(int size) {
  ImageList list;
  auto add = [&](const Sampler& s) { list.push_back(Render(size, s)); };
  add(BombSampler());                                            // 0
  add(ClockSampler());                                           // 1
  for (int step = 0; step < 6; ++step) add(DelvinBirthSampler(step));  // 2..7
  add(DelvinSampler(DelvinFrame(0, 0)));                         // 8
  // Standing has just the one picture above; the other five poses take eight each, so walking
  // right (anim 5) starts at 9 + 4 * 8 = 41.
  for (int anim = 1; anim <= 5; ++anim) {                        // 9..48
    for (int f = 0; f < 8; ++f) add(DelvinSampler(DelvinFrame(anim, f)));
  }
  for (int f = 0; f < 8; ++f) add(AmoebaSampler(f));             // 49..56
  for (int f = 0; f < 8; ++f) add(SlimeSampler(f));              // 57..64
  for (int f = 0; f < 8; ++f) add(AcidSampler(f));               // 65..72
  for (int s = 0; s < 8; ++s) add(ExplosionSampler(s));          // 73..80
  for (int d = 0; d < 4; ++d) {                                  // 81..96
    for (int r = 0; r < 4; ++r) add(BoulderSampler(d, r));
  }
  for (int d = 0; d < 9; ++d) {                                  // 97..132
    for (int v = 0; v < 4; ++v) add(DirtSampler(d, v));
  }
  for (int d = 0; d < 4; ++d) add(WallSampler(d));               // 133..136
  for (int d = 0; d < 2; ++d) {                                  // 137..152
    for (int f = 0; f < 8; ++f) add(MagicWallSampler(d, f));
  }
  for (int d = 0; d < 4; ++d) {                                  // 153..184
    for (int f = 0; f < 8; ++f) add(SteelSampler(d, f));
  }
  for (int d = 0; d < 4; ++d) {                                  // 185..216
    for (int f = 0; f < 8; ++f) add(FireflySampler(d, f));
  }
  for (int d = 0; d < 4; ++d) {                                  // 217..248
    for (int f = 0; f < 8; ++f) add(ButterflySampler(d, f));
  }
  // The grown gem that matches a birth sequence lies 32 pictures further on, since both blocks use
  // the same design order.
  for (int d = 0; d < 4; ++d) {                                  // 249..280
    for (int s = 0; s < 8; ++s) add(DiamondBirthSampler(d, s));
  }
  for (int d = 0; d < 4; ++d) {                                  // 281..312
    for (int f = 0; f < 8; ++f) add(DiamondSampler(d, f));
  }
  for (int d = 0; d < 4; ++d) add(ExitSampler(d, true));         // 313..316
  for (int d = 0; d < 4; ++d) add(ExitSampler(d, false));        // 317..320
  add(SolidBombSampler());                                       // 321
  return list;
}

}  // namespace gravlin::art

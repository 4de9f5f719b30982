// The pictures of the tile packs, each described free of resolution and
// rendered at the pack's own size (32 or 40 pixels, 16 for the converter).
#pragma once

#include "packs/picture.h"
#include "tools/art.h"

namespace gravlin::art {

struct DelvinPose {
  int facing = 0;  // -1 left, 0 front, 1 right
  double footLeftX = 0, footRightX = 0;
  double liftLeft = 0, liftRight = 0;
  double bob = 0;
  double armSwing = 0;
  bool eyesClosed = false;
  double glow = 0;  // 0 normal .. 1 white hot (birth)
};

// Delvin's poses by picture: anim 0 standing, 1 tapping, 2 blinking,
// 3 tapping and blinking, 4 walking left, 5 walking right; frame 0..7.
DelvinPose DelvinFrame(int anim, int frame);
Sampler DelvinSampler(const DelvinPose& pose);
Sampler DelvinBirthSampler(int step);  // 0..5

Sampler BoulderSampler(int design, int roll);
Sampler DiamondSampler(int design, int frame);
Sampler DiamondBirthSampler(int design, int step);  // 0..7
Sampler BombSampler();
Sampler SolidBombSampler();
Sampler ClockSampler();
Sampler ExplosionSampler(int step);  // 0..7

Sampler AmoebaSampler(int frame);
Sampler SlimeSampler(int frame);
Sampler AcidSampler(int frame);

Sampler DirtSampler(int set, int variant);
Sampler WallSampler(int design);
Sampler MagicWallSampler(int design, int frame);
Sampler SteelSampler(int design, int frame);
Sampler FireflySampler(int design, int frame);
Sampler ButterflySampler(int design, int frame);
Sampler ExitSampler(int design, bool open);

// Pictures 0..321 of the tile layout at the given size.
ImageList TilePictures(int size);

}  // namespace gravlin::art

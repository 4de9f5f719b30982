// The 29 sound effects, synthesised: 16-bit mono PCM at 22050 Hz.
#pragma once

#include <vector>

#include "packs/wave.h"

namespace gravlin {

inline constexpr int kEffectRate = 22050;
inline constexpr int kEffectCount = 29;
// The two effects the game loops; each is a whole number of its own cycles,
// so the end runs straight into the start.
inline constexpr int kAmoebaLoop = 13;
inline constexpr int kMagicWallLoop = 20;

std::vector<PcmSound> SoundEffects();

}  // namespace gravlin

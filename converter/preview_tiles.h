// Which of the 24 tile pictures (1..24, files 01.bmp .. 24.bmp) the preview
// draws for an element code.
#pragma once

#include <cstdint>

namespace gravlin {

inline constexpr int TilePictureCount = 24;

// Dirt takes a picture by cave; every code without a picture of its own,
// ExitOpen included, shows picture 11.
int TilePictureFor(uint8_t element, int cave);

}  // namespace gravlin

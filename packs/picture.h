// A picture decoded ready to draw, and the ordered lists of them that a
// graphics pack holds.
#pragma once

#include <cstdint>
#include <vector>

namespace gravlin {

struct Picture {
  int width = 0;
  int height = 0;
  // Row-major, top row first, 0x00RRGGBB.
  std::vector<uint32_t> pixels;
  // Pixels equal to transparentColor are not drawn when transparent is set.
  bool transparent = true;
  uint32_t transparentColor = 0xFF00FF;

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

using ImageList = std::vector<Picture>;

}  // namespace gravlin

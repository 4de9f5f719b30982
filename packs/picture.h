// A picture decoded ready to draw, and the ordered lists of them that a
// graphics pack holds.
#pragma once

#include <cstddef>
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
  // The place of pixel (x, y) in pixels, for x and y inside the picture.
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
};

using ImageList = std::vector<Picture>;

}  // namespace gravlin

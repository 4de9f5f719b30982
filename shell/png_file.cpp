/*
 * Packs a surface's pixels into tightly laid three-byte rows and passes them to stb_image_write,
 * whose implementation is compiled into this source.
 */
#include "shell/png_file.h"

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gravlin {

bool WritePng(const std::string& path, const Surface& s) {
  if (s.width <= 0 || s.height <= 0) return false;
  std::vector<unsigned char> rgb;
  rgb.reserve(s.pixels.size() * 3);
  for (uint32_t c : s.pixels) {
    // Red sits in bits 16 to 23, so 0x123456 becomes the bytes 12 34 56.
    rgb.push_back(static_cast<unsigned char>(c >> 16));
    rgb.push_back(static_cast<unsigned char>(c >> 8));
    rgb.push_back(static_cast<unsigned char>(c));
  }
  return stbi_write_png(path.c_str(), s.width, s.height, 3, rgb.data(), s.width * 3) != 0;
}

}  // namespace gravlin

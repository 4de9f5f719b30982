/*
 * Unpacks the surface's pixels into plain RGB bytes, has stb_image_write encode them into a buffer
 * in memory, and passes the finished buffer on to be written to disk in one call.
 */
#include "shell/png_file.h"

#include <cstdint>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_failure.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gravlin {

bool WritePng(const std::string& path, const Surface& s, std::string* error) {
  if (s.width <= 0 || s.height <= 0) {
    if (error) *error = FileFailure(FileAction::kWrite, path, "the picture is empty");
    return false;
  }
  std::vector<unsigned char> rgb;
  rgb.reserve(s.pixels.size() * 3);
  // The casts keep the low eight bits, so 0xFFD800 becomes FF, D8, 00 and the top byte is dropped.
  for (uint32_t c : s.pixels) {
    rgb.push_back(static_cast<unsigned char>(c >> 16));
    rgb.push_back(static_cast<unsigned char>(c >> 8));
    rgb.push_back(static_cast<unsigned char>(c));
  }
  // Encoded in memory, so the file is written the one way every file is.
  std::vector<uint8_t> png;
  // It captures nothing, so that it converts to the plain function pointer stb expects. The vector
  // arrives through the `to` argument instead.
  const auto append = [](void* to, void* data, int size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    static_cast<std::vector<uint8_t>*>(to)->insert(static_cast<std::vector<uint8_t>*>(to)->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, s.width, s.height, 3, rgb.data(), s.width * 3)) {
    if (error) *error = FileFailure(FileAction::kWrite, path, "the picture cannot be encoded");
    return false;
  }
  return WriteFileAtomically(path, png, error);
}

}  // namespace gravlin

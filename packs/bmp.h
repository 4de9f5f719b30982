// BMP pictures: decoding to ready-to-draw pixels, encoding our own, and
// turning a headerless DIB into a complete BMP file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "packs/picture.h"

namespace gravlin {

// Decodes 1-, 4- and 8-bit palette, 16-, 24- and 32-bit BMPs (plain or with
// colour masks, bottom-up or top-down). Sets width, height and pixels only.
bool DecodeBmp(const uint8_t* data, size_t size, Picture& out, std::string* error);
inline bool DecodeBmp(const std::vector<uint8_t>& bmp, Picture& out, std::string* error) {
  return DecodeBmp(bmp.data(), bmp.size(), out, error);
}

// A BMP of the picture: 8-bit with a palette when it has at most 256
// colours, else 24-bit. Always bottom-up and uncompressed.
std::vector<uint8_t> EncodeBmp(const Picture& picture);

// A DIB (bitmap header, masks, colour table, rows) as a complete BMP file.
bool DibToBmp(const uint8_t* data, size_t size, std::vector<uint8_t>& out, std::string* error);

struct BmpInfo {
  int width = 0;
  int height = 0;  // always positive
  int bitsPerPixel = 0;
  // The colour table of a picture of 8 bits or fewer, as 0x00RRGGBB.
  std::vector<uint32_t> palette;
};
bool ReadBmpInfo(const std::vector<uint8_t>& bmp, BmpInfo& out, std::string* error);

}  // namespace gravlin

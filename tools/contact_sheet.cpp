/*
 * Lays pictures out on one labelled sheet and encodes pictures as PNG files. ContactSheet first
 * computes every position, because the sheet's size depends on them, and then draws. EncodePng
 * builds the whole file in memory from chunks, each closed by a checksum, and writes it in one go;
 * the two public writers differ only in whether keyed pixels become transparent.
 */
#include "tools/contact_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <zlib.h>

#include "base/atomic_file.h"
#include "tools/art.h"
#include "tools/pixel_font.h"

namespace gravlin::art {

namespace {

// Table-driven CRC-32 as PNG uses it. The value is inverted on entry and on exit, so a previous
// result passed as crc continues the sum over further data.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG stores numbers with the high byte first: 800 becomes 00 00 03 20.
void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// The length counts the data alone, but the checksum covers type and data, hence the joined body.
// type must have four characters.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  PutBe32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  PutBe32(png, Crc32(body.data(), body.size()));
}

}  // namespace

Picture ContactSheet(const ImageList& pictures, int scale, int maxWidth) {
  const int pad = 6, label = 12;
  // Flow layout: place each picture, wrapping rows at maxWidth.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = pad, y = pad, rowHeight = 0, width = 0;
  for (const Picture& p : pictures) {
    // At least 32 wide, to leave room for the index below narrow pictures.
    const int w = std::max(p.width * scale, 32), h = p.height * scale + label;
    // Without x > pad, a picture wider than maxWidth at the start of a row would wrap again and
    // leave an empty band.
    if (x + w + pad > maxWidth && x > pad) {
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + pad;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, h);
  }
  // y is still the top of the last row, so its height is added here. An empty list gives a 64 x 12
  // sheet.
  Picture sheet = Blank(std::max(width, 64), y + rowHeight + pad, 0x202428);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const Place at = places[i];
    for (int py = 0; py < p.height * scale; ++py) {
      for (int px = 0; px < p.width * scale; ++px) {
        uint32_t c = p.pixels[p.Index(px / scale, py / scale)];
        // The checks are 4 sheet pixels wide whatever the scale.
        if (c == kKey) c = ((px / 4 + py / 4) % 2) ? 0x303034 : 0x404048;
        sheet.pixels[sheet.Index(at.x + px, at.y + py)] = c;
      }
    }
    DrawPlainText(sheet, at.x, at.y + p.height * scale + 2, std::to_string(i), 1, 0xE0E0A0);
  }
  return sheet;
}

namespace {

bool EncodePng(const std::string& path, const Picture& picture, bool alpha) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBe32(header, static_cast<uint32_t>(picture.width));
  PutBe32(header, static_cast<uint32_t>(picture.height));
  // The colour type is 6 with alpha and 2 without; the three zeros select the standard
  // compression, the standard filtering and no interlacing.
  header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});  // 8-bit RGB or RGBA
  Chunk(png, "IHDR", header);
  // Each scanline with filter 0, compressed by zlib at its best.
  std::vector<uint8_t> raw;
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t c = picture.pixels[picture.Index(x, y)];
      raw.insert(raw.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
      if (alpha) raw.push_back(c == kKey ? 0 : 0xFF);
    }
  }
  // size goes in as the capacity for the worst case and comes back as the bytes used; z must
  // shrink to it because Chunk takes the length from the vector.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(size);
  if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) return false;
  z.resize(size);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return WriteFileAtomically(path, png, nullptr);
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture) { return EncodePng(path, picture, false); }
bool WritePngWithAlpha(const std::string& path, const Picture& picture) { return EncodePng(path, picture, true); }

}  // namespace gravlin::art

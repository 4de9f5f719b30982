/*
 * Converts between BMP bytes and 0x00RRGGBB pixels stored top row first. Decoding, reading the
 * picture's properties and wrapping a DIB share one header parser, which fills a Layout and
 * refuses sizes, depths and compressions the later steps don't handle. The decoder then checks
 * that the input holds every row before it allocates pixels, and picks a conversion loop by bit
 * depth. Encoding writes its own header and chooses between a palette and 24 bits by counting
 * colours. Failures return false, with a reason if the caller passed a string for it.
 */
#include "packs/bmp.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "base/pack_reason.h"
#include "packs/little_endian.h"
#include "packs/pack_error.h"

namespace gravlin {

namespace {

// Large enough for any screen picture, small enough that a lying header can't
// ask for gigabytes (the rows must fit in the file as well).
constexpr int64_t kMaxSide = 16384;


// Lets a check store its reason and return false in one statement. A null error drops the reason.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// One colour channel taken out by its mask and scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  // Masks and shifts the channel down, then scales it with rounding. With 5 bits, 31 gives (31 *
  // 255 + 15) / 31 = 255 and 16 gives 4095 / 31 = 132.
  uint32_t Get(uint32_t v) const {
    // A channel without a mask reads as 0; going on would divide by (1 << 0) - 1, which is zero.
    if (bits == 0) return 0;
    uint32_t x = (v & mask) >> shift;
    // A mask with a gap keeps only its lowest run of bits, so that no channel
    // spills into its neighbour.
    if (bits < 32) x &= (1u << bits) - 1;
    // Wide channels keep their top 8 bits: 10 bits holding 1023 become 1023 >> 2 = 255.
    if (bits >= 8) return x >> (bits - 8);
    // Spread the few bits over 0..255 so that full scale is 255.
    return static_cast<uint32_t>((x * 255u + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
  }
  // Finds the lowest run of set bits: 0x03E0 gives shift 5 and bits 5. A zero mask must skip this,
  // because its 32 trailing zeros would make the shift as wide as the type.
  static Channel Of(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask) {
      c.shift = std::countr_zero(mask);
      c.bits = std::min(32, std::countr_one(mask >> c.shift));
    }
    return c;
  }
};

// What the header says, in one form for all header sizes. The masks stay zero unless the picture
// has 16 or 32 bits per pixel.
struct Layout {
  int64_t width = 0;
  int64_t height = 0;
  bool topDown = false;
  int bpp = 0;
  uint32_t compression = 0;
  uint32_t headerSize = 0;
  size_t paletteOffset = 0;  // from the start of the DIB header's owner (file)
  size_t paletteEntrySize = 4;
  size_t paletteCount = 0;
  uint32_t masks[3] = {0, 0, 0};
};

// Parses the bitmap header that starts at data + at (at = 14 in a file).
bool ParseHeader(const uint8_t* data, size_t size, size_t at, Layout& l, std::string* error) {
  if (size < at + 4) return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
  l.headerSize = Le32(data + at);
  // The 12-byte header has unsigned 16-bit sizes, three-byte palette entries and no fields for
  // compression or colour count. Those two keep their zero defaults, which mean uncompressed and a
  // full palette.
  if (l.headerSize == 12) {
    if (size < at + 12) return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
    l.width = Le16(data + at + 4);
    l.height = Le16(data + at + 6);
    l.bpp = static_cast<int>(Le16(data + at + 10));
    l.paletteEntrySize = 3;
  } else if (l.headerSize >= 40 && l.headerSize <= 1024) {
    if (size < at + l.headerSize) return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
    l.width = static_cast<int32_t>(Le32(data + at + 4));
    l.height = static_cast<int32_t>(Le32(data + at + 8));
    l.bpp = static_cast<int>(Le16(data + at + 14));
    l.compression = Le32(data + at + 16);
    l.paletteCount = Le32(data + at + 32);
  } else {
    return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
  }
  // A negative height marks rows stored top first. The field is 64 bits wide, so even the lowest
  // 32-bit value can be negated.
  if (l.height < 0) {
    l.topDown = true;
    l.height = -l.height;
  }
  // These bounds also keep the later int conversions and the row size arithmetic from overflowing.
  if (l.width <= 0 || l.height <= 0 || l.width > kMaxSide || l.height > kMaxSide) {
    return Fail(error, PackReasonText(PackReasonKind::kBitmapSizeNotValid));
  }
  if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32) {
    return Fail(error, PackReasonText(PackReasonKind::kBitmapDepthUnsupported));
  }
  size_t afterHeader = at + l.headerSize;
  if (l.compression == 3 || l.compression == 6) {
    if (l.bpp != 16 && l.bpp != 32) return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
    // Masks follow a 40-byte header; larger headers hold them in place.
    if (size < at + 40 + 12) return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
    for (int i = 0; i < 3; ++i) l.masks[i] = Le32(data + at + 40 + 4 * i);
    // Compression 6 has a fourth mask, which is stepped over but not used. DibToBmp derives the
    // start of the rows from this offset, so the 4 bytes matter there.
    if (l.headerSize == 40) afterHeader += l.compression == 6 ? 16 : 12;
  } else if (l.compression != 0) {
    return Fail(error, PackReasonText(PackReasonKind::kBitmapCompressionUnsupported));
  } else if (l.bpp == 16) {
    // Without stored masks, 16-bit pixels hold 5 bits each of red, green and blue, with the top
    // bit unused.
    l.masks[0] = 0x7C00;
    l.masks[1] = 0x03E0;
    l.masks[2] = 0x001F;
  } else if (l.bpp == 32) {
    l.masks[0] = 0xFF0000;
    l.masks[1] = 0x00FF00;
    l.masks[2] = 0x0000FF;
  }
  if (l.bpp <= 8) {
    // Zero stands for a full table, and a count beyond what the depth can index is cut to the same
    // size: 4 bits give 16 entries. The result never exceeds 256, the size of DecodeBmp's palette
    // array.
    if (l.paletteCount == 0 || l.paletteCount > (1u << l.bpp)) l.paletteCount = size_t{1} << l.bpp;
  } else {
    l.paletteCount = std::min<size_t>(l.paletteCount, 256);  // an optional table we skip
  }
  l.paletteOffset = afterHeader;
  return true;
}

// Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits need 9 bytes and take (72 + 31)
// / 32 * 4 = 12. After ParseHeader has accepted the layout this is at least 4, so it can be
// divided by.
size_t RowBytes(const Layout& l) { return static_cast<size_t>(((l.width * l.bpp + 31) / 32) * 4); }

}  // namespace

// Clears the size and pixels first, so a failed call leaves an empty picture. Clearing keeps the
// vector's storage, which LoadImageList counts on when it decodes into the same pictures again.
bool DecodeBmp(const uint8_t* data, size_t size, Picture& out, std::string* error) {
  out.width = out.height = 0;
  out.pixels.clear();
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M')
    return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
  Layout l;
  if (!ParseHeader(data, size, 14, l, error)) return false;
  const size_t stride = RowBytes(l);
  const size_t pixelOffset = Le32(data + 10);
  // Counts the whole rows that fit after the offset: with 100 bytes left and a stride of 12 there
  // are 8, so a height of 9 fails. This has to come before the resize, so that a header can't
  // claim memory for rows the input doesn't hold.
  if (pixelOffset > size || (size - pixelOffset) / stride < static_cast<size_t>(l.height)) {
    return Fail(error, PackReasonText(PackReasonKind::kBitmapTruncated));
  }
  uint32_t palette[256] = {};
  if (l.bpp <= 8) {
    // Takes only the entries that the input holds in full. A shortened table is accepted, and
    // indices beyond it draw black because the array starts zeroed.
    const size_t entries = std::min(l.paletteCount, (size > l.paletteOffset ? size - l.paletteOffset : 0) / l.paletteEntrySize);
    if (entries == 0) return Fail(error, PackReasonText(PackReasonKind::kBitmapColourTableMissing));
    for (size_t i = 0; i < entries; ++i) {
      const uint8_t* p = data + l.paletteOffset + i * l.paletteEntrySize;
      palette[i] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    }
  }
  const int w = static_cast<int>(l.width);
  const int h = static_cast<int>(l.height);
  out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const Channel r = Channel::Of(l.masks[0]), g = Channel::Of(l.masks[1]), b = Channel::Of(l.masks[2]);
  // For this common layout the masks would give the same result as dropping the top byte, so the
  // loop can skip the work per channel.
  const bool plain32 = l.bpp == 32 && l.masks[0] == 0xFF0000 && l.masks[1] == 0xFF00 && l.masks[2] == 0xFF;
  for (int y = 0; y < h; ++y) {
    // Bottom-up pictures store the last row first, so output row 0 comes from stored row h - 1.
    const uint8_t* row = data + pixelOffset + stride * static_cast<size_t>(l.topDown ? y : h - 1 - y);
    uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    switch (l.bpp) {
      case 1:
      case 4: {
        const int per = 8 / l.bpp;
        const uint32_t mask = (1u << l.bpp) - 1;
        for (int x = 0; x < w; ++x) {
          // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0; at 1 bit, x = 2 shifts by 5.
          const int shift = 8 - l.bpp * (x % per + 1);
          dst[x] = palette[(row[x / per] >> shift) & mask];
        }
        break;
      }
      case 8:
        for (int x = 0; x < w; ++x) dst[x] = palette[row[x]];
        break;
      case 16:
        for (int x = 0; x < w; ++x) {
          const uint32_t v = Le16(row + 2 * x);
          dst[x] = (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v);
        }
        break;
      case 24:
        for (int x = 0; x < w; ++x) {
          const uint8_t* p = row + 3 * x;
          dst[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
        }
        break;
      case 32:
        if (plain32) {
          for (int x = 0; x < w; ++x) dst[x] = Le32(row + 4 * x) & 0xFFFFFF;
        } else {
          for (int x = 0; x < w; ++x) {
            const uint32_t v = Le32(row + 4 * x);
            dst[x] = (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v);
          }
        }
        break;
    }
  }
  out.width = w;
  out.height = h;
  return true;
}

// Reads the header and palette without checking the rows, so success here doesn't mean that
// DecodeBmp will accept the picture.
bool ReadBmpInfo(const std::vector<uint8_t>& bmp, BmpInfo& out, std::string* error) {
  out = BmpInfo();
  if (bmp.size() < 14 + 12 || bmp[0] != 'B' || bmp[1] != 'M')
    return Fail(error, PackReasonText(PackReasonKind::kBitmapNotValid));
  Layout l;
  if (!ParseHeader(bmp.data(), bmp.size(), 14, l, error)) return false;
  out.width = static_cast<int>(l.width);
  out.height = static_cast<int>(l.height);
  out.bitsPerPixel = l.bpp;
  if (l.bpp <= 8) {
    for (size_t i = 0; i < l.paletteCount; ++i) {
      const size_t at = l.paletteOffset + i * l.paletteEntrySize;
      // Three bytes are enough for a colour, so a last entry cut off before its fourth byte still
      // counts.
      if (at + 3 > bmp.size()) break;
      const uint8_t* p = bmp.data() + at;
      out.palette.push_back((static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0]);
    }
  }
  return true;
}

// The picture must hold width * height pixels. The top byte of each pixel is ignored, both when
// counting colours and when writing.
std::vector<uint8_t> EncodeBmp(const Picture& picture) {
  const int w = picture.width, h = picture.height;
  // Colours in order of first appearance, so the output is the same each run.
  std::map<uint32_t, int> index;
  std::vector<uint32_t> palette;
  for (uint32_t p : picture.pixels) {
    // The 257th colour settles that a palette won't do. The index is then incomplete, but the
    // 24-bit path doesn't use it.
    if (palette.size() > 256) break;
    // The new colour's number is the palette size before it is added, so index and palette stay in
    // step.
    if (index.emplace(p & 0xFFFFFF, static_cast<int>(palette.size())).second) palette.push_back(p & 0xFFFFFF);
  }
  const bool indexed = palette.size() <= 256;
  const int bpp = indexed ? 8 : 24;
  const size_t stride = static_cast<size_t>(((w * bpp + 31) / 32) * 4);
  const size_t paletteBytes = indexed ? palette.size() * 4 : 0;
  const size_t offset = 14 + 40 + paletteBytes;
  const size_t total = offset + stride * static_cast<size_t>(h);
  std::vector<uint8_t> v;
  v.reserve(total);
  v.push_back('B');
  v.push_back('M');
  Put32(v, static_cast<uint32_t>(total));
  Put32(v, 0);
  Put32(v, static_cast<uint32_t>(offset));
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(w));
  // A positive height declares bottom-up rows, which the loop below delivers by counting down from
  // h - 1.
  Put32(v, static_cast<uint32_t>(h));
  Put16(v, 1);
  Put16(v, static_cast<uint32_t>(bpp));
  Put32(v, 0);
  Put32(v, static_cast<uint32_t>(stride * static_cast<size_t>(h)));
  Put32(v, 2835);  // 72 dpi
  Put32(v, 2835);
  Put32(v, indexed ? static_cast<uint32_t>(palette.size()) : 0);
  Put32(v, 0);
  for (size_t i = 0; i < paletteBytes / 4; ++i) {
    v.push_back(static_cast<uint8_t>(palette[i]));
    v.push_back(static_cast<uint8_t>(palette[i] >> 8));
    v.push_back(static_cast<uint8_t>(palette[i] >> 16));
    v.push_back(0);
  }
  std::vector<uint8_t> row(stride);
  for (int y = h - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), 0);
    const uint32_t* src = picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (size_t x = 0; x < static_cast<size_t>(w); ++x) {
      if (indexed) {
        row[x] = static_cast<uint8_t>(index[src[x] & 0xFFFFFF]);
      } else {
        row[3 * x] = static_cast<uint8_t>(src[x]);
        row[3 * x + 1] = static_cast<uint8_t>(src[x] >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(src[x] >> 16);
      }
    }
    v.insert(v.end(), row.begin(), row.end());
  }
  return v;
}

// Puts the 14-byte file header in front of the DIB. Only the bitmap header and the start of the
// rows are checked; whether all rows are there is left to DecodeBmp. The input must not lie inside
// out, which is cleared first.
bool DibToBmp(const uint8_t* data, size_t size, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  Layout l;
  if (!ParseHeader(data, size, 0, l, error)) return false;
  // A DIB doesn't record where its rows start, so it is worked out: a 40-byte header with 8 bits
  // and a colour count of 0 gives 40 + 256 * 4 = 1064, stored below as 1078.
  const size_t pixelOffset = l.paletteOffset + l.paletteCount * l.paletteEntrySize;
  if (pixelOffset > size) return Fail(error, PackReasonText(PackReasonKind::kBitmapTruncated));
  out.reserve(size + 14);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(size + 14));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(pixelOffset + 14));
  out.insert(out.end(), data, data + size);
  return true;
}

}  // namespace gravlin

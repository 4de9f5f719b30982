#include "shell/surface.h"

#include <algorithm>
#include <cstring>

namespace gravlin {

namespace {

// Copies and fills in fixed 32-byte steps, which the compiler turns into a
// couple of vector moves; a whole frame is made of short runs of pixels, and
// a library call per run would cost more than the copy.
constexpr size_t Chunk = 8;

// Copies n pixels with a few fixed-size moves. Above a chunk the last move
// overlaps the one before it instead of finishing pixel by pixel: source and
// destination never overlap, so copying a pixel twice writes the same value.
inline void CopyPixels(uint32_t* dst, const uint32_t* src, size_t n) {
  if (n >= Chunk) {
    size_t i = 0;
    for (; i + Chunk < n; i += Chunk) std::memcpy(dst + i, src + i, Chunk * sizeof(uint32_t));
    std::memcpy(dst + n - Chunk, src + n - Chunk, Chunk * sizeof(uint32_t));
  } else if (n >= 4) {
    std::memcpy(dst, src, 4 * sizeof(uint32_t));
    std::memcpy(dst + n - 4, src + n - 4, 4 * sizeof(uint32_t));
  } else if (n >= 2) {
    std::memcpy(dst, src, 2 * sizeof(uint32_t));
    std::memcpy(dst + n - 2, src + n - 2, 2 * sizeof(uint32_t));
  } else if (n == 1) {
    *dst = *src;
  }
}

// A whole opaque picture of a width known here: every row one fixed copy.
template <int W>
void CopyRows(uint32_t* dst, size_t dstStride, const uint32_t* src, int rows) {
  for (int r = 0; r < rows; ++r, dst += dstStride, src += W) std::memcpy(dst, src, W * sizeof(uint32_t));
}

inline void FillPixels(uint32_t* dst, size_t n, uint32_t color) {
  if (color == 0) {  // black, every frame: the library's fill is fastest
    std::memset(dst, 0, n * sizeof(uint32_t));
    return;
  }
  uint32_t pattern[Chunk];
  for (uint32_t& p : pattern) p = color;
  while (n >= Chunk) {
    std::memcpy(dst, pattern, sizeof pattern);
    dst += Chunk;
    n -= Chunk;
  }
  while (n--) *dst++ = color;
}

}  // namespace

void Surface::Resize(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Black);
  fillPending = false;
}

void Surface::Fill(uint32_t color) {
  FillPixels(pixels.data(), pixels.size(), color);
  fillPending = false;
}

void Surface::FillLater(uint32_t color) {
  fillColor = color;
  filledRows = 0;
  fillPending = true;
}

void Surface::FinishFill() {
  FillUpTo(height);
  fillPending = false;
}

void Surface::FillUpTo(int end) {
  end = std::min(end, height);
  if (!fillPending || end <= filledRows) return;
  const auto w = static_cast<size_t>(width);
  FillPixels(pixels.data() + static_cast<size_t>(filledRows) * w, static_cast<size_t>(end - filledRows) * w, fillColor);
  filledRows = end;
}

uint32_t Surface::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

int PictureWidth(const PictureList& list, int index) {
  const PreparedPicture* p = list.Get(index);
  return p ? p->picture.width : 0;
}

void Blit(Surface& s, const PictureList& list, int index, int x, int y) {
  const PreparedPicture* pp = list.Get(index);
  if (!pp) return;
  const Picture& p = pp->picture;
  const int y0 = std::max(0, -y);
  const int y1 = std::min(p.height, s.height - y);
  if (y0 >= y1 || x >= s.width || x + p.width <= 0) return;
  s.FillUpTo(y + y1);
  uint32_t* dstTop = s.pixels.data() + static_cast<size_t>(y + y0) * static_cast<size_t>(s.width) + x;
  const uint32_t* srcTop = p.pixels.data() + static_cast<size_t>(y0) * static_cast<size_t>(p.width);
  const auto stride = static_cast<size_t>(s.width);
  if (pp->opaque && x >= 0 && x + p.width <= s.width) {
    // Walls, dirt and steel: whole rows, most of them at a tile's width.
    switch (p.width) {
      case 32: CopyRows<32>(dstTop, stride, srcTop, y1 - y0); return;
      case 40: CopyRows<40>(dstTop, stride, srcTop, y1 - y0); return;
      default:
        for (int py = y0; py < y1; ++py, dstTop += stride, srcTop += p.width)
          CopyPixels(dstTop, srcTop, static_cast<size_t>(p.width));
        return;
    }
  }
  const OpaqueRun* runs = pp->runs.data();
  const uint32_t* rowFirst = pp->rowFirst.data();
  if (x >= 0 && x + p.width <= s.width) {
    if (pp->rowRun.size() == static_cast<size_t>(p.height)) {
      // Sprites whose rows are one run each (or none): no list to walk.
      const OpaqueRun* row = pp->rowRun.data();
      for (int py = y0; py < y1; ++py, dstTop += stride, srcTop += p.width)
        CopyPixels(dstTop + row[py].start, srcTop + row[py].start, static_cast<size_t>(row[py].length));
      return;
    }
    for (int py = y0; py < y1; ++py, dstTop += stride, srcTop += p.width)
      for (uint32_t r = rowFirst[py]; r < rowFirst[py + 1]; ++r)
        CopyPixels(dstTop + runs[r].start, srcTop + runs[r].start, static_cast<size_t>(runs[r].length));
    return;
  }
  const int clipLeft = -x;             // runs must start at or after this pixel
  const int clipRight = s.width - x;   // and end at or before this one
  for (int py = y0; py < y1; ++py, dstTop += stride, srcTop += p.width) {
    for (uint32_t r = rowFirst[py]; r < rowFirst[py + 1]; ++r) {
      const int a = std::max(runs[r].start, clipLeft);
      const int b = std::min(runs[r].start + runs[r].length, clipRight);
      if (a < b) CopyPixels(dstTop + a, srcTop + a, static_cast<size_t>(b - a));
    }
  }
}

void StretchBlit(Surface& s, const PictureList& list, int index, int x, int y, int w, int h) {
  const PreparedPicture* pp = list.Get(index);
  if (!pp || w <= 0 || h <= 0) return;
  const Picture& p = pp->picture;
  const uint32_t key = p.transparentColor & 0xFFFFFF;
  const int x0 = std::max(0, -x), x1 = std::min(w, s.width - x);
  const int y0 = std::max(0, -y), y1 = std::min(h, s.height - y);
  if (x0 >= x1 || y0 >= y1) return;
  s.FillUpTo(y + y1);
  // Source column dx * width / w for every target column, found once.
  constexpr int MaxColumns = 256;
  int32_t column[MaxColumns];
  const bool table = x1 - x0 <= MaxColumns;
  if (table)
    for (int dx = x0; dx < x1; ++dx) column[dx - x0] = static_cast<int32_t>(static_cast<int64_t>(dx) * p.width / w);
  for (int dy = y0; dy < y1; ++dy) {
    const int sy = static_cast<int>(static_cast<int64_t>(dy) * p.height / h);
    const uint32_t* src = p.pixels.data() + static_cast<size_t>(sy) * static_cast<size_t>(p.width);
    uint32_t* dst = s.pixels.data() + static_cast<size_t>(y + dy) * static_cast<size_t>(s.width) + x;
    if (table) {
      for (int dx = x0; dx < x1; ++dx) {
        const uint32_t c = src[column[dx - x0]];
        if (!(p.transparent && (c & 0xFFFFFF) == key)) dst[dx] = c;
      }
      continue;
    }
    // Wider than the table: stepped without a division per pixel.
    const int64_t start = static_cast<int64_t>(x0) * p.width;
    int sx = static_cast<int>(start / w);
    int rest = static_cast<int>(start % w);
    for (int dx = x0; dx < x1; ++dx) {
      const uint32_t c = src[sx];
      if (!(p.transparent && (c & 0xFFFFFF) == key)) dst[dx] = c;
      rest += p.width;
      while (rest >= w) {
        rest -= w;
        ++sx;
      }
    }
  }
}

}  // namespace gravlin

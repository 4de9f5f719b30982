#include "shell/surface.h"

#include <algorithm>
#include <cstring>

namespace gravlin {

namespace {

// Copies and fills in fixed 32-byte steps, which the compiler turns into a
// couple of vector moves; a whole frame is made of short runs of pixels, and
// a library call per run would cost more than the copy.
constexpr size_t Chunk = 8;

inline void CopyPixels(uint32_t* dst, const uint32_t* src, size_t n) {
  while (n >= Chunk) {
    std::memcpy(dst, src, Chunk * sizeof(uint32_t));
    dst += Chunk;
    src += Chunk;
    n -= Chunk;
  }
  if (n >= 4) {
    std::memcpy(dst, src, 4 * sizeof(uint32_t));
    dst += 4;
    src += 4;
    n -= 4;
  }
  while (n--) *dst++ = *src++;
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
}

void Surface::Fill(uint32_t color) { FillPixels(pixels.data(), pixels.size(), color); }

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
  const int clipLeft = -x;             // runs must start at or after this pixel
  const int clipRight = s.width - x;   // and end at or before this one
  for (int py = y0; py < y1; ++py) {
    const uint32_t* src = p.pixels.data() + static_cast<size_t>(py) * static_cast<size_t>(p.width);
    uint32_t* dst = s.pixels.data() + static_cast<size_t>(y + py) * static_cast<size_t>(s.width) + x;
    for (uint32_t r = pp->rowFirst[static_cast<size_t>(py)]; r < pp->rowFirst[static_cast<size_t>(py) + 1]; ++r) {
      int a = pp->runs[r].start;
      int b = a + pp->runs[r].length;
      a = std::max(a, clipLeft);
      b = std::min(b, clipRight);
      if (a < b) CopyPixels(dst + a, src + a, static_cast<size_t>(b - a));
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
  for (int dy = y0; dy < y1; ++dy) {
    const int sy = static_cast<int>(static_cast<int64_t>(dy) * p.height / h);
    const uint32_t* src = p.pixels.data() + static_cast<size_t>(sy) * static_cast<size_t>(p.width);
    uint32_t* dst = s.pixels.data() + static_cast<size_t>(y + dy) * static_cast<size_t>(s.width) + x;
    // Source column dx * width / w, stepped without a division per pixel.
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

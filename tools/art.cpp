/*
 * Turns shape descriptions into pixel pictures and combines pictures. Render asks a sampler for a
 * colour, or nothing, at points of the unit square; the distance, light and noise functions are
 * arithmetic such samplers can use. ToPixel packs the averaged colour, while pixels with too
 * little cover get kKey, which Blit skips when copying. No state is kept between calls.
 */
#include "tools/art.h"

#include <vector>

namespace gravlin::art {

uint32_t ToPixel(Rgb c) {
  auto ch = [](double v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
  uint32_t p = (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
  // Pure magenta would read as a hole in Blit, so it moves one step away in red and blue.
  if (p == kKey) p = 0xFE00FE;  // never the key by accident
  return p;
}

// t places the nearest point along the line from a to b, clamped so the ends are round. If a and b
// coincide, t stays 0 and the shape is a circle of radius r.
double Segment(double x, double y, double ax, double ay, double bx, double by, double r) {
  const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
  return std::hypot(px - dx * t, py - dy * t) - r;
}

bool InPolygon(double x, double y, const double* xs, const double* ys, int n) {
  bool in = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    // Horizontal edges fail the first test, so the division never meets a zero height.
    if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) in = !in;
  }
  return in;
}

// Expects a unit normal. The result can pass 1, about 1.49 in the middle of the highlight; ToPixel
// clamps it.
double SphereLight(double nx, double ny, double nz, double shininess) {
  const double lx = -0.45, ly = -0.6, lz = 0.66;
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  // Blinn half vector with the viewer straight on.
  double hx = lx, hy = ly, hz = lz + 1;
  const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl;
  hy /= hl;
  hz /= hl;
  const double specular = std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), shininess);
  return 0.28 + 0.72 * diffuse + 0.55 * specular;
}

double Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps, so negative coordinates are fine too.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double Noise(double x, double y, int seed) {
  // floor, not truncation, keeps the lattice even below zero: -0.3 lies in cell -1 at fraction
  // 0.7.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Fbm(double x, double y, int seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + 17 * i);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed weights (0.875 for three octaves) keeps the range of Noise; octaves
  // must be at least 1.
  return sum / norm;
}

Picture Render(int w, int h, const Sampler& s, int samples) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const double unitW = 1.0 / w, unitH = 1.0 / h;
  const int total = samples * samples;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgb sum;
      int covered = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const double u = (x + (sx + 0.5) / samples) * unitW, v = (y + (sy + 0.5) / samples) * unitH;
          if (auto c = s(u, v)) {
            sum = sum + *c;
            ++covered;
          }
        }
      }
      uint32_t out = kKey;
      if (covered * 2 >= total) {
        const double coverage = static_cast<double>(covered) / total;
        // The colour is averaged over the covered samples only, then darkened: 8 of 16 covered
        // gives a factor of 0.675.
        out = ToPixel(sum * (1.0 / covered) * (0.35 + 0.65 * coverage));
      }
      p.pixels[p.Index(x, y)] = out;
    }
  }
  return p;
}

void Blit(Picture& dst, const Picture& src, int x, int y) {
  for (int j = 0; j < src.height; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= dst.height) continue;
    for (int i = 0; i < src.width; ++i) {
      const int tx = x + i;
      if (tx < 0 || tx >= dst.width) continue;
      const uint32_t c = src.pixels[src.Index(i, j)];
      if (c != kKey) dst.pixels[dst.Index(tx, ty)] = c;
    }
  }
}

Picture Blank(int w, int h, uint32_t color) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), color);
  return p;
}

}  // namespace gravlin::art

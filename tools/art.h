// Drawing helpers for the generated artwork: colours, shape distances,
// lighting, deterministic noise, and rendering a resolution-free shape
// description at a tile's native size.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "packs/picture.h"

namespace gravlin::art {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr uint32_t kKey = 0xFF00FF;  // magenta: not drawn

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb Hex(uint32_t c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
inline Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
inline double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double Smooth(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
uint32_t ToPixel(Rgb c);

// Shape distances in unit coordinates (negative inside).
inline double Circle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }
inline double Box(double x, double y, double cx, double cy, double hw, double hh, double round = 0) {
  const double dx = std::abs(x - cx) - hw + round, dy = std::abs(y - cy) - hh + round;
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - round;
}
double Segment(double x, double y, double ax, double ay, double bx, double by, double r);
inline double Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}
// Inside a convex or concave polygon (even-odd).
bool InPolygon(double x, double y, const double* xs, const double* ys, int n);

// Lambert plus a highlight for a sphere-like bump; light from the upper left.
double SphereLight(double nx, double ny, double nz, double shininess = 24);

// Hash and value noise, the same on every run.
double Hash(int x, int y, int seed);
double Noise(double x, double y, int seed);  // smooth, 0..1
double Fbm(double x, double y, int seed, int octaves = 3);

// What a shape description returns at a point: a colour, or nothing (the
// cell beneath shows through).
using Sampler = std::function<std::optional<Rgb>(double u, double v)>;

// Renders at size w x h, supersampled. Pixels less than half covered become
// the magenta key; partly covered edge pixels darken towards black, the
// colour they are mostly drawn over.
Picture Render(int w, int h, const Sampler& s, int samples = 4);
inline Picture Render(int size, const Sampler& s) { return Render(size, size, s); }

// Draws src onto dst at (x, y), skipping keyed pixels.
void Blit(Picture& dst, const Picture& src, int x, int y);
Picture Blank(int w, int h, uint32_t color);

}  // namespace gravlin::art

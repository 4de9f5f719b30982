// Boulders, diamonds, bombs, the clock and explosions.
#include <array>

#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// Draws the boulders, gems, bombs, clock and explosions, each as a function giving the colour at
// one point or nullopt outside the shape. Work that depends on design or frame alone is done once
// before the lambda is returned; the rest runs for each point. Most pictures return at the first
// part hit, so the parts in front are tested first. The resting gem and its birth share colours,
// facets and this hard-edged star, which answers 0 for size 0 and so lets an animation switch a
// sparkle off.
double Twinkle(double u, double v, double x, double y, double size) {
  if (size <= 0) return 0;
  const double dx = std::abs(u - x), dy = std::abs(v - y);
  const double w = 0.18 * size + 0.01;
  if ((dy < w * (1 - dx / size) && dx < size) || (dx < w * (1 - dy / size) && dy < size)) return 1;
  return std::hypot(dx, dy) < size * 0.25 ? 1 : 0;
}

struct GemColors {
  Rgb dark, light;
};

// Design is used directly as an index and must be 0..3.
GemColors Gem(int design) {
  static constexpr uint32_t kDark[4] = {0x0E5AB8, 0x0C7A3A, 0xA0101E, 0x5A1CA8};
  static constexpr uint32_t kLight[4] = {0x7CF0FF, 0x70FF98, 0xFF6A74, 0xD89CFF};
  return {Hex(kDark[design]), Hex(kLight[design])};
}

// The gem outline and its facets; facet -1 is outside. Coordinates are
// relative to a gem of scale 1 centred in the cell.
int GemFacet(double x, double y) {
  static const double xs[] = {0.34, 0.66, 0.87, 0.5, 0.13};
  static const double ys[] = {0.17, 0.17, 0.38, 0.87, 0.38};
  if (!InPolygon(x, y, xs, ys, 5)) return -1;
  if (y < 0.38) {
    // Crown: left bezel, table, right bezel.
    const double slope = (y - 0.17) * (0.12 / 0.21);
    if (x < 0.42 - slope) return 0;
    if (x > 0.58 + slope) return 2;
    return 1;
  }
  // Pavilion: fans from the bottom point.
  const double t = (x - 0.5) / std::max(0.001, (0.87 - y) / 0.49);
  if (t < -0.2) return 3;
  if (t < 0.0) return 4;
  if (t < 0.2) return 5;
  return 6;
}

}  // namespace

Sampler BoulderSampler(int design, int roll) {
  static constexpr uint32_t kBase[4] = {0x8E8C86, 0xA87A4E, 0x5E6A80, 0x9E5E44};
  const Rgb base = Hex(kBase[design]);
  // Each roll step turns the boulder by 30 degrees.
  const double phi = roll * kPi / 6;
  const double p = design * 1.7, q = design * 2.9;
  return [=](double u, double v) -> std::optional<Rgb> {
    const double dx = u - 0.5, dy = v - 0.52;
    const double theta = std::atan2(dy, dx);
    // Measuring the angle from phi makes the bumps turn with the roll, and p and q give each
    // design its own outline. The radius can't pass 0.41 + 0.028 + 0.016 + 0.01 = 0.464, so the
    // boulder stays inside its cell.
    const double r = 0.41 + 0.028 * std::sin(3 * (theta - phi) + p) + 0.016 * std::sin(5 * (theta - phi) + q) +
                     0.01 * std::sin(7 * (theta - phi));
    const double d = std::hypot(dx, dy);
    if (d > r) return std::nullopt;
    // Dividing by the local radius puts the normal's edge exactly on the bumpy outline. These
    // offsets are not rolled back, so the light stays in place while the stone turns.
    const double nx = dx / r, ny = dy / r;
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    // Surface features turn with the boulder.
    const double c = std::cos(-phi), s = std::sin(-phi);
    const double rx = c * dx - s * dy, ry = s * dx + c * dy;
    const double grain = Fbm(rx * 7 + 10, ry * 7 + 10, 31 + design, 3);
    double shade = SphereLight(nx, ny, nz, 18) * (0.8 + 0.4 * grain);
    if (Fbm(rx * 14 + 3, ry * 14, 77 + design, 2) > 0.68) shade *= 0.7;
    const double crack = std::abs(ry - 0.09 * std::sin(rx * 14 + design) - 0.05);
    if (crack < 0.014 && rx > -0.22 && rx < 0.2) shade *= 0.55;
    const double dent = Circle(rx, ry, -0.12, -0.14, 0.06);
    if (dent < 0) shade *= 0.8 + 0.4 * Clamp01(-(rx + 0.12 + ry + 0.14) * 6);
    return base * shade;
  };
}

Sampler DiamondSampler(int design, int frame) {
  const GemColors g = Gem(design);
  const double phase = 2 * kPi * frame / 8;
  // The sparkles take turns: the first shows in frames 1 to 3, the second in 5 to 7, and at frame
  // 0 both have size 0.
  const double spark1 = std::max(0.0, std::sin(phase)), spark2 = std::max(0.0, -std::sin(phase));
  return [=](double u, double v) -> std::optional<Rgb> {
    // Lifts the gem by 0.02, which centres its height range of 0.17 to 0.87 in the cell.
    const double y = v + 0.02;
    if (Twinkle(u, v, 0.33, 0.22, 0.2 * spark1) > 0) return Hex(0xFFFFFF);
    if (Twinkle(u, v, 0.68, 0.55, 0.16 * spark2) > 0) return Hex(0xFFFFFF);
    const int facet = GemFacet(u, y);
    if (facet < 0) return std::nullopt;
    static constexpr double kBase[7] = {0.75, 1.0, 0.55, 0.7, 0.95, 0.6, 0.35};
    // Each facet lags the one before by 0.9 radians, so the brightness travels across the stone.
    const double sweep = 0.5 + 0.5 * std::cos(phase - facet * 0.9);
    const double t = Clamp01(kBase[facet] * 0.75 + 0.35 * sweep);
    Rgb c = Mix(g.dark, g.light, t);
    if (facet == 1 && y < 0.24) c = Mix(c, Hex(0xFFFFFF), 0.45);
    return c;
  };
}

Sampler DiamondBirthSampler(int design, int step) {
  const GemColors g = Gem(design);
  const double t = step / 7.0;
  const double scale = 0.15 + 0.85 * t;
  return [=](double u, double v) -> std::optional<Rgb> {
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + step * 0.35;
      // The six sparks close in from 0.49 to 0.05 as they circle.
      const double r = 0.44 * (1 - t) + 0.05;
      if (Twinkle(u, v, 0.5 + r * std::cos(a), 0.52 + r * std::sin(a), 0.1 * (1 - 0.5 * t)) > 0) {
        return Mix(g.light, Hex(0xFFFFFF), 0.6);
      }
    }
    if (step < 1) return std::nullopt;
    // Enlarging the point's offset shrinks the gem about (0.5, 0.52). At step 7 the scale is 1 and
    // the gem has its full size.
    const double x = 0.5 + (u - 0.5) / scale, y = 0.52 + (v - 0.52) / scale;
    const int facet = GemFacet(x, y);
    if (facet < 0) return std::nullopt;
    const Rgb c = Mix(g.dark, g.light, 0.4 + 0.08 * facet);
    // The gem starts out near white and reaches its own colours at step 7, where t is 1.
    return Mix(Hex(0xFFFFFF), c, t);
  };
}

Sampler BombSampler() {
  return [](double u, double v) -> std::optional<Rgb> {
    // Spark at the fuse's end.
    const double sx = 0.7, sy = 0.12;
    if (Twinkle(u, v, sx, sy, 0.12) > 0) {
      return Mix(Hex(0xFFFFA0), Hex(0xFF7010), Clamp01(std::hypot(u - sx, v - sy) / 0.12));
    }
    // Fuse: a short curve.
    for (int i = 0; i < 6; ++i) {
      // Piece i ends where piece i + 1 begins, so the curve has no gaps. It runs from (0.5, 0.24)
      // to (0.7, 0.12), the spark's centre.
      const double a = i / 6.0, b = (i + 1) / 6.0;
      auto px = [](double t) { return 0.5 + 0.2 * t; };
      auto py = [](double t) { return 0.24 - 0.12 * std::sin(t * kPi / 2); };
      if (Segment(u, v, px(a), py(a), px(b), py(b), 0.022) < 0) return Hex(0xB08850) * (i % 2 ? 0.8 : 1.05);
    }
    if (Box(u, v, 0.5, 0.27, 0.085, 0.05, 0.015) < 0) return Hex(0x9098A8) * (u < 0.5 ? 1.15 : 0.8);
    const double r = 0.31, cx = 0.5, cy = 0.6;
    if (Circle(u, v, cx, cy, r) < 0) {
      const double nx = (u - cx) / r, ny = (v - cy) / r;
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      return Hex(0x34343E) * SphereLight(nx, ny, nz, 30) + Hex(0x101018) * 0.5;
    }
    return std::nullopt;
  };
}

Sampler SolidBombSampler() {
  return [](double u, double v) -> std::optional<Rgb> {
    const double r = 0.38, cx = 0.5, cy = 0.53;
    const double d = Circle(u, v, cx, cy, r);
    if (d >= 0) return std::nullopt;
    const double nx = (u - cx) / r, ny = (v - cy) / r;
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    // Unlike the other bomb, this one overwrites the colour: later tests win, and the shading at
    // the end covers band, bolts and cap alike.
    Rgb c = Hex(0x4E6A3A);
    if (std::abs(v - cy) < 0.05) c = Hex(0xB8A040);  // yellow warning band
    for (int i = 0; i < 4; ++i) {
      const double a = kPi / 4 + i * kPi / 2;
      if (Circle(u, v, cx + 0.24 * std::cos(a), cy + 0.24 * std::sin(a), 0.04) < 0) c = Hex(0xB0B8C0);
    }
    if (Circle(u, v, cx, cy - 0.27, 0.06) < 0) c = Hex(0x8C949C);
    return c * SphereLight(nx, ny, nz, 20);
  };
}

Sampler ClockSampler() {
  return [](double u, double v) -> std::optional<Rgb> {
    const double cx = 0.5, cy = 0.56, r = 0.32;
    // Hands over the face.
    if (Circle(u, v, cx, cy, 0.035) < 0) return Hex(0x202020);
    if (Segment(u, v, cx, cy, cx, cy - 0.2, 0.022) < 0) return Hex(0x202020);
    if (Segment(u, v, cx, cy, cx + 0.15, cy + 0.05, 0.026) < 0) return Hex(0x202020);
    const double d = std::hypot(u - cx, v - cy);
    // Marks and dial end 0.065 short of the radius; what is left up to r becomes the red case.
    if (d < r - 0.065) {
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        if (Circle(u, v, cx + 0.2 * std::cos(a), cy + 0.2 * std::sin(a), i % 3 ? 0.012 : 0.022) < 0) return Hex(0x404040);
      }
      return Mix(Hex(0xFFFFF4), Hex(0xE0D8C0), d / r);
    }
    if (d < r) return Hex(0xD83A2E) * (1.15 - 0.6 * Clamp01((u - v + 0.4) / 0.9));
    // Bells, hammer and feet.
    for (int side = -1; side <= 1; side += 2) {
      const double bx = cx + side * 0.23, by = 0.22;
      if (Circle(u, v, bx, by, 0.1) < 0 && v < by + 0.04) return Hex(0xF0C040) * (side < 0 ? 1.1 : 0.85);
      if (Segment(u, v, cx + side * 0.2, 0.82, cx + side * 0.27, 0.93, 0.03) < 0) return Hex(0x602018);
    }
    if (Segment(u, v, cx, 0.2, cx, 0.27, 0.025) < 0) return Hex(0x909090);
    return std::nullopt;
  };
}

Sampler ExplosionSampler(int step) {
  const double t = step / 7.0;
  // Growth is over when t * 1.6 reaches 1, so from step 5 on the radius stays at 0.5 and only heat
  // and smoke change.
  const double radius = 0.22 + 0.28 * std::sin(std::min(1.0, t * 1.6) * kPi / 2);
  return [=](double u, double v) -> std::optional<Rgb> {
    const double d = std::hypot(u - 0.5, v - 0.5);
    const double n = Fbm(u * 5 + step * 0.7, v * 5 - step * 0.5, 900 + step, 3);
    // Noise of 0.5 leaves the edge on the radius; more pulls it in and less pushes it out. With n
    // = 0.7 the addend is 0.18, so the edge lies at 0.82 of the radius.
    const double f = d / radius + (n - 0.5) * 0.9;
    if (f > 1) return std::nullopt;
    // Late stages break up into smoke.
    if (t > 0.55 && n < 0.25 + 0.35 * (t - 0.55)) return std::nullopt;
    const double heat = (1 - f) * (1.25 - t);
    if (heat > 0.75) return Hex(0xFFFFE0);
    // From here down, each band's hot end is the cold end of the band above, so these colours join
    // without a seam. The tests must stay in falling order.
    if (heat > 0.5) return Mix(Hex(0xFFB020), Hex(0xFFF080), (heat - 0.5) / 0.25);
    if (heat > 0.28) return Mix(Hex(0xD83010), Hex(0xFFB020), (heat - 0.28) / 0.22);
    if (heat > 0.12) return Mix(Hex(0x5A3028), Hex(0xD83010), (heat - 0.12) / 0.16);
    return Mix(Hex(0x383434), Hex(0x5A3028), heat / 0.12);
  };
}

}  // namespace gravlin::art

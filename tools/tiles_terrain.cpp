// Dirt, walls, magic walls, steel and exits.
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// Draws the ground and building tiles, each of which gives a colour at every point of the cell.
// The brick walls ask for a point's place in the pattern: the mortar flag is tested first, the id
// picks a tint for the whole brick, and the inner position decides the bevel. Elsewhere a base
// colour is changed step by step, so a later step works on, or replaces, what the earlier ones
// left. Noise and hashes take fixed seeds built from design, variant or frame.
struct BrickHit {
  bool mortar;
  double bx, by;  // position inside the brick, 0..1
  int id;
};

BrickHit Brick(double u, double v, int rows, int cols, double mortar) {
  // At v = 1 the product equals rows, and the min keeps it in the last row; the column below is
  // held the same way.
  const int row = std::min(rows - 1, static_cast<int>(v * rows));
  const double shift = (row % 2) ? 0.5 / cols : 0;
  double x = u + shift;
  // A brick cut off at the right edge goes on at the left with the same column and id, so tiles
  // placed side by side match. With two columns, u = 0.8 in an odd row becomes 1.05, then 0.05,
  // which is column 0 at bx = 0.1.
  if (x >= 1) x -= 1;
  const int col = std::min(cols - 1, static_cast<int>(x * cols));
  const double bx = x * cols - col, by = v * rows - row;
  // Scaling to brick units keeps the joint equally thick in both directions. It lies only along a
  // brick's left and top; the next brick supplies the other two sides.
  const double mx = mortar * cols, my = mortar * rows;
  return {bx < mx || by < my, bx, by, row * 7 + col};
}

Rgb BevelShade(Rgb c, double bx, double by, double edge) {
  // The light edges are tested first, so they win at the two corners where light and dark meet.
  if (bx < edge || by < edge) return c * 1.25;
  if (bx > 1 - edge || by > 1 - edge) return c * 0.7;
  return c;
}

}  // namespace

Sampler DirtSampler(int set, int variant) {
  static constexpr uint32_t kDark[9] = {0x4A2C14, 0x5E2418, 0x8A6A30, 0x2C2018, 0x2E4418, 0x34404E, 0x3C2648, 0x404040, 0x6A3410};
  static constexpr uint32_t kLight[9] = {0x8A5A2C, 0xA84A30, 0xD8B060, 0x5A4430, 0x5E7A30, 0x60748A, 0x6E4A80, 0x7A7A76, 0xC06A22};
  const Rgb dark = Hex(kDark[set]), light = Hex(kLight[set]);
  // Gives each set and variant its own seed, such as 1023 for set 2, variant 3, as long as variant
  // stays below 10.
  const int seed = 1000 + set * 10 + variant;
  return [=](double u, double v) -> std::optional<Rgb> {
    // The variants of a set read the same noise at places 3.1 apart, so they differ but keep one
    // character.
    const double n = Fbm(u * 5 + variant * 3.1, v * 5, 500 + set, 3);
    Rgb c = Mix(dark, light, 0.25 + 0.5 * n);
    // A few pebbles in each variant, placed by its seed.
    for (int i = 0; i < 5; ++i) {
      // Centres lie within 0.14 to 0.86, and the widest pebble reaches (0.045 + 0.05) * 1.3 =
      // 0.1235 sideways, so none is cut off by the cell's edge.
      const double px = 0.14 + 0.72 * Hash(i, 1, seed), py = 0.14 + 0.72 * Hash(i, 2, seed);
      const double r = 0.045 + 0.05 * Hash(i, 3, seed);
      const double d = Ellipse(u, v, px, py, r * 1.3, r);
      if (d < 0) {
        const double lit = (px - u) + (py - v) > 0 ? 1.25 : 0.85;
        return Mix(dark, light, 0.55 + 0.3 * Hash(i, 4, seed)) * lit;
      }
    }
    // The specks sit on a fixed grid of 64 by 64, so their places don't depend on the rendered
    // size. Pebbles have returned by now and stay free of them.
    if (Hash(static_cast<int>(u * 64), static_cast<int>(v * 64), seed) > 0.93) c = c * 0.65;
    return c;
  };
}

Sampler WallSampler(int design) {
  return [=](double u, double v) -> std::optional<Rgb> {
    switch (design) {
      case 0: {  // red bricks
        const BrickHit h = Brick(u, v, 4, 2, 0.04);
        if (h.mortar) return Hex(0x3A302C);
        const Rgb c = Mix(Hex(0x8C3422), Hex(0xB85438), Hash(h.id, 0, 3)) * (0.9 + 0.2 * Fbm(u * 9, v * 9, 11));
        return BevelShade(c, h.bx, h.by, 0.12);
      }
      case 1: {  // grey stone blocks
        const BrickHit h = Brick(u, v, 2, 2, 0.035);
        if (h.mortar) return Hex(0x24262A);
        const Rgb c = Mix(Hex(0x62666E), Hex(0x8A8E96), Hash(h.id, 1, 5)) * (0.8 + 0.35 * Fbm(u * 7, v * 7, 13));
        return BevelShade(c, h.bx, h.by, 0.1);
      }
      case 2: {  // sandstone
        const BrickHit h = Brick(u, v, 3, 2, 0.04);
        if (h.mortar) return Hex(0x5A4428);
        const Rgb c = Mix(Hex(0xB08850), Hex(0xD8B478), Hash(h.id, 2, 7)) * (0.9 + 0.2 * Fbm(u * 12, v * 3, 17));
        return BevelShade(c, h.bx, h.by, 0.1);
      }
      default: {  // blue glazed tiles
        const double tx = std::fmod(u * 2, 1.0), ty = std::fmod(v * 2, 1.0);
        if (tx < 0.07 || ty < 0.07) return Hex(0x1A2036);
        Rgb c = Mix(Hex(0x2C4A9A), Hex(0x5A7AD0), 1 - (tx + ty) / 2);
        // Because tx is limited to 0.5, the streak runs from the tile's upper left corner to its
        // middle.
        if (std::abs(tx - ty) < 0.06 && tx < 0.5) c = Mix(c, Hex(0xFFFFFF), 0.4);
        return c;
      }
    }
  };
}

Sampler MagicWallSampler(int design, int frame) {
  const double t = frame / 8.0;
  return [=](double u, double v) -> std::optional<Rgb> {
    // The bands lie across the diagonal and move towards the lower right. Over eight frames they
    // shift by one full wave, which closes the loop.
    const double wave = 0.5 + 0.5 * std::sin(2 * kPi * ((u + v) * 0.75 - t));
    if (design == 0) {
      const BrickHit h = Brick(u, v, 4, 2, 0.04);
      if (h.mortar) return Mix(Hex(0x302040), Hex(0xF0A0FF), wave * 0.6);
      // The frame is part of the hash, so a brick's response to the wave changes from picture to
      // picture and the wall flickers.
      const Rgb c = Mix(Hex(0x7A2A5A), Hex(0xFFB0E0), wave * (0.6 + 0.4 * Hash(h.id, frame, 9)));
      return BevelShade(c, h.bx, h.by, 0.12);
    }
    // Crystal blocks with light flowing through them.
    const BrickHit h = Brick(u, v, 2, 2, 0.04);
    if (h.mortar) return Hex(0x101838);
    const double facet = (h.bx + h.by < 1) ? 1.15 : 0.8;
    const Rgb c = Mix(Hex(0x203A9A), Hex(0x9CE8FF), wave) * facet;
    const double sparkle = Hash(static_cast<int>(u * 16), static_cast<int>(v * 16), 40 + frame);
    return sparkle > 0.96 ? Hex(0xFFFFFF) : c;
  };
}

Sampler SteelSampler(int design, int frame) {
  static constexpr uint32_t kBase[4] = {0x76869A, 0x8C9096, 0x4E5668, 0xA07A4A};
  const Rgb base = Hex(kBase[design]);
  // Frame 0 is plain steel; the others sweep a glint across for the cover.
  const double glint = frame == 0 ? -10 : -0.4 + 2.8 * frame / 8.0;
  return [=](double u, double v) -> std::optional<Rgb> {
    Rgb c = base;
    switch (design) {
      case 0:
        c = c * (0.92 + 0.1 * std::sin(v * 90 + 3 * Noise(u * 4, v * 30, 3)));
        break;
      case 1: {  // tread plate
        // Adding 8 keeps the second argument positive, as fmod of a negative number would be
        // negative and miss the ranges below.
        const double a = std::fmod(u * 4 + v * 4, 1.0), b = std::fmod(u * 4 - v * 4 + 8, 1.0);
        if ((std::abs(a - 0.5) < 0.12 && std::abs(b - 0.5) < 0.35 && static_cast<int>(u * 4 + v * 4) % 2 == 0) ||
            (std::abs(b - 0.5) < 0.12 && std::abs(a - 0.5) < 0.35 && static_cast<int>(u * 4 + v * 4) % 2 == 1)) {
          c = c * 1.3;
        }
        break;
      }
      case 2:
        if (std::abs(u - v) < 0.06 || std::abs(u + v - 1) < 0.06) c = c * 1.3;
        break;
      default:
        if (Circle(u, v, 0.5, 0.5, 0.16) < 0) c = c * (1.2 - 0.8 * (u + v - 1));
        break;
    }
    const double edge = 0.09;
    if (u < edge || v < edge) c = c * 1.35;
    // Runs after the light edge, so the upper right and lower left corners get both factors, 1.35
    // * 0.6 = 0.81.
    if (u > 1 - edge || v > 1 - edge) c = c * 0.6;
    for (double rx : {0.2, 0.8}) {
      for (double ry : {0.2, 0.8}) {
        const double r = 0.055;
        if (Circle(u, v, rx, ry, r) < 0) {
          const double nx = (u - rx) / r, ny = (v - ry) / r;
          // Starts from base, not c, so neither the plate's texture nor its bevel shows through a
          // rivet.
          c = base * SphereLight(nx, ny, std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny)), 30) * 1.1;
        }
      }
    }
    // Comes last so that the glint passes over the rivets and edges too.
    const double g = std::abs(u + v - glint);
    if (g < 0.12) c = Mix(c, Hex(0xFFFFFF), 0.75 * (1 - g / 0.12));
    return c;
  };
}

Sampler ExitSampler(int design, bool open) {
  static constexpr uint32_t kFrame[4] = {0x7A8898, 0x8A5A30, 0x7A7468, 0x5A3A3A};
  static constexpr uint32_t kGlow[4] = {0x60FF80, 0xFFD040, 0x60B0FF, 0xFF7040};
  const Rgb frameColor = Hex(kFrame[design]), glow = Hex(kGlow[design]);
  return [=](double u, double v) -> std::optional<Rgb> {
    // An arched doorway: rectangle below, half circle above.
    const double hw = 0.3;
    // The half circle has the same half width as the rectangle and is centred on its top edge, so
    // the sides run on without a step.
    const bool inDoor = (v > 0.4 && v < 0.92 && std::abs(u - 0.5) < hw) || (v <= 0.4 && Circle(u, v, 0.5, 0.4, hw) < 0);
    if (!inDoor) {
      Rgb c = frameColor * (0.85 + 0.25 * Fbm(u * 8, v * 8, 60 + design));
      if (u < 0.07 || v < 0.07) c = c * 1.3;
      if (u > 0.93 || v > 0.93) c = c * 0.6;
      return c;
    }
    if (open) {
      const double d = std::hypot(u - 0.5, (v - 0.58) * 0.8);
      // The angle jumps by a full turn behind the centre; its whole factor of 2 makes that two
      // full waves, so the spiral shows no seam there.
      const double swirl = 0.5 + 0.5 * std::sin(d * 30 - std::atan2(v - 0.58, u - 0.5) * 2);
      return Mix(Hex(0xFFFFFF), glow, Clamp01(d / 0.32)) * (0.85 + 0.2 * swirl);
    }
    // Closed: two dark wooden or metal leaves with a handle.
    Rgb c = frameColor * 0.45;
    if (std::abs(u - 0.5) < 0.015) c = c * 0.5;
    // Replaces the colour, so the handle takes the design's glow instead of the leaf's shade.
    if (Circle(u, v, 0.56, 0.66, 0.03) < 0) c = glow * 0.8;
    // Darkens the top tenth of each of eight equal strips, counted over the whole cell and not
    // from the door's top.
    if (std::fmod(v * 8, 1.0) < 0.1) c = c * 0.8;
    return c;
  };
}

}  // namespace gravlin::art

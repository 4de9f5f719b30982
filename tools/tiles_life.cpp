// Amoeba, slime and acid: the living, looping elements.
#include "tools/tile_art.h"

namespace gravlin::art {

// Draws three looping substances from nothing but the point and the frame. The frame becomes a
// phase or a fraction of the loop, and each moving term completes whole turns in eight frames, so
// frame 7 runs on into frame 0. The amoeba leaves gaps between its cells, while slime and acid
// give a colour everywhere.
Sampler AmoebaSampler(int frame) {
  const double phase = 2 * kPi * frame / 8;
  return [=](double u, double v) -> std::optional<Rgb> {
    static constexpr double kX[9] = {0.25, 0.5, 0.76, 0.22, 0.52, 0.8, 0.28, 0.55, 0.78};
    static constexpr double kY[9] = {0.24, 0.2, 0.26, 0.5, 0.52, 0.48, 0.78, 0.8, 0.76};
    double field = 0;
    double best = 0;
    int top = 0;
    for (int i = 0; i < 9; ++i) {
      const double r = 0.13 + 0.03 * std::sin(phase + i * 2.1);
      const double dx = u - kX[i] - 0.02 * std::cos(phase + i), dy = v - kY[i] - 0.02 * std::sin(phase + i * 1.3);
      // A cell contributes exactly 1 at its own radius and more further in; the tiny addend avoids
      // dividing by zero at its centre.
      const double k = r * r / (dx * dx + dy * dy + 1e-6);
      field += k;
      if (k > best) {
        best = k;
        top = i;
      }
    }
    // The sum of all cells is compared, not each alone, so neighbours fuse where their fields add
    // up to 1.4.
    if (field < 1.4) return std::nullopt;
    const double depth = Clamp01((field - 1.4) / 3);
    Rgb c = Mix(Hex(0x1E6A1A), Hex(0x6CD040), depth);
    // Each cell has a dark nucleus and a wet highlight.
    const double nx = kX[top] + 0.02 * std::cos(phase + top), ny = kY[top] + 0.02 * std::sin(phase + top * 1.3);
    if (Circle(u, v, nx + 0.02, ny + 0.02, 0.035) < 0) c = Hex(0x144A12);
    if (Circle(u, v, nx - 0.05, ny - 0.05, 0.025) < 0) c = Mix(c, Hex(0xE8FFD0), 0.8);
    return c;
  };
}

Sampler SlimeSampler(int frame) {
  const double t = frame / 8.0;
  return [=](double u, double v) -> std::optional<Rgb> {
    // Drips that run down in columns and loop every eight steps.
    const double column = std::sin(2 * kPi * u * 3) * 0.5 + 0.5;
    const double flow = std::sin(2 * kPi * (v * 2 - t) + 3 * std::sin(2 * kPi * u * 2));
    Rgb c = Mix(Hex(0x0E3E48), Hex(0x2A9AA0), 0.35 + 0.25 * flow * column);
    // Bubbles rising through the gel.
    for (int i = 0; i < 4; ++i) {
      // The 1.0 + 0.9 keeps fmod's argument positive; its least value is 0.215, for i = 3 at frame
      // 7. Heights run from 1.05 to -0.05, so a bubble of radius 0.05 wraps while out of sight.
      const double bx = 0.18 + 0.22 * i, by = std::fmod(1.0 + 0.9 - t - i * 0.27, 1.0) * 1.1 - 0.05;
      const double d = Circle(u, v, bx, by, 0.05);
      if (d < 0) return d > -0.015 ? Hex(0xB0F8F0) : Mix(c, Hex(0x60D8D0), 0.5);
    }
    const double edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    if (edge < 0.05) c = c * 0.7;
    return c;
  };
}

Sampler AcidSampler(int frame) {
  const double t = frame / 8.0;
  return [=](double u, double v) -> std::optional<Rgb> {
    const double wave = std::sin(2 * kPi * (u * 2 + t)) * std::sin(2 * kPi * (v * 1.5 - t));
    Rgb c = Mix(Hex(0x5A8A10), Hex(0xC8E830), 0.45 + 0.3 * wave);
    for (int i = 0; i < 5; ++i) {
      const double bx = 0.14 + 0.18 * i + 0.04 * std::sin(2 * kPi * (t + i * 0.3));
      // Runs from 1.08 to -0.08, beyond the largest radius of 0.06, so the jump back to the bottom
      // isn't seen.
      const double by = 1.08 - std::fmod(t + i * 0.37, 1.0) * 1.16;
      const double r = 0.04 + 0.02 * (i % 2);
      const double d = Circle(u, v, bx, by, r);
      if (d < 0) return d > -0.014 ? Hex(0xF4FFB0) : Mix(c, Hex(0xE8FF70), 0.6);
    }
    return c;
  };
}

}  // namespace gravlin::art

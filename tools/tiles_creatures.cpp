// Delvin, fireflies and butterflies.
#include <array>

#include "tools/tile_art.h"

namespace gravlin::art {

// Describes Delvin, the fireflies and the butterflies as functions from a point in a unit cell to
// a colour, or to nothing where the cell beneath shows. Each factory works out what depends on the
// frame once and copies it into the returned function, which tests shapes from front to back and
// stops at the first hit, so the order of the tests is the drawing order. Shape distances are
// negative inside, and v grows downwards. DelvinFrame makes the pose that DelvinSampler draws, and
// the last birth steps reuse that figure. Frames run from 0 to 7.
DelvinPose DelvinFrame(int anim, int frame) {
  DelvinPose p;
  // 45 degrees a frame, so frame 8 would equal frame 0 and the walk closes on itself.
  const double theta = 2 * kPi * frame / 8;
  // Two taps a cycle, highest at frames 2 and 6. The frame is used as an index, so it must stay
  // within 0 to 7.
  static constexpr double kTap[8] = {0, 0.05, 0.08, 0.04, 0, 0.05, 0.08, 0.04};
  const bool tapping = anim == 1 || anim == 3;
  const bool blinking = anim == 2 || anim == 3;
  if (tapping) p.liftRight = kTap[frame];
  if (blinking) p.eyesClosed = frame == 3 || frame == 4;
  if (anim == 4 || anim == 5) {
    p.facing = anim == 4 ? -1 : 1;
    // At frame 0 the feet are together and the left is lifted by 0.05. At frame 2 they are 0.1
    // either side of their places and both are down. At frame 4 they are together again with the
    // right one lifted.
    p.footLeftX = 0.1 * std::sin(theta);
    p.footRightX = -0.1 * std::sin(theta);
    p.liftLeft = 0.05 * std::max(0.0, std::cos(theta));
    p.liftRight = 0.05 * std::max(0.0, -std::cos(theta));
    // Negative moves the body up. It is highest, by 0.02, as the feet pass each other and lowest
    // when they are spread.
    p.bob = -0.02 * std::abs(std::cos(theta));
    p.armSwing = 0.07 * std::sin(theta);
  }
  return p;
}

Sampler DelvinSampler(const DelvinPose& p) {
  return [p](double u, double v) -> std::optional<Rgb> {
    const double f = p.facing;
    const double b = p.bob;
    // Each colour returned below goes through this, so the birth glow whitens the whole figure
    // evenly.
    auto lit = [&](Rgb c) { return p.glow > 0 ? Mix(c, Hex(0xFFFFF0), p.glow) : c; };
    // Face details first: they sit on top of everything.
    const double eyeY = 0.395 + b;
    for (int side = -1; side <= 1; side += 2) {
      // Looking sideways moves both eyes: facing right puts them at 0.495 and 0.625 instead of
      // 0.435 and 0.565.
      const double ex = 0.5 + side * 0.065 + f * 0.06;
      if (p.eyesClosed) {
        if (Segment(u, v, ex - 0.035, eyeY + 0.01, ex + 0.035, eyeY + 0.01, 0.012) < 0) return lit(Hex(0x3A2010));
      } else {
        // The far eye is narrower when he looks sideways.
        const double rx = (p.facing != 0 && side == -p.facing) ? 0.026 : 0.036;
        if (Ellipse(u, v, ex, eyeY, rx, 0.048) < 0) {
          if (Circle(u, v, ex + f * 0.012, eyeY + 0.008, 0.021) < 0) return lit(Hex(0x202838));
          return lit(Hex(0xFFFFFF));
        }
      }
    }
    if (Segment(u, v, 0.47 + f * 0.05, 0.475 + b, 0.53 + f * 0.05, 0.475 + b, 0.011) < 0) return lit(Hex(0x8A3A28));
    // Helmet lamp, helmet, brim.
    const double lampX = 0.5 + f * 0.11;
    // Tested before the helmet, which covers the same area and would hide the lamp.
    if (Circle(u, v, lampX, 0.19 + b, 0.048) < 0) {
      return lit(Mix(Hex(0xFFFFC0), Hex(0xFFE060), Clamp01(std::hypot(u - lampX, v - 0.19 - b) / 0.05)));
    }
    if (Box(u, v, 0.5 + f * 0.02, 0.295 + b, 0.22, 0.028, 0.02) < 0) return lit(Hex(0xC08A10) * (v < 0.29 + b ? 1.15 : 0.9));
    const double hr = 0.19;
    const double hd = Circle(u, v, 0.5, 0.3 + b, hr);
    // Just the upper half of the circle is helmet; below 0.3 the point falls through to the face.
    if (hd < 0 && v < 0.3 + b) {
      const double nx = (u - 0.5) / hr, ny = (v - 0.3 - b) / hr;
      // Height of a unit sphere above the point, used as its surface normal. The max keeps
      // rounding at the rim from giving the root a negative value.
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      return lit(Hex(0xF2C230) * SphereLight(nx, ny, nz));
    }
    // Face.
    const double faceX = 0.5 + f * 0.03, faceY = 0.4 + b;
    if (Circle(u, v, faceX, faceY, 0.135) < 0) {
      const double nx = (u - faceX) / 0.135, ny = (v - faceY) / 0.135;
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      return lit(Hex(0xF0B48A) * (0.75 + 0.3 * SphereLight(nx, ny, nz, 8) * 0.8));
    }
    // Hands and arms.
    for (int side = -1; side <= 1; side += 2) {
      // The hands move in opposite directions. The right hand goes the way of the left foot, as in
      // a natural walk.
      const double swing = side * p.armSwing;
      const double sx = 0.5 + side * 0.15, sy = 0.56 + b;
      const double hx = 0.5 + side * 0.19 + swing, hy = 0.72 + b;
      if (Circle(u, v, hx, hy, 0.042) < 0) return lit(Hex(0xE8A880));
      if (Segment(u, v, sx, sy, hx, hy - 0.03, 0.045) < 0) return lit(Hex(0xC83828) * (u < 0.5 ? 1.05 : 0.85));
    }
    // Torso: shirt above, overalls below with straps.
    if (Box(u, v, 0.5, 0.635 + b, 0.145, 0.11, 0.05) < 0) {
      // The double abs makes two bands from one test, centred at u = 0.43 and 0.57 and 0.044 wide.
      const bool strap = std::abs(std::abs(u - 0.5) - 0.07) < 0.022 && v < 0.62 + b;
      const bool overalls = v > 0.62 + b || strap;
      Rgb c = overalls ? Hex(0x2E56C8) : Hex(0xD04030);
      if (overalls && Circle(u, v, 0.5, 0.68 + b, 0.022) < 0) c = Hex(0xF0D060);  // buckle
      // Light falls from the left: 1.1 up to u = 0.38, sinking to 0.75 from u = 0.66.
      const double shade = 1.1 - 0.35 * Clamp01((u - 0.38) / 0.28);
      return lit(c * shade);
    }
    // Legs and boots.
    const double footL = p.footLeftX, footR = p.footRightX;
    const std::array<double, 2> fx = {0.43 + footL, 0.57 + footR};
    const std::array<double, 2> lift = {p.liftLeft, p.liftRight};
    for (size_t i = 0; i < 2; ++i) {
      // The boot is pushed a little towards the facing side while the leg still ends at fx, which
      // gives the foot its toe. Lift is subtracted because up is smaller v.
      const double bx = fx[i] + f * 0.025, by = 0.9 - lift[i];
      if (Ellipse(u, v, bx, by, 0.075, 0.042) < 0) return lit(Hex(0x5A3418) * (v < by ? 1.2 : 0.85));
      if (Segment(u, v, 0.5 + (i ? 0.06 : -0.06), 0.74 + b, fx[i], by - 0.03, 0.05) < 0) {
        return lit(Hex(0x2446A8) * (i ? 0.85 : 1.0));
      }
    }
    return std::nullopt;
  };
}

namespace {

// A four-pointed twinkle of the given size at (x, y), 0 outside it.
double Twinkle(double u, double v, double x, double y, double size) {
  const double dx = std::abs(u - x), dy = std::abs(v - y);
  // Must come before the divisions by size below.
  if (size <= 0) return 0;
  const double d = std::hypot(dx, dy);
  // Each ray fades from 1 at the centre to 0 at size and is 0.2 * size + 0.008 thick to either
  // side, or 0.036 for size 0.14. Callers draw where the result exceeds 0.5, so a visible ray is
  // half of size long.
  const double ray = std::max(0.0, 1 - dx / size) * (dy < 0.02 * size / 0.1 + 0.008 ? 1 : 0) +
                     std::max(0.0, 1 - dy / size) * (dx < 0.02 * size / 0.1 + 0.008 ? 1 : 0);
  const double core = d < size * 0.3 ? 1 : 0;
  return Clamp01(std::max(ray, core));
}

}  // namespace

Sampler DelvinBirthSampler(int step) {
  // Steps 4 and 5 show the finished figure, cooling from 0.7 to 0.3 glow, with one twinkle that
  // changes sides. Earlier steps have no figure yet.
  if (step >= 4) {
    DelvinPose pose;
    pose.glow = step == 4 ? 0.7 : 0.3;
    const Sampler body = DelvinSampler(pose);
    return [body, step](double u, double v) -> std::optional<Rgb> {
      const double t = Twinkle(u, v, step == 4 ? 0.2 : 0.8, step == 4 ? 0.25 : 0.3, 0.14);
      if (t > 0.5) return Hex(0xFFFFFF);
      return body(u, v);
    };
  }
  return [step](double u, double v) -> std::optional<Rgb> {
    const double dx = u - 0.5, dy = v - 0.55;
    const double d = std::hypot(dx, dy);
    // A star bursting from the entrance, then a ring of sparks closing in.
    if (step <= 1) {
      const double size = step == 0 ? 0.22 : 0.36;
      const double t = Twinkle(u, v, 0.5, 0.55, size);
      // The round heart keeps the star solid between its rays: radius 0.077 at step 0 and 0.126 at
      // step 1.
      if (t > 0.5 || d < size * 0.35) return Mix(Hex(0xFFE080), Hex(0xFFFFFF), Clamp01(1 - d / size));
      return std::nullopt;
    }
    // Steps 2 and 3: the ring shrinks from 0.36 to 0.26 and turns by 0.4 radians.
    const double radius = step == 2 ? 0.36 : 0.26;
    const double spin = step * 0.4;
    for (int i = 0; i < 8; ++i) {
      const double a = spin + i * kPi / 4;
      if (Twinkle(u, v, 0.5 + radius * std::cos(a), 0.55 + radius * std::sin(a), 0.09) > 0.5) return Hex(0xFFF4C0);
    }
    // The disc in the middle grows from 0.2 to 0.24 as the ring closes. Sparks are tested first
    // and lie over it.
    if (d < 0.12 + 0.04 * step) return Mix(Hex(0xFFFFFF), Hex(0xF0B040), d / (0.12 + 0.04 * step));
    return std::nullopt;
  };
}

Sampler FireflySampler(int design, int frame) {
  static constexpr uint32_t kRing[4] = {0xFF8C1A, 0x30C8FF, 0x8CFF40, 0xFF4A6A};
  static constexpr uint32_t kCore[4] = {0xFFF0A0, 0xE8FFFF, 0xF4FFD8, 0xFFE0E8};
  const Rgb ring = Hex(kRing[design]), core = Hex(kCore[design]);
  // A quarter turn over the eight frames, 11.25 degrees each. A square looks the same after 90
  // degrees, so its outline joins up when the cycle restarts.
  const double angle = frame * (kPi / 2) / 8;
  const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * frame / 8);
  return [=](double u, double v) -> std::optional<Rgb> {
    const double x = u - 0.5, y = v - 0.5;
    const double c = std::cos(angle), s = std::sin(angle);
    const double rx = c * x + s * y, ry = -s * x + c * y;
    // The larger of the two distances is constant along a square, so comparing it with two limits
    // gives a square frame.
    const double outer = std::max(std::abs(rx), std::abs(ry));
    // The inner square turns the other way, twice as fast.
    const double c2 = std::cos(-2 * angle), s2 = std::sin(-2 * angle);
    const double ix = c2 * x + s2 * y, iy = -s2 * x + c2 * y;
    const double inner = std::max(std::abs(ix), std::abs(iy));
    if (outer < 0.37 && outer > 0.25) {
      // 1 in the middle of the band at 0.31 and 0 at its borders 0.25 and 0.37, which makes the
      // frame look rounded.
      const double edge = 1 - std::abs(outer - 0.31) / 0.06;
      const double light = 0.7 + 0.45 * edge - 0.25 * (rx + ry);
      return ring * light;
    }
    // The core grows from 0.13 to 0.16 with the pulse. Dividing by the largest size keeps the mix
    // between 0 and 1.
    if (inner < 0.13 + 0.03 * pulse) return Mix(core, Hex(0xFFFFFF), 1 - inner / 0.16);
    const double d = std::hypot(x, y);
    if (outer <= 0.25 && d < 0.24) {
      const double glow = Clamp01(1 - d / 0.24) * (0.5 + 0.5 * pulse);
      // Weak glow is left transparent, so the halo reaches 0.192 at full pulse and 0.144 at none.
      if (glow > 0.2) return ring * (0.25 + 0.7 * glow);
    }
    return std::nullopt;
  };
}

Sampler ButterflySampler(int design, int frame) {
  static constexpr uint32_t kWing[4] = {0x3070FF, 0xA050F0, 0xFF8A20, 0x30C060};
  static constexpr uint32_t kEdge[4] = {0x102A80, 0x4A1880, 0x803008, 0x0E5028};
  static constexpr uint32_t kSpot[4] = {0xFFE040, 0xFFFFFF, 0x201010, 0xF8F060};
  const Rgb wing = Hex(kWing[design]), edge = Hex(kEdge[design]), spot = Hex(kSpot[design]);
  // Wing opening, from 1 at frame 0 down to 0.25 at frame 4 and back. Frames 1 and 7 are therefore
  // alike.
  const double flap = 0.25 + 0.75 * (0.5 + 0.5 * std::cos(2 * kPi * frame / 8));
  return [=](double u, double v) -> std::optional<Rgb> {
    // Folding u about the middle draws both wings and both antennae from one description.
    const double x = std::abs(u - 0.5);
    // Body and antennae.
    if (Segment(u, v, 0.5, 0.3, 0.5, 0.74, 0.045) < 0) return Hex(0x2A2230) * (u < 0.5 ? 1.3 : 1.0);
    if (Circle(x, v, 0.1, 0.14, 0.028) < 0) return Hex(0x2A2230);
    if (Segment(x, v, 0.0, 0.3, 0.1, 0.14, 0.012) < 0) return Hex(0x2A2230);
    if (flap < 0.05) return std::nullopt;
    struct W {
      double cx, cy, rx, ry;
    };
    // Centre and width change together, so the inner edge stays at 0.03 by the body while the
    // outer edge moves from 0.45 when open to 0.15 when nearly shut.
    const W upper{0.04 + 0.2 * flap, 0.38, 0.2 * flap + 0.01, 0.18};
    const W lower{0.03 + 0.14 * flap, 0.64, 0.145 * flap + 0.01, 0.13};
    // The upper wing is tested first and covers the lower one where they overlap.
    for (const W& w : {upper, lower}) {
      const double e = Ellipse(x, v, w.cx, w.cy, w.rx, w.ry);
      if (e < 0) {
        if (e > -0.025) return edge;
        const double sx = w.cx + 0.25 * w.rx, sy = w.cy - 0.1 * w.ry;
        if (Ellipse(x, v, sx, sy, 0.3 * w.rx, 0.28 * w.ry) < 0) return spot;
        // 0 at the wing's centre and 1 at its rim; the colour darkens outwards with it, and an
        // open wing is brighter than a folded one.
        const double t = Clamp01(std::hypot((x - w.cx) / w.rx, (v - w.cy) / w.ry));
        return Mix(wing * 1.2, wing * 0.7, t) * (0.85 + 0.3 * flap);
      }
    }
    return std::nullopt;
  };
}

}  // namespace gravlin::art

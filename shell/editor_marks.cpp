#include "shell/editor_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/tile_pictures.h"

namespace gravlin {

namespace {

constexpr uint32_t MarkColor = 0xFFE040;
constexpr uint32_t AlternativeColor = 0x40F0FF;
constexpr uint32_t Outline = 0x000000;

// An arrow pointing right in the unit square: a shaft and a head.
bool ArrowRight(double u, double v) {
  const double dv = std::abs(v - 0.5);
  if (u >= 0.45 && u <= 0.92) return dv <= 0.92 - u;
  return u >= 0.08 && u < 0.45 && dv <= 0.11;
}

// A head at each end of a horizontal shaft.
bool DoubleArrow(double u, double v) {
  const double dv = std::abs(v - 0.5), du = std::abs(u - 0.5);
  if (du >= 0.12 && du <= 0.46) {
    const double head = du - 0.12;  // 0 at the head's base, 0.34 at its tip
    if (dv <= 0.34 - head && du >= 0.22) return true;
  }
  return du < 0.3 && dv <= 0.09;
}

// Two chevrons pointing down.
bool TwoChevrons(double u, double v) {
  const double du = std::abs(u - 0.5);
  for (const double top : {0.06, 0.4}) {
    const double d = v - top - (0.34 - du * 0.8);  // below the upper edge, whose tip is lowest
    if (du <= 0.42 && d >= 0 && d <= 0.2) return true;
  }
  return false;
}

// A drop of glue: a ring with a dot.
bool Glue(double u, double v) {
  const double r = std::hypot(u - 0.5, v - 0.5);
  return (r >= 0.28 && r <= 0.44) || r <= 0.12;
}

// A diamond, filled.
bool Rhomb(double u, double v) { return std::abs(u - 0.5) + std::abs(v - 0.5) <= 0.42; }

bool Inside(EditorMark mark, double u, double v) {
  switch (mark) {
    case EditorMark::None: return false;
    case EditorMark::Right: return ArrowRight(u, v);
    case EditorMark::Left: return ArrowRight(1 - u, v);
    case EditorMark::Down: return ArrowRight(v, u);
    case EditorMark::Up: return ArrowRight(1 - v, u);
    case EditorMark::FallingWall: return TwoChevrons(u, v);
    case EditorMark::Glued: return Glue(u, v);
    case EditorMark::Horizontal: return DoubleArrow(u, v);
    case EditorMark::Vertical: return DoubleArrow(v, u);
    case EditorMark::AllWays: return DoubleArrow(u, v) || DoubleArrow(v, u);
    case EditorMark::Alternative: return Rhomb(u, v);
  }
  return false;
}

}  // namespace

EditorMark MarkOfMarker(int marker) {
  switch (marker) {
    case fnt::ArrowLeft: return EditorMark::Left;
    case fnt::ArrowUp: return EditorMark::Up;
    case fnt::ArrowRight: return EditorMark::Right;
    case fnt::ArrowDown: return EditorMark::Down;
    case fnt::MarkFallingWall: return EditorMark::FallingWall;
    case fnt::MarkGlued: return EditorMark::Glued;
    case fnt::MarkHoriz: return EditorMark::Horizontal;
    case fnt::MarkVert: return EditorMark::Vertical;
    case fnt::MarkAll: return EditorMark::AllWays;
    default: return EditorMark::None;
  }
}

void DrawEditorMark(Surface& s, EditorMark mark, int x, int y, int size) {
  if (mark == EditorMark::None || size <= 0) return;
  // The shape sampled at each pixel's centre, then drawn over an outline
  // one pixel wider all round.
  const auto n = static_cast<size_t>(size);
  std::vector<uint8_t> in(n * n, 0);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px)
      in[static_cast<size_t>(py) * n + static_cast<size_t>(px)] = Inside(mark, (px + 0.5) / size, (py + 0.5) / size);
  const auto at = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < size && py < size && in[static_cast<size_t>(py) * n + static_cast<size_t>(px)];
  };
  const uint32_t color = mark == EditorMark::Alternative ? AlternativeColor : MarkColor;
  for (int py = -1; py <= size; ++py)
    for (int px = -1; px <= size; ++px) {
      const int sx = x + px, sy = y + py;
      if (sx < 0 || sy < 0 || sx >= s.width || sy >= s.height) continue;
      uint32_t& pixel = s.pixels[static_cast<size_t>(sy) * static_cast<size_t>(s.width) + static_cast<size_t>(sx)];
      if (at(px, py)) {
        pixel = color;
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = at(px + dx, py + dy);
      if (near) pixel = Outline;
    }
}

}  // namespace gravlin

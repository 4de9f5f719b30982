#include "tools/font_art.h"

#include "settings/zoom.h"
#include "tools/art.h"
#include "tools/pixel_font.h"
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// A glyph doubled to 16 x 16 on a 16 x 24 picture, with a gradient from
// top to bottom and a one-pixel shadow.
Picture GlyphPicture(char c, uint32_t top, uint32_t bottom) {
  Picture p = Blank(kGlyphWidth, kGlyphHeight, kKey);
  const uint8_t* g = Glyph(c);
  const int y0 = 4;
  auto on = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
    return (g[y / 2] & (0x80 >> (x / 2))) != 0;
  };
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint32_t color = kKey;
      if (on(x, y)) {
        Rgb col = Mix(Hex(top), Hex(bottom), y / 15.0);
        if (!on(x, y - 1) || !on(x - 1, y)) col = Mix(col, Hex(0xFFFFFF), 0.3);  // a lit upper-left rim
        color = ToPixel(col);
      } else if (on(x - 1, y - 1)) {
        color = 0x000000;
      }
      if (color != kKey) p.pixels[p.Index(x, y + y0)] = color;
    }
  }
  return p;
}

Picture Icon(const Sampler& s) { return Render(20, s); }

// Editor marks: white or coloured shapes with a dark outline, on 20 x 20.
Picture Mark(const Sampler& inside) {
  Picture fill = Render(20, 20, inside, 4);
  Picture out = Blank(20, 20, kKey);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const uint32_t c = fill.pixels[fill.Index(x, y)];
      if (c != kKey) {
        out.pixels[out.Index(x, y)] = c;
        continue;
      }
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < 20 && ny < 20 && fill.pixels[fill.Index(nx, ny)] != kKey) {
            out.pixels[out.Index(x, y)] = 0x101010;
          }
        }
      }
    }
  }
  return out;
}

// An arrow pointing right, turned by quarter turns (1 down, 2 left, 3 up).
Sampler Arrow(int turns, uint32_t color) {
  return [=](double u, double v) -> std::optional<Rgb> {
    double x = u, y = v;
    for (int i = 0; i < turns; ++i) {  // rotate the point back
      const double nx = y, ny = 1 - x;
      x = nx;
      y = ny;
    }
    static const double xs[] = {0.15, 0.5, 0.5, 0.88, 0.5, 0.5, 0.15};
    static const double ys[] = {0.4, 0.4, 0.18, 0.5, 0.82, 0.6, 0.6};
    if (InPolygon(x, y, xs, ys, 7)) return Hex(color);
    return std::nullopt;
  };
}

Sampler DoubleArrow(bool vertical, uint32_t color) {
  return [=](double u, double v) -> std::optional<Rgb> {
    const double x = vertical ? v : u, y = vertical ? u : v;
    const double a = std::abs(x - 0.5);
    if (a < 0.42 && std::abs(y - 0.5) < (a > 0.2 ? (0.42 - a) * 1.4 : 0.09)) return Hex(color);
    return std::nullopt;
  };
}

// Four arrows out from the middle: growth in every direction.
Sampler Cross(uint32_t color) {
  return [=](double u, double v) -> std::optional<Rgb> {
    double x = u, y = v;
    for (int turn = 0; turn < 4; ++turn) {
      const double a = x - 0.5;
      if (a > 0 && a < 0.2 && std::abs(y - 0.5) < 0.06) return Hex(color);
      if (a >= 0.16 && a < 0.46 && std::abs(y - 0.5) < (0.46 - a) * 0.75) return Hex(color);
      const double nx = y, ny = 1 - x;
      x = nx;
      y = ny;
    }
    if (Circle(u, v, 0.5, 0.5, 0.08) < 0) return Hex(color);
    return std::nullopt;
  };
}

Sampler Glue() {
  return [](double u, double v) -> std::optional<Rgb> {
    // A drop hanging from a blob: glued in place.
    if (Ellipse(u, v, 0.5, 0.35, 0.3, 0.16) < 0) return Hex(0x60E060) * (v < 0.32 ? 1.2 : 0.9);
    if (Circle(u, v, 0.5, 0.7, 0.12) < 0 || Segment(u, v, 0.5, 0.4, 0.5, 0.65, 0.07) < 0) return Hex(0x40C040);
    return std::nullopt;
  };
}

Sampler Falling() {
  return [](double u, double v) -> std::optional<Rgb> {
    if (const auto a = Arrow(1, 0xFF6040)(u, v)) return a;
    for (double x : {0.18, 0.82}) {
      if (Segment(u, v, x, 0.12, x, 0.5, 0.035) < 0) return Hex(0xFFB080);
    }
    return std::nullopt;
  };
}

Picture SelectionFrame() {
  Picture p = Blank(28, 28, kKey);
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x < 28; ++x) {
      const int edge = std::min(std::min(x, 27 - x), std::min(y, 27 - y));
      if (edge == 0) p.pixels[p.Index(x, y)] = 0x101010;
      if (edge == 1 || edge == 2) p.pixels[p.Index(x, y)] = edge == 1 ? 0xFFF070 : 0xE0A020;
      if (edge == 3) p.pixels[p.Index(x, y)] = 0x101010;
    }
  }
  return p;
}

Picture FillMarker() {
  Picture p = Blank(20, 20, kKey);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const int edge = std::min(std::min(x, 19 - x), std::min(y, 19 - y));
      if (edge == 1 && (x + y) % 4 < 2) p.pixels[p.Index(x, y)] = 0xF0F0F0;
      if (std::abs(x - 9.5) < 2 && std::abs(y - 9.5) < 2) p.pixels[p.Index(x, y)] = 0xF0F0F0;
    }
  }
  return p;
}

}  // namespace

Picture StatusBar(int width, int statusX) {
  Picture p = Blank(width, 24, 0);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool panel = x >= statusX - 2 && x < statusX + 478;
      Rgb c = Mix(Hex(0x262A38), Hex(0x101218), y / 23.0);
      if (panel) {
        c = Mix(Hex(0x1A2238), Hex(0x0C1020), y / 23.0);
        if (x == statusX - 2 || y == 23) c = Hex(0x3A4460);
        if (x == statusX + 477 || y == 0) c = Hex(0x05060A);
      } else {
        if (y == 0) c = Hex(0x4A5068);
        if (y == 23) c = Hex(0x05060A);
        // Rivets on the side plates.
        const int rx = x < statusX ? statusX / 2 : statusX + 478 + (width - statusX - 478) / 2;
        if ((x - rx) * (x - rx) + (y - 12) * (y - 12) <= 9) c = Mix(Hex(0x8A94A8), Hex(0x3A4050), (x - rx + y - 12 + 6) / 12.0);
      }
      p.pixels[p.Index(x, y)] = ToPixel(c);
    }
  }
  return p;
}

ImageList FontPictures() {
  ImageList list;
  list.push_back(Blank(kGlyphWidth, kGlyphHeight, kKey));                          // 0
  for (char c : kFontLetters) list.push_back(GlyphPicture(c, 0xFFFFFF, 0x98A8C8));  // 1..26
  for (char c : kFontSigns) list.push_back(GlyphPicture(c, 0xFFFFFF, 0x98A8C8));    // 27..39
  static constexpr uint32_t kTop[3] = {0xFFFFFF, 0xFFF080, 0xA0FFF0};
  static constexpr uint32_t kBottom[3] = {0x98A8C8, 0xE08A10, 0x20A8A0};
  for (int style = 0; style < 3; ++style) {                                          // 40..69
    for (char c = '0'; c <= '9'; ++c) list.push_back(GlyphPicture(c, kTop[style], kBottom[style]));
  }
  list.push_back(SelectionFrame());                                                // 70
  for (Zoom z : {Zoom::Small, Zoom::Large}) list.push_back(StatusBar(PlayWidth(z), StatusX(z)));  // 71, 72
  for (int turns : {0, 1, 2, 3}) list.push_back(Mark(Arrow(turns, 0xFFFFFF)));     // 73..76
  list.push_back(Mark(DoubleArrow(false, 0xFFE040)));                              // 77
  list.push_back(Mark(DoubleArrow(true, 0xFFE040)));                               // 78
  list.push_back(Mark(Cross(0xFFE040)));                                           // 79
  list.push_back(Mark(Glue()));                                                    // 80
  list.push_back(Mark(Falling()));                                                 // 81
  list.push_back(FillMarker());                                                    // 82
  for (int d = 0; d < 4; ++d) {                                                    // 83..114
    for (int f = 0; f < 8; ++f) list.push_back(Icon(DiamondSampler(d, f)));
  }
  list.push_back(Icon(BombSampler()));                                             // 115
  return list;
}

}  // namespace gravlin::art

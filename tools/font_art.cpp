/*
 * Draws the font pack's pictures in code and returns them in a fixed order. Letters, signs and
 * digits start as 8 x 8 bit rows, are doubled into a mask, given an accent where needed, and
 * coloured by GlyphPicture. Editor marks and icons start as samplers that Render turns into 20 x
 * 20 pictures, the marks gaining an outline in Mark. Frames and status bars are computed pixel by
 * pixel. FontPictures gathers them all, and a picture's place in that list is its index.
 */
#include "tools/font_art.h"

#include <algorithm>
#include <array>

#include "packs/font_letters.h"
#include "settings/zoom.h"
#include "tools/art.h"
#include "tools/pixel_font.h"
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// Which pixels of a 16 x 24 glyph picture are lit.
using GlyphMask = std::array<std::array<bool, kGlyphWidth>, kGlyphHeight>;

// The font's rows doubled to 16 x 16, from row 4 of the picture.
constexpr int kGlyphTop = 4;

// Takes eight bytes, top row first, with the highest bit on the left. Each bit becomes a 2 x 2
// block in rows 4 to 19, which leaves four free rows above and four below.
GlyphMask Doubled(const uint8_t* rows) {
  GlyphMask m{};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) m[static_cast<size_t>(y + kGlyphTop)][static_cast<size_t>(x)] = (rows[y / 2] & (0x80 >> (x / 2))) != 0;
  return m;
}

// A lit glyph with a gradient from top to bottom, a lit upper-left rim and
// a one-pixel shadow.
Picture GlyphPicture(const GlyphMask& m, uint32_t top, uint32_t bottom) {
  Picture p = Blank(kGlyphWidth, kGlyphHeight, kKey);
  // Positions outside the picture count as unlit, so neighbours can be tested at the border
  // without further checks, and a glyph touching the top or left edge still gets its rim.
  auto on = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kGlyphWidth && y < kGlyphHeight && m[static_cast<size_t>(y)][static_cast<size_t>(x)];
  };
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      uint32_t color = kKey;
      if (on(x, y)) {
        // Accents above the letter take its top colour, a cedilla its bottom.
        const double t = std::clamp((y - kGlyphTop) / 15.0, 0.0, 1.0);
        // Row 4 gives t = 0 and row 19 gives t = 1; the clamp covers the rows beyond them.
        Rgb col = Mix(Hex(top), Hex(bottom), t);
        // A lit pixel with nothing above it or nothing to its left is on the rim and moves 30 %
        // towards white.
        if (!on(x, y - 1) || !on(x - 1, y)) col = Mix(col, Hex(0xFFFFFF), 0.3);
        color = ToPixel(col);
      } else if (on(x - 1, y - 1)) {
        // The shadow falls one pixel right and down, and only on unlit pixels, so it never covers
        // the glyph. Black differs from the key and is therefore drawn.
        color = 0x000000;
      }
      if (color != kKey) p.pixels[p.Index(x, y)] = color;
    }
  }
  return p;
}

Picture GlyphPicture(char c, uint32_t top, uint32_t bottom) { return GlyphPicture(Doubled(Glyph(c)), top, bottom); }

// Marks drawn at full resolution into the four rows above a capital (three
// rows and a gap), or below its baseline for the cedilla.
struct Accent {
  // Each row needs 16 characters, one per picture column; '#' is lit. top is the picture row of
  // the first one.
  const char* rows[3];
  int top;
};
constexpr Accent kAcute{{"..........##....", "........###.....", "......###......."}, 0};
constexpr Accent kGrave{{"....##..........", ".....###........", ".......###......"}, 0};
constexpr Accent kCircumflex{{".......##.......", ".....##..##.....", "...##......##..."}, 0};
constexpr Accent kDiaeresis{{"...###....###...", "...###....###...", "................"}, 0};
constexpr Accent kTilde{{"....###.....##..", "...##..##.##....", "..##.....##....."}, 0};
// Rows 18 to 20: the first two share the space of the letter's last font row, the third lies below
// it, so the mark joins the letter.
constexpr Accent kCedilla{{"......####......", "........###.....", "......###......."}, 18};

// The shapes of the letters no plain glyph gives.
constexpr uint8_t kSharpS[8] = {0x38, 0x6C, 0x6C, 0x6E, 0x66, 0x66, 0x6C, 0x00};
constexpr uint8_t kInvertedQuestion[8] = {0x18, 0x00, 0x18, 0x30, 0x60, 0x66, 0x3C, 0x00};
constexpr uint8_t kInvertedExclamation[8] = {0x18, 0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00};

// Only adds lit pixels to the doubled base letter. The accent goes into the mask before colouring,
// so it gets the same gradient, rim and shadow as the letter.
GlyphMask WithAccent(char base, const Accent& a) {
  GlyphMask m = Doubled(Glyph(base));
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < kGlyphWidth; ++x)
      if (a.rows[r][x] == '#') m[static_cast<size_t>(a.top + r)][static_cast<size_t>(x)] = true;
  return m;
}

GlyphMask ExtraLetterMask(char32_t c) {
  switch (c) {
    case U'Ä': return WithAccent('A', kDiaeresis);
    case U'Ö': return WithAccent('O', kDiaeresis);
    case U'Ü': return WithAccent('U', kDiaeresis);
    case U'Ë': return WithAccent('E', kDiaeresis);
    case U'Ï': return WithAccent('I', kDiaeresis);
    case U'À': return WithAccent('A', kGrave);
    case U'È': return WithAccent('E', kGrave);
    case U'Á': return WithAccent('A', kAcute);
    case U'É': return WithAccent('E', kAcute);
    case U'Í': return WithAccent('I', kAcute);
    case U'Ó': return WithAccent('O', kAcute);
    case U'Ú': return WithAccent('U', kAcute);
    case U'Ù': return WithAccent('U', kGrave);
    case U'Â': return WithAccent('A', kCircumflex);
    case U'Ê': return WithAccent('E', kCircumflex);
    case U'Î': return WithAccent('I', kCircumflex);
    case U'Ô': return WithAccent('O', kCircumflex);
    case U'Û': return WithAccent('U', kCircumflex);
    case U'Ñ': return WithAccent('N', kTilde);
    case U'Ç': return WithAccent('C', kCedilla);
    case U'ß': return Doubled(kSharpS);
    case U'¿': return Doubled(kInvertedQuestion);
    case U'¡': return Doubled(kInvertedExclamation);
    case U'?': return Doubled(Glyph('?'));
    case U':': return Doubled(Glyph(':'));
    // A code without a case gives an empty mask and so a fully keyed picture; it still takes its
    // place in the list, and the letters after it keep their index.
    default: return GlyphMask{};
  }
}

Picture Icon(const Sampler& s) { return Render(20, s); }

// Editor marks: white or coloured shapes with a dark outline, on 20 x 20.
Picture Mark(const Sampler& inside) {
  // The outline is decided from fill and written to out. Working in a single picture would let
  // fresh outline pixels count as shape and spread the outline further.
  Picture fill = Render(20, 20, inside, 4);
  Picture out = Blank(20, 20, kKey);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const uint32_t c = fill.pixels[fill.Index(x, y)];
      if (c != kKey) {
        out.pixels[out.Index(x, y)] = c;
        continue;
      }
      // An empty pixel turns dark if any of its eight neighbours is filled. A shape that reaches
      // the picture's edge has no room for an outline there, so samplers should leave a margin.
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
  // Captures by value, since the returned sampler is used after this function has ended.
  return [=](double u, double v) -> std::optional<Rgb> {
    double x = u, y = v;
    for (int i = 0; i < turns; ++i) {  // rotate the point back
      // The polygon always points right, so the sample point is turned instead. For one turn,
      // (0.5, 0.88) near the bottom becomes (0.88, 0.5), the tip, and the arrow points down.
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
    // Swapping the coordinates turns the horizontal shape into the vertical one.
    const double x = vertical ? v : u, y = vertical ? u : v;
    const double a = std::abs(x - 0.5);
    // a is the distance from the middle, so one test serves both ends. Up to 0.2 the shaft has
    // half-width 0.09; beyond it the head starts at about 0.31 and narrows to a point at 0.42.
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
      // The shaft reaches 0.2 while the head already starts at 0.16, so the overlap leaves no gap
      // between them. The head's half-width falls from 0.225 to 0 at 0.46.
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

// The blob is tested first and so hides the top of the stem, which begins inside it. Its upper
// part is brightened by 1.2, which takes green past full; ToPixel clamps it.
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
    // The arrow is tested first and wins wherever a streak beside it would touch its head.
    if (const auto a = Arrow(1, 0xFF6040)(u, v)) return a;
    for (double x : {0.18, 0.82}) {
      if (Segment(u, v, x, 0.12, x, 0.5, 0.035) < 0) return Hex(0xFFB080);
    }
    return std::nullopt;
  };
}

// Four pixels of border, dark outside and inside with two gold rings between, leave a keyed 20 x
// 20 opening, the size of the editor marks.
Picture SelectionFrame() {
  Picture p = Blank(28, 28, kKey);
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x < 28; ++x) {
      // Distance to the nearest side, 0 on the outermost pixels; it picks the ring.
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
      // Two pixels on and two off along each side, one pixel in from the edge.
      if (edge == 1 && (x + y) % 4 < 2) p.pixels[p.Index(x, y)] = 0xF0F0F0;
      // Measured from the centre between pixels 9 and 10, this fills columns and rows 8 to 11, a 4
      // x 4 block.
      if (std::abs(x - 9.5) < 2 && std::abs(y - 9.5) < 2) p.pixels[p.Index(x, y)] = 0xF0F0F0;
    }
  }
  return p;
}

}  // namespace

// Every pixel is painted, none with the key, so the bar is opaque over its full width.
Picture StatusBar(int width, int statusX) {
  Picture p = Blank(width, 24, 0);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < width; ++x) {
      // The panel with its border spans 480 columns, from statusX - 2 to statusX + 477.
      const bool panel = x >= statusX - 2 && x < statusX + 478;
      Rgb c = Mix(Hex(0x262A38), Hex(0x101218), y / 23.0);
      if (panel) {
        c = Mix(Hex(0x1A2238), Hex(0x0C1020), y / 23.0);
        if (x == statusX - 2 || y == 23) c = Hex(0x3A4460);
        // Comes after the light edges, so the dark colour wins in the corners where both apply.
        // Dark at the top and light at the bottom makes the panel look sunken, while the side
        // plates do the reverse.
        if (x == statusX + 477 || y == 0) c = Hex(0x05060A);
      } else {
        if (y == 0) c = Hex(0x4A5068);
        if (y == 23) c = Hex(0x05060A);
        // Rivets on the side plates.
        const int rx = x < statusX ? statusX / 2 : statusX + 478 + (width - statusX - 478) / 2;
        // A disc of radius 3 on the middle row. The sum of both offsets runs from -4 to 4 inside
        // it, so the mix goes from 2/12 at the upper left, the light side, to 10/12 at the lower
        // right.
        if ((x - rx) * (x - rx) + (y - 12) * (y - 12) <= 9) c = Mix(Hex(0x8A94A8), Hex(0x3A4050), (x - rx + y - 12 + 6) / 12.0);
      }
      p.pixels[p.Index(x, y)] = ToPixel(c);
    }
  }
  return p;
}

// The order of the pushes is the numbering, so a picture inserted in the middle would shift all
// later ones.
ImageList FontPictures() {
  ImageList list;
  list.push_back(Blank(kGlyphWidth, kGlyphHeight, kKey));                          // 0
  for (char c : kFontLetters) list.push_back(GlyphPicture(c, 0xFFFFFF, 0x98A8C8));  // 1..26
  for (char c : kFontSigns) list.push_back(GlyphPicture(c, 0xFFFFFF, 0x98A8C8));    // 27..39
  static constexpr uint32_t kTop[3] = {0xFFFFFF, 0xFFF080, 0xA0FFF0};
  static constexpr uint32_t kBottom[3] = {0x98A8C8, 0xE08A10, 0x20A8A0};
  for (int style = 0; style < 3; ++style) {                                          // 40..69
    // Digit d of a style is at 40 + 10 * style + d: a 7 in style 2 is picture 67.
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
    // Picture 83 + 8 * d + f, so the last one, d = 3 and f = 7, is 114.
    for (int f = 0; f < 8; ++f) list.push_back(Icon(DiamondSampler(d, f)));
  }
  list.push_back(Icon(BombSampler()));                                             // 115
  // These follow from 116 on, in the order of ExtraLetters, and use the colours of the plain
  // letters.
  for (const ExtraLetter& l : ExtraLetters) list.push_back(GlyphPicture(ExtraLetterMask(l.code), 0xFFFFFF, 0x98A8C8));
  return list;
}

}  // namespace gravlin::art

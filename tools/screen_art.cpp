/*
 * Builds the large tile-pack pictures for one zoom out of panels, lettering and sprites laid over
 * a background of kKey. ScreenPictures is the entry point: it draws each of its three layouts
 * twice, with and without words, then cuts the word plates out of the wordless copies. The layout
 * functions therefore must paint everything but the words identically in both runs. Panels, text
 * and logo blocks are written pixel by pixel through Set, while sprites are rendered at their
 * final size and blitted. Later drawing covers earlier drawing, so the order of calls within a
 * layout is its stacking order.
 */
#include "tools/screen_art.h"

#include <cstring>
#include <string>

#include "packs/screen_words.h"
#include "settings/language_table.h"

#include "tools/art.h"
#include "tools/pixel_font.h"
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// Pixels outside the picture are dropped, so callers may let shadows and panels run over an edge
// without checking.
void Set(Picture& p, int x, int y, uint32_t c) {
  if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.pixels[p.Index(x, y)] = c;
}

// A framed panel: dark body, steel-blue frame of the given thickness.
void Panel(Picture& p, int x0, int y0, int x1, int y1, int frame) {
  // x1 and y1 are exclusive. A panel from 40 to 600 fills columns 40 to 599.
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Round the corners.
      const int cx = x < x0 + 8 ? x0 + 8 - x : (x >= x1 - 8 ? x - (x1 - 9) : 0);
      // cx and cy run from 1 to 8 within eight pixels of a side and are 0 elsewhere. A pixel on
      // the outermost column with cy = 1 gives 64 + 1 = 65 and is left out, so what was there
      // before shows through.
      const int cy = y < y0 + 8 ? y0 + 8 - y : (y >= y1 - 8 ? y - (y1 - 9) : 0);
      if (cx * cx + cy * cy > 64) continue;
      // Distance to the nearest side, 0 on the outermost pixels. With a frame of 6, the values 0
      // to 5 belong to the frame and shade it from light outside to dark inside.
      const int edge = std::min(std::min(x - x0, x1 - 1 - x), std::min(y - y0, y1 - 1 - y));
      Rgb c;
      if (edge < frame) {
        const double t = static_cast<double>(edge) / frame;
        c = Mix(Hex(0x9AAAC0), Hex(0x3A4660), t);
        // The left and top bars are brightened, as if lit from the upper left.
        if (x - x0 < frame || y - y0 < frame) c = c * 1.15;
      } else {
        const double t = static_cast<double>(y - y0) / (y1 - y0);
        c = Mix(Hex(0x141A2C), Hex(0x080A12), t);
        // Halving the coordinates gives each 2 x 2 group of pixels one hash value, so the specks
        // are two pixels wide rather than single dots.
        if (Hash(x / 2, y / 2, 5) > 0.985) c = Hex(0x2A3450);
      }
      Set(p, x, y, ToPixel(c));
    }
  }
}

// Draws one glyph per byte, each 8 * scale pixels wide, blending from top on row 0 to bottom on
// row 7. A character the font lacks draws nothing but still takes up its width.
void Text(Picture& p, int x, int y, const char* text, int scale, uint32_t top, uint32_t bottom) {
  for (size_t i = 0; text[i]; ++i) {
    const uint8_t* g = Glyph(text[i]);
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (!(g[r] & (0x80 >> c))) continue;
        const uint32_t col = ToPixel(Mix(Hex(top), Hex(bottom), r / 7.0));
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            const int px = x + static_cast<int>(i) * 8 * scale + c * scale + dx, py = y + r * scale + dy;
            // The shadow falls one pixel right and down, on a spot the loops have yet to reach.
            // Any glyph pixel there is painted afterwards, so shadows never darken the lettering.
            Set(p, px + 1, py + 1, 0x000000);
            Set(p, px, py, col);
          }
        }
      }
    }
  }
}

// Must match the advance used in Text, or centred lines shift. Seven characters at scale 2 give 7
// * 8 * 2 = 112 pixels.
int TextWidth(const char* text, int scale) { return static_cast<int>(std::strlen(text)) * 8 * scale; }

void Sprite(Picture& p, const Sampler& s, int x, int y, int size) { Blit(p, Render(size, s), x, y); }

// The English words a screen picture carries (section Screen).
std::string Words(int line) { return std::string(LanguageDefault("Screen", PictureWordKeys[static_cast<size_t>(line)])); }

// The words flag switches only the two lines of text. Vertical places follow from the logo: at
// width 800 the block is 11, so the first line starts at 62 + 88 + 12 = 162.
Picture Intro(int w, int h, bool words) {
  Picture p = Blank(w, h, kKey);
  const int margin = w / 16;
  Panel(p, margin, 40, w - margin, h - 24, 6);
  const int block = w >= 800 ? 11 : 9;
  const int logoW = 7 * 8 * block;
  DrawBlockText(p, (w - logoW) / 2, 62, "GRAVLIN", block);
  const int base = 62 + 8 * block + 12;
  const int scale = 2;
  const std::string line1 = Words(0), line2 = Words(1);
  if (words) {
    Text(p, (w - TextWidth(line1.c_str(), scale)) / 2, base, line1.c_str(), scale, 0xFFF0C0, 0xE0A040);
    Text(p, (w - TextWidth(line2.c_str(), scale)) / 2, base + 22, line2.c_str(), scale, 0xC8E0FF, 0x7090C0);
  }
  // A small scene along the bottom of the panel.
  const int s = w >= 800 ? 80 : 64;
  // The top of a full-size sprite whose feet stand 18 pixels above the panel's bottom edge. A
  // three-quarter sprite placed s / 4 lower ends on the same line: with s = 80, 20 + 60 = 80. The
  // butterfly and firefly are set higher and so hover.
  const int floor = h - 24 - 18 - s;
  Sprite(p, BoulderSampler(0, 1), w / 2 - 3 * s, floor, s);
  Sprite(p, DiamondSampler(0, 2), w / 2 - 2 * s + 4, floor + s / 4, s * 3 / 4);
  Sprite(p, DelvinSampler(DelvinFrame(5, 2)), w / 2 - s / 2, floor, s);
  Sprite(p, DiamondSampler(2, 6), w / 2 + s, floor + s / 4, s * 3 / 4);
  Sprite(p, ButterflySampler(0, 1), w / 2 + 2 * s, floor - s / 3, s * 3 / 4);
  Sprite(p, FireflySampler(0, 3), w / 2 + 3 * s - s / 4, floor + s / 5, s * 3 / 4);
  return p;
}

Picture Title(int w, int h, bool words) {
  Picture p = Blank(w, h, kKey);
  // The logo floats over the cave preview with a dark outline of its own.
  const int block = w >= 800 ? 11 : 9;
  // The logo has seven letters of eight blocks each. Changing the text means changing this 7 too,
  // here and in Intro.
  const int logoW = 7 * 8 * block;
  const int x = (w - logoW) / 2, y = 24 + 22;
  // Drawn in a picture of its own with 4 spare pixels on every side, which leaves room for an
  // outline reaching 3 pixels out. The later blit at x - 4, y - 4 takes the margin back.
  Picture logo = Blank(logoW + 8, 8 * block + 8, kKey);
  DrawBlockText(logo, 4, 4, "GRAVLIN", block);
  for (int yy = 0; yy < logo.height; ++yy) {
    for (int xx = 0; xx < logo.width; ++xx) {
      if (logo.pixels[logo.Index(xx, yy)] != kKey) continue;
      bool near = false;
      for (int dy = -3; dy <= 3 && !near; ++dy) {
        for (int dx = -3; dx <= 3 && !near; ++dx) {
          const int nx = xx + dx, ny = yy + dy;
          if (nx >= 0 && ny >= 0 && nx < logo.width && ny < logo.height && dx * dx + dy * dy <= 10) {
            const uint32_t c = logo.pixels[logo.Index(nx, ny)];
            // The outline is written into the picture being scanned, so its own colour must not
            // count as lettering. Otherwise each new outline pixel would start another and the
            // outline would spread.
            near = c != kKey && c != 0x0A0A14;
          }
        }
      }
      if (near) logo.pixels[logo.Index(xx, yy)] = 0x0A0A14;
    }
  }
  Blit(p, logo, x - 4, y - 4);
  const int s = w >= 800 ? 48 : 40;
  Sprite(p, DiamondSampler(0, 2), x - s - 12, y + 8 * block / 2 - s / 2, s);
  Sprite(p, DiamondSampler(1, 6), x + logoW + 12, y + 8 * block / 2 - s / 2, s);
  // A plate along the bottom.
  const std::string line = Words(2);
  // Measured even when the words are left out, since the plate's width depends on it and both
  // versions need the same plate.
  const int tw = TextWidth(line.c_str(), 2);
  Panel(p, (w - tw) / 2 - 16, h - 52, (w + tw) / 2 + 16, h - 16, 3);
  if (words) Text(p, (w - tw) / 2, h - 42, line.c_str(), 2, 0xFFFFFF, 0xA0C0E0);
  return p;
}

// The two layouts differ in position only: the panel measures 560 x 312 in both.
Picture HighScores(int w, int h, bool words) {
  Picture p = Blank(w, h, kKey);
  const bool big = w >= 800;
  const int x0 = big ? 120 : 40, x1 = big ? 680 : 600;
  const int y0 = big ? 84 : 40, y1 = big ? 396 : 352;
  const int firstRow = big ? 134 : 91;
  Panel(p, x0, y0, x1, y1, 5);
  const std::string head = Words(3);
  if (words) Text(p, (x0 + x1 - TextWidth(head.c_str(), 2)) / 2, y0 + 14, head.c_str(), 2, 0xFFF4B0, 0xF0A020);
  for (int k = 0; k < 10; ++k) {
    const int top = firstRow + 25 * k - 2;
    for (int y = top; y < top + 22; ++y) {
      for (int x = x0 + 14; x < x1 - 14; ++x) {
        // Rows 0, 2, 4, 6 and 8 get a band, which sets neighbouring entries apart. Rows are 25
        // pixels apart and a band is 22 high, starting 2 above its row.
        if (k % 2 == 0) Set(p, x, y, ToPixel(Mix(Hex(0x1C2440), Hex(0x121830), (y - top) / 22.0)));
      }
    }
  }
  const int s = 24;
  Sprite(p, DiamondSampler(0, 2), x0 + 16, y0 + 10, s);
  Sprite(p, DiamondSampler(0, 2), x1 - 16 - s, y0 + 10, s);
  return p;
}

}  // namespace

// x and y are the top left of the first letter, and each letter advances by 8 * block. Unset glyph
// pixels are not touched, so the background stays visible between the blocks.
void DrawBlockText(Picture& dst, int x, int y, const char* text, int block) {
  for (size_t i = 0; text[i]; ++i) {
    const uint8_t* g = Glyph(text[i]);
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (!(g[r] & (0x80 >> c))) continue;
        const int bx = x + (static_cast<int>(i) * 8 + c) * block, by = y + r * block;
        // Gold at the top, ember orange at the bottom, each block bevelled.
        const Rgb base = Mix(Hex(0xFFE070), Hex(0xE05010), r / 7.0);
        for (int dy = 0; dy < block; ++dy) {
          for (int dx = 0; dx < block; ++dx) {
            Rgb c2 = base;
            // The order of these tests decides the corners: the light left and top edges win over
            // the dark right and bottom ones. The last test adds a gleam in the upper left; for
            // block 11 it covers inner pixels with dx + dy below 5.
            if (dx == 0 || dy == 0) c2 = Mix(base, Hex(0xFFFFFF), 0.55);
            else if (dx == block - 1 || dy == block - 1) c2 = base * 0.5;
            else if (dx + dy < block / 2) c2 = Mix(base, Hex(0xFFFFFF), 0.25);
            Set(dst, bx + dx, by + dy, ToPixel(c2));
          }
        }
      }
    }
  }
}

ImageList ScreenPictures(Zoom zoom) {
  const int w = PlayWidth(zoom), h = PlayHeight(zoom);
  ImageList list = {Intro(w, h, true), Title(w, h, true), HighScores(w, h, true)};
  // The plates: the same pictures without their words, cut to the words' place.
  const Picture bare[3] = {Intro(w, h, false), Title(w, h, false), HighScores(w, h, false)};
  // The rectangles are not derived from the drawing code above, so moving a line of text there
  // needs a matching change in the table behind PictureWordsFor.
  for (const PictureWords& words : PictureWordsFor(w, h)) {
    // Picture numbers 322 to 324 map to indices 0 to 2. Another number would read outside the
    // array.
    const Picture& from = bare[words.picture - 322];
    Picture plate = Blank(words.width, words.height, kKey);
    for (int y = 0; y < words.height; ++y)
      for (int x = 0; x < words.width; ++x)
        plate.pixels[plate.Index(x, y)] =
            from.pixels[from.Index(words.x + x, words.y + y)];
    // The plates follow the three full pictures in the order of the word table, and that order
    // fixes their place in the pack.
    list.push_back(std::move(plate));
  }
  return list;
}

}  // namespace gravlin::art

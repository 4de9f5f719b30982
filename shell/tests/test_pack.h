// Test packs of solid-coloured pictures: every picture's colour tells its
// index, so a test can read back which picture covers a pixel.
#pragma once

#include <memory>
#include <optional>

#include "engine/game.h"
#include "packs/picture.h"
#include "shell/graphics.h"
#include "shell/surface.h"

namespace gravlin::test {

inline constexpr uint32_t ImageBase = 0x100000;
inline constexpr uint32_t FontBase = 0x200000;
inline constexpr int ImageCount = 325;
inline constexpr int FontCount = 116;

inline uint32_t ImageColor(int index) { return ImageBase + static_cast<uint32_t>(index); }
inline uint32_t FontColor(int index) { return FontBase + static_cast<uint32_t>(index); }

inline Picture Solid(int w, int h, uint32_t color) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), color);
  return p;
}

// Tile pack: every picture tile x tile.
inline ImageList TilePack(int tile, int count = ImageCount) {
  ImageList list;
  for (int i = 0; i < count; ++i) list.push_back(Solid(tile, tile, ImageColor(i)));
  return list;
}

// Widths of the test font: blank 7, letters 10, signs 9, the dot 8, digits
// 12 + style, status bars full width, icons and markers 16.
inline int FontWidth(int index) {
  if (index == 0) return 7;
  if (index <= 26) return 10;
  if (index == 37) return 8;
  if (index <= 39) return 9;
  if (index <= 69) return 12 + (index - 40) / 10;
  if (index == 71) return 640;
  if (index == 72) return 800;
  return 16;
}

inline ImageList FontPack() {
  ImageList list;
  for (int i = 0; i < FontCount; ++i) list.push_back(Solid(FontWidth(i), i == 71 || i == 72 ? 24 : 20, FontColor(i)));
  return list;
}

inline Graphics TestGraphics(int tile) {
  Graphics g;
  g.images.Assign(TilePack(tile));
  g.fonts.Assign(FontPack());
  return g;
}

// Tile picture at a pixel, or nullopt for anything else.
inline std::optional<int> ImageAt(const Surface& s, int x, int y) {
  const uint32_t c = s.At(x, y);
  if (c >= ImageBase && c < ImageBase + ImageCount) return static_cast<int>(c - ImageBase);
  return std::nullopt;
}
inline std::optional<int> FontAt(const Surface& s, int x, int y) {
  const uint32_t c = s.At(x, y);
  if (c >= FontBase && c < FontBase + FontCount) return static_cast<int>(c - FontBase);
  return std::nullopt;
}

// Bounding box of the pixels of one colour; empty when none.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

inline Box FindColor(const Surface& s, uint32_t color) {
  Box b{s.width, s.height, -1, -1};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.At(x, y) == color) {
        if (x < b.left) b.left = x;
        if (x > b.right) b.right = x;
        if (y < b.top) b.top = y;
        if (y > b.bottom) b.bottom = y;
      }
  if (b.right < 0) return Box{};
  return b;
}

// A game on the heap (the cave set alone is 96000 bytes), with a 40 x 22
// cave of spaces in play state, Delvin born, nothing moving.
inline std::unique_ptr<Game> PlayingGame() {
  auto g = std::make_unique<Game>();
  g->gridWidth = 40;
  g->gridHeight = 22;
  g->caveState = StatePlay;
  g->delvinBorn = true;
  g->halfToggle = 0;
  g->subFrame = 0;
  return g;
}

}  // namespace gravlin::test

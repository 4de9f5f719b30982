// The software back buffer every screen is composed on: 32-bit 0x00RRGGBB
// pixels, top row first. The window only shows a finished buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/picture_list.h"

namespace gravlin {

inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t White = 0xFFFFFF;

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  // While fillPending, the rows from filledRows down still wait for the
  // fill of FillLater.
  bool fillPending = false;
  int filledRows = 0;
  uint32_t fillColor = Black;

  void Resize(int w, int h);
  void Fill(uint32_t color);
  // The same result as Fill, but each row is filled only just before the
  // first blit reaches it, while the rows being drawn are still in the cache.
  // Only Blit and StretchBlit know of it: FinishFill before anything else
  // touches the pixels.
  void FillLater(uint32_t color);
  // Fills every row still waiting.
  void FinishFill();
  // Fills the waiting rows above row `end`.
  void FillUpTo(int end);
  // 0 outside the buffer.
  uint32_t At(int x, int y) const;
};

// Draws picture `index` of the list with its top-left corner at (x, y), at its
// own size, leaving its transparent pixels out. Clipped at the edges; an index
// outside the list or an empty picture draws nothing.
void Blit(Surface& s, const PictureList& list, int index, int x, int y);

// Draws picture `index` stretched (nearest neighbour) into the rectangle
// (x, y, w, h), colour-keyed and clipped like Blit. Nothing for w or h <= 0.
void StretchBlit(Surface& s, const PictureList& list, int index, int x, int y, int w, int h);

// Width of picture `index`, 0 when there is none.
int PictureWidth(const PictureList& list, int index);

}  // namespace gravlin

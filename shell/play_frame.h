// The frame of the cave being played: every visible cell, slid by its move
// hint between two scans, and the status line above the cave.
#pragma once

#include "engine/game.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

// Pixel offsets of a cell's moving picture for MoveHint h at this frame.
struct Slide {
  int x = 0, y = 0;
};
Slide SlideOffset(int moveHint, int subFrame, int zoom);

// Composes one play frame on s (sized for the zoom). Reads the game only:
// the engine clears WhiteFlash itself after the frame.
void DrawPlayFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr);

// Resizes s when it is not w x h.
void EnsureSize(Surface& s, int w, int h);

}  // namespace gravlin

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
Slide SlideOffset(int moveHint, int subFrame, Zoom zoom);

// Composes one play frame on s (sized for the zoom). Reads the game and the
// screen state only.
void DrawPlayFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr);
// The play frame of a game-timer tick: composed, then the white flash ends
// with the frame drawn at SubFrame 4.
void ShowPlayFrame(Surface& s, const Game& g, ScreenState& st, const Graphics& gr);

// Resizes s when it is not w x h.
void EnsureSize(Surface& s, int w, int h);

}  // namespace gravlin

// The editor view's own marks over a cell's picture: the facing and falling
// arrows, glued, the expanding walls' directions and the alternative
// creatures' sign. Drawn as shapes scaled to the mark's square, so that
// they stay crisp and large at every zoom, bright with a dark outline so
// that they read on any picture.
#pragma once

#include "shell/surface.h"

namespace gravlin {

enum class EditorMark {
  None,
  Left, Up, Right, Down,  // facing; Down also marks falling
  FallingWall,            // a wall falling twice: two chevrons down
  Glued,
  Horizontal, Vertical, AllWays,  // the expanding walls
  Alternative,            // an alternative firefly or butterfly
};

// The mark of a font-pack marker of the element table (fnt::ArrowLeft ..
// fnt::MarkFallingWall), None for any other.
EditorMark MarkOfMarker(int marker);

// Draws the mark in the square (x, y, size, size), clipped at the surface.
void DrawEditorMark(Surface& s, EditorMark mark, int x, int y, int size);

}  // namespace gravlin

// The scrolling view of the 40 x 22 caves: moves the view origin towards
// Delvin four columns or two rows at a time, 4 pixels per frame.
#pragma once

#include "engine/game.h"

namespace gravlin {

// Advances the viewport by one frame for the given zoom (1 or 2).
void ScrollView(Viewport& view, int zoom, int delvinX, int delvinY);

}  // namespace gravlin

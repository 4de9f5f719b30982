// The scrolling view of the 40 x 22 caves: moves the view origin towards
// Delvin four columns or two rows at a time, 4 pixels per frame.
#pragma once

#include "engine/game.h"
#include "shell/screen_state.h"

namespace gravlin {

// Advances the viewport by one frame for the given zoom.
void ScrollView(Viewport& view, Zoom zoom, int delvinX, int delvinY);

// The view of a shown cave for one frame: an intermission's stays at the
// origin, a 40-wide cave's scrolls towards Delvin.
void FollowDelvin(Viewport& view, Zoom zoom, const Game& g);

}  // namespace gravlin

// The title screen: the intro with its creeping steel field, or a preview of
// the chosen cave under the title picture or the high-score table.
#pragma once

#include "engine/game.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

// Draws one title frame as the game and screen state stand.
void DrawTitleFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr);
// The title frame of a game-timer tick: the preview's SubFrame and HalfToggle
// advance before it is drawn, the intro's TitleScroll after.
void ShowTitleFrame(Surface& s, Game& g, ScreenState& st, const Graphics& gr);

// Advances SubFrame and flips HalfToggle when it wraps, for the screens that
// animate without the game's frame handler.
void AdvanceAnimation(Game& g);

}  // namespace gravlin

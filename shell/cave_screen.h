// The play screen of a game-timer tick: the engine runs the rules of the
// frame and reports what happened; the screen follows (a new cave's view,
// the white flash, the banner), the view moves towards Delvin, the frame is
// composed, and the engine closes the frame.
#pragma once

#include "engine/engine.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

// The screen takes what the rules did since the last frame: a new cave stops
// a running scroll and ends a flash; the flash and the banner begin.
void FollowFrameReport(ScreenState& st, const FrameReport& report);

// One game-timer tick of a shown cave, drawn on s; nothing happens outside
// playing mode. A frame that ends the play (the editor or the title comes
// back) is still drawn, as the next tick draws the new screen.
FrameReport PlayTick(Game& g, Host& host, InputDevice& device, ScreenState& st, Surface& s, const Graphics& gr);

}  // namespace gravlin

// The status line above the cave: diamonds, value, time, score and the
// texts of the cave's other states.
#pragma once

#include <string>

#include "engine/game.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

void DrawStatusLine(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr);

// "A".."T" for the cave, "/1".."/5" for the level.
std::string CaveLetter(int cave);
std::string LevelText(int level);

}  // namespace gravlin

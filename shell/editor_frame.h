// The editor's view: the whole cave at 20 x 20 (or 40 x 40) pixels per cell with its
// direction and state markers, and the tool palette below it.
#pragma once

#include "caves/editor/editor_state.h"
#include "caves/editor/palette.h"
#include "engine/game.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

// Draws one editor frame of cave currentCave, level currentLevel, on an
// 800 x 472 surface, or 1600 x 944 at zoom 2 with every cell 40 pixels.
void DrawEditorFrame(Surface& s, const Game& g, const EditorState& ev, const Graphics& gr);
// The editor frame of a game-timer tick: SubFrame and HalfToggle advance,
// then the frame is drawn.
void ShowEditorFrame(Surface& s, Game& g, const EditorState& ev, const Graphics& gr);

}  // namespace gravlin

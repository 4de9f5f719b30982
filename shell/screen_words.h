// The words of the intro, title and high-score pictures in the language in
// use (packs/screen_words.h).
#pragma once

#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

// After a screen picture is drawn: where the language's words differ from
// the English the picture carries and the pack holds the plate for them, the
// plate covers them and the language's words are drawn on it with the font
// pack, each line centred.
void DrawPictureWords(Surface& s, const Graphics& gr, const ScreenState& st, int picture);

}  // namespace gravlin

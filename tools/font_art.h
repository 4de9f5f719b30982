// The pictures of the font pack: glyphs, three digit styles, the
// status-line backgrounds, editor marks, the status-line icons and then the
// accented and other extra letters (packs/font_letters.h).
#pragma once

#include "packs/picture.h"

namespace gravlin::art {

inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 24;

ImageList FontPictures();

// Status-line background for a zoom: the full surface width, 24 pixels
// high, with the 476-pixel layout panel starting at statusX.
Picture StatusBar(int width, int statusX);

}  // namespace gravlin::art

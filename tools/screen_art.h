// The full-surface pictures of the tile packs: intro screen (322), title
// picture (323) and high-score background (324), sized for the surface of
// the pack's zoom (640 x 408 for 32-pixel tiles, 800 x 504 for 40).
#pragma once

#include "packs/picture.h"

namespace gravlin::art {

ImageList ScreenPictures(int tileSize);

// "GRAVLIN"-style block lettering: each font pixel a bevelled block.
void DrawBlockText(Picture& dst, int x, int y, const char* text, int block);

}  // namespace gravlin::art

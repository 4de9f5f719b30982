// The full-surface pictures of the tile packs: intro screen (322), title
// picture (323) and high-score background (324), sized for the surface of
// the pack's zoom, then the plates for their words (325..327).
#pragma once

#include "packs/picture.h"
#include "settings/zoom.h"

namespace gravlin::art {

ImageList ScreenPictures(Zoom zoom);

// "GRAVLIN"-style block lettering: each font pixel a bevelled block.
void DrawBlockText(Picture& dst, int x, int y, const char* text, int block);

}  // namespace gravlin::art

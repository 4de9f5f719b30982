// The two picture lists every screen draws from: the tile pack (`Images`)
// and the font pack (`Fonts`).
#pragma once

#include "shell/picture_list.h"

namespace gravlin {

struct Graphics {
  PictureList images;
  PictureList fonts;
};

}  // namespace gravlin

// The converter's 24 tile pictures, 16 x 16: 01.bmp .. 24.bmp (index 0 here
// is 01.bmp).
#pragma once

#include "packs/picture.h"

namespace gravlin::art {

ImageList ConverterTiles();

}  // namespace gravlin::art

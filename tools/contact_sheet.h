// Review sheets: every picture of a pack with its index, written as PNG.
#pragma once

#include <string>

#include "packs/picture.h"

namespace gravlin::art {

// Pictures laid out in rows, each enlarged by scale and labelled with its
// index; keyed pixels show as a dark checkerboard.
Picture ContactSheet(const ImageList& pictures, int scale, int maxWidth);

// An RGB PNG, compressed with zlib at its best.
bool WritePng(const std::string& path, const Picture& picture);
// The same with an alpha channel: keyed pixels become fully transparent.
bool WritePngWithAlpha(const std::string& path, const Picture& picture);

}  // namespace gravlin::art

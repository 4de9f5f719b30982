// The program icons: the game's (a gem in a cave wall) and the converter's
// (the same gem on a chip of the old machine's blue), drawn at any size.
#pragma once

#include <string>

#include "packs/picture.h"

namespace gravlin::art {

// The sizes of the hicolor theme the icons are written at.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Keyed (magenta) pixels are outside the icon's rounded square.
Picture GameIcon(int size);
Picture ConverterIcon(int size);

// The same icons drawn with shapes, as SVG documents.
std::string GameIconSvg();
std::string ConverterIconSvg();

// Writes DIR/hicolor/NxN/apps/gravlin.png and gravconv.png for every size,
// and DIR/hicolor/scalable/apps/gravlin.svg and gravconv.svg.
bool WriteIcons(const std::string& dir, std::string* error);

}  // namespace gravlin::art

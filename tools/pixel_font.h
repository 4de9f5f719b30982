// An 8 x 8 pixel font: the game's glyph pictures, the text on the title
// screens and the labels of the contact sheets all come from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "packs/picture.h"

namespace gravlin::art {

// Rows of the glyph, top first, bit 7 = leftmost pixel; all zero for a
// character the font lacks.
const uint8_t* Glyph(char c);

// The characters the game's font pack holds, in pack order after the blank:
// letters, then the signs.
inline constexpr std::string_view kFontLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kFontSigns = "!#$%&'()+-./=";

// Plain text at scale s in one colour (for labels).
void DrawPlainText(Picture& dst, int x, int y, std::string_view text, int scale, uint32_t color);

}  // namespace gravlin::art

// The heading of the high-score name entry, drawn in the game's font: the
// prompt and, below it, the score, centred on black.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/picture_list.h"
#include "shell/surface.h"

namespace gravlin {

inline constexpr int HeadingMargin = 12;  // around and between the two lines

// The prompt above the score as six digits, each line centred.
Surface NameEntryHeading(const PictureList& fonts, std::string_view prompt, int32_t score);

}  // namespace gravlin

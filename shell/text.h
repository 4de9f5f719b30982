// Text on the game screen, drawn with the pictures of the font pack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/picture_list.h"
#include "shell/surface.h"

namespace gravlin {

// Font picture for a character of the original layout; digits take the
// style (0..2).
int FontIndex(char c, int digitStyle);

// Font picture for a character in a pack of pictureCount pictures: the
// original layout, then the extra letters; a letter the pack ends before is
// drawn as its base letter (É as E), anything else unknown as the blank.
int FontPicture(char32_t c, int digitStyle, int pictureCount);

// Draws UTF-8 text from (x, y) left to right, each character advancing by its
// picture's width. With leaderEnd > 0 a dotted leader follows, from the next
// multiple of the dot's width plus 10 while it stays left of leaderEnd.
// Returns the x after the last character (before the leader).
int DrawText(Surface& s, const PictureList& fonts, int x, int y, std::string_view text, int leaderEnd = 0,
             int digitStyle = 0);

// The width DrawText gives the text (without a leader).
int TextWidth(const PictureList& fonts, std::string_view text, int digitStyle = 0);

// Decimal text of number, with "0" put in front until it is width long; a
// longer number is not cut.
std::string ZeroPad(int64_t number, int width);

}  // namespace gravlin

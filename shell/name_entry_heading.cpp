/*
 * Lays out two lines of font pictures by measuring both first, sizing the surface from the
 * results, and then drawing each line at an offset worked out from the same measurements.
 */
#include "shell/name_entry_heading.h"

#include <algorithm>
#include <string>

#include "shell/text.h"

namespace gravlin {

namespace {

struct Extent {
  int width = 0, height = 0;
};

Extent Measure(const PictureList& fonts, std::string_view text, int digitStyle) {
  Extent e;
  for (char c : text) {
    const PreparedPicture* p = fonts.Get(FontIndex(c, digitStyle));
    // A character with no drawable picture adds nothing to the line's size.
    if (!p) continue;
    e.width += p->picture.width;
    e.height = std::max(e.height, p->picture.height);
  }
  return e;
}

}  // namespace

Surface NameEntryHeading(const PictureList& fonts, std::string_view prompt, int32_t score) {
  constexpr int ScoreStyle = 1;  // the digits of the high-score table
  const std::string digits = ZeroPad(score, 6);
  const Extent top = Measure(fonts, prompt, 0), bottom = Measure(fonts, digits, ScoreStyle);
  Surface s;
  s.Resize(std::max(top.width, bottom.width) + 2 * HeadingMargin, top.height + bottom.height + 3 * HeadingMargin);
  DrawText(s, fonts, (s.width - top.width) / 2, HeadingMargin, prompt);
  DrawText(s, fonts, (s.width - bottom.width) / 2, 2 * HeadingMargin + top.height, digits, 0, ScoreStyle);
  return s;
}

}  // namespace gravlin

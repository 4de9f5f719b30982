// The words on the screen pictures of a tile pack (322 intro, 323 title,
// 324 high-score table): where each picture carries its English line, and
// the plates a pack may hold after them (325..327), each the same place
// without the words. A language whose words differ lays the plate over the
// picture's words and draws its own with the font pack; a pack without the
// plates keeps the words of its pictures.
#pragma once

#include <array>
#include <string_view>

namespace gravlin {

// Section Screen keys of the words, in the order of their lines.
inline constexpr std::array<std::string_view, 4> PictureWordKeys = {"IntroLine1", "IntroLine2", "TitleLine",
                                                                   "HighScores"};

struct PictureWords {
  int picture;                // the screen picture that carries the words
  int plate;                  // the pack's plate for them
  int x, y, width, height;    // where the plate lies on the surface
  int firstWord, wordCount;   // lines of PictureWordKeys on this plate
  std::array<int, 2> textY;   // top of each line's 16-pixel letters
};

// The plates of the pictures for a surface of width x height.
constexpr std::array<PictureWords, 3> PictureWordsFor(int width, int height) {
  const bool big = width >= 800;
  const int margin = width / 16;
  const int introText = 62 + 8 * (big ? 11 : 9) + 12;
  const int titleWidth = 32 * 16 + 32;  // room for 32 letters
  const int tableTop = big ? 84 : 40, tableLeft = big ? 120 : 40;
  return {{
      {322, 325, margin + 6, introText - 4, width - 2 * margin - 12, 48, 0, 2, {introText, introText + 22}},
      {323, 326, (width - titleWidth) / 2, height - 52, titleWidth, 36, 2, 1, {height - 42, 0}},
      {324, 327, tableLeft + 44, tableTop + 10, width - 2 * tableLeft - 88, 24, 3, 1, {tableTop + 14, 0}},
  }};
}

}  // namespace gravlin

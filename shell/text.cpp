/*
 * Turns text into font picture indices and draws or measures it. DrawText and TextWidth both step
 * through the code points, let FontPicture choose a picture and add up picture widths, so a
 * measured width matches the drawn one.
 */
#include "shell/text.h"

#include "base/text_encoding.h"
#include "packs/font_letters.h"
#include "shell/tile_pictures.h"

namespace gravlin {

int FontIndex(char c, int digitStyle) {
  if (c >= '0' && c <= '9') return fnt::Digits + 10 * digitStyle + (c - '0');
  if (c >= 'A' && c <= 'Z') return 1 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 1 + (c - 'a');
  switch (c) {
    case '!': return 27;
    case '#': return 28;
    case '$': return 29;
    case '%': return 30;
    case '&': return 31;
    case '\'': return 32;
    case '(': return 33;
    case ')': return 34;
    case '+': return 35;
    case '-':
    case '_': return 36;
    case '.':
    case ',':
    case ';': return 37;
    case '/': return 38;
    case '=': return 39;
    default: return fnt::Blank;
  }
}

// Extra letters come first. If the pack has too few pictures for one, its base letter stands in,
// or the blank when it has none.
int FontPicture(char32_t c, int digitStyle, int pictureCount) {
  const char32_t capital = FontCapital(c);
  for (size_t i = 0; i < ExtraLetters.size(); ++i) {
    if (ExtraLetters[i].code != capital) continue;
    const int index = FirstExtraLetter + static_cast<int>(i);
    if (index < pictureCount) return index;
    return ExtraLetters[i].base ? FontIndex(ExtraLetters[i].base, digitStyle) : fnt::Blank;
  }
  // The range check must precede the cast, which could otherwise turn a larger code into an
  // unrelated character.
  return c < 0x80 ? FontIndex(static_cast<char>(c), digitStyle) : fnt::Blank;
}

int DrawText(Surface& s, const PictureList& fonts, int x, int y, std::string_view text, int leaderEnd, int digitStyle) {
  int cx = x;
  for (size_t i = 0; i < text.size();) {
    const int index = FontPicture(NextCodePoint(text, i), digitStyle, fonts.size());
    Blit(s, fonts, index, cx, y);
    cx += PictureWidth(fonts, index);
  }
  const int end = cx;
  const int w = PictureWidth(fonts, fnt::Dot);
  // A zero dot width would divide by zero and never end the loop.
  if (leaderEnd > 0 && w > 0) {
    // Rounding down to a multiple of w lines up the dots of different rows: a text ending at 100
    // with 8-wide dots starts them at 96 + 10 = 106.
    cx = (cx / w) * w + 10;
    for (; cx < leaderEnd; cx += w) Blit(s, fonts, fnt::Dot, cx, y);
  }
  return end;
}

int TextWidth(const PictureList& fonts, std::string_view text, int digitStyle) {
  int width = 0;
  for (size_t i = 0; i < text.size();) width += PictureWidth(fonts, FontPicture(NextCodePoint(text, i), digitStyle, fonts.size()));
  return width;
}

std::string ZeroPad(int64_t number, int width) {
  std::string text = std::to_string(number);
  // Comparing as int lets a zero or negative width return the number unpadded.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return text;
}

}  // namespace gravlin

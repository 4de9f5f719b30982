// The letters a font pack holds after the 116 pictures of the original
// layout, in pack order, each with the letter of the original layout it is
// drawn as when a pack ends before it. An older pack thus still draws every
// word, only without its accents.
#pragma once

#include <array>

namespace gravlin {

inline constexpr int FirstExtraLetter = 116;

struct ExtraLetter {
  char32_t code;  // the capital (lower-case letters share its picture)
  char base;      // drawn instead by a pack that lacks it; 0 for none
};

inline constexpr std::array<ExtraLetter, 25> ExtraLetters = {{
    {U'Ä', 'A'}, {U'Ö', 'O'}, {U'Ü', 'U'}, {U'ß', 'S'},
    {U'À', 'A'}, {U'Á', 'A'}, {U'Â', 'A'}, {U'Ç', 'C'},
    {U'È', 'E'}, {U'É', 'E'}, {U'Ê', 'E'}, {U'Ë', 'E'},
    {U'Í', 'I'}, {U'Î', 'I'}, {U'Ï', 'I'}, {U'Ñ', 'N'},
    {U'Ó', 'O'}, {U'Ô', 'O'}, {U'Ú', 'U'}, {U'Û', 'U'},
    {U'¿', 0},   {U'¡', '!'}, {U'?', 0},   {U':', 0},
    {U'Ù', 'U'},
}};

// The capital a letter is drawn as: the Latin-1 small letters à..þ share
// the pictures of À..Þ; ß has its own.
constexpr char32_t FontCapital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= U'à' && c <= U'þ' && c != U'÷') return c - 0x20;
  return c;
}

}  // namespace gravlin

// The table of every interface text: section, key and built-in default, in
// the order a language file is read. The INI reading lives elsewhere; this is
// only the data and its look-ups.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gravlin {

inline constexpr std::size_t kLanguageTextCount = 445;

struct LanguageText {
  std::string_view section;
  std::string_view key;
  std::string_view defaultText;
};

// All texts in table order: Menu, Editor, Speed, Settings, Items, Advanced,
// Generator, Screen, Keys, About, Messages, Converter, Failures, Import, Language. Items keeps the order of the element choices.
const std::array<LanguageText, kLanguageTextCount>& LanguageTexts();

// Section and key compare without regard to case, as profile files do.
// Returns -1 / nullptr / an empty view when the pair is not in the table.
int FindLanguageTextIndex(std::string_view section, std::string_view key);
const LanguageText* FindLanguageText(std::string_view section, std::string_view key);
std::string_view LanguageDefault(std::string_view section, std::string_view key);

}  // namespace gravlin

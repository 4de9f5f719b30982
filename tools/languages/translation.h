// The interface texts of one language, by section and key, from which
// gravgen writes that language's file beside English.ini.
#pragma once

#include <span>
#include <string_view>

namespace gravlin {

struct Translation {
  std::string_view section;
  std::string_view key;
  std::string_view text;
};

struct LanguageTranslation {
  std::string_view name;  // the file's name without ".ini": "German"
  std::span<const Translation> texts;
};

std::span<const Translation> GermanTexts();
std::span<const Translation> FrenchTexts();
std::span<const Translation> SpanishTexts();

// Every language we ship besides English.
std::span<const LanguageTranslation> Translations();

}  // namespace gravlin

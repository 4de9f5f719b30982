/*
 * Fills texts_ in the order of the LanguageTexts table, first with the defaults and then from a
 * profile file, and finds a text by section and key.
 */
#include "caves/language_file.h"

#include "caves/profile_file.h"

namespace gravlin {

Language::Language() {
  const auto& table = LanguageTexts();
  for (size_t i = 0; i < kLanguageTextCount; ++i) texts_[i] = std::string(table[i].defaultText);
}

// The fallback is the table's default, not the text loaded before, so nothing of an earlier
// language remains.
void Language::LoadLanguage(const std::string& path) {
  const ProfileFile file = ProfileFile::Load(path);
  const auto& table = LanguageTexts();
  for (size_t i = 0; i < kLanguageTextCount; ++i)
    texts_[i] = file.GetString(std::string(table[i].section), std::string(table[i].key),
                               std::string(table[i].defaultText));
}

const std::string& Language::Text(std::string_view section, std::string_view key) const {
  const int i = FindLanguageTextIndex(section, key);
  // An unknown pair gives the member empty_, so the returned reference stays valid as long as the
  // object.
  return i < 0 ? empty_ : texts_[static_cast<size_t>(i)];
}

}  // namespace gravlin

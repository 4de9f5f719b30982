/*
 * Turns a language file into one text for each row of the language table, held in texts_ at that
 * row's index. LoadLanguage fills the slots in one pass and sets source_ only on success, while
 * its failures go through Defaults, which resets the whole object. Text finds the row's index
 * first and then reads the same slot.
 */
#include "settings/language_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/profile_file.h"
#include "base/text_encoding.h"

namespace gravlin {

Language::Language() {
  const auto& table = LanguageTexts();
  for (size_t i = 0; i < kLanguageTextCount; ++i) texts_[i] = std::string(table[i].defaultText);
}

bool Language::LoadLanguage(const std::string& path, std::string* error) {
  std::string bytes = ReadProfileBytes(path);
  if (bytes.empty()) {
    // Missing, unreadable or empty: say which.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // errno is read straight after the failed fopen, before another call can change it.
    const std::string why = f ? "holds no text" : std::strerror(errno);
    if (f) std::fclose(f);
    return Defaults(path, why, error);
  }
  // A byte-order mark says UTF-8 and is no part of the first line.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // Texts are kept in UTF-8; a file that is not UTF-8 comes from Windows.
  const bool utf8 = IsValidUtf8(bytes);
  const ProfileFile file(bytes);
  const auto& table = LanguageTexts();
  size_t found = 0;
  for (size_t i = 0; i < kLanguageTextCount; ++i) {
    auto text = file.Find(std::string(table[i].section), std::string(table[i].key));
    // A key that is present with an empty value still counts as found and replaces the default.
    found += text.has_value();
    if (!text) {
      texts_[i] = std::string(table[i].defaultText);
    } else if (utf8) {
      DropCutUtf8Sequence(*text);  // the length limit counts bytes
      texts_[i] = std::move(*text);
    } else {
      texts_[i] = Windows1252ToUtf8(*text);
    }
  }
  if (found == 0) return Defaults(path, "holds none of the language texts (no known section and key)", error);
  source_ = path;
  return true;
}

// Assigning a fresh Language clears source_ too, so nothing of an earlier load outlives a failed
// one. The result is false so that LoadLanguage can return it directly.
bool Language::Defaults(const std::string& path, const std::string& why, std::string* error) {
  *this = Language();
  if (error) *error = path + ": " + why;
  return false;
}

const std::string& Language::Text(std::string_view section, std::string_view key) const {
  const int i = FindLanguageTextIndex(section, key);
  return i < 0 ? empty_ : texts_[static_cast<size_t>(i)];
}

std::string FillIn(std::string text, std::initializer_list<std::string_view> values) {
  int n = 1;
  for (std::string_view v : values) {
    // The first value goes to %1, the second to %2: "%1: %2" with "a.ini" and "denied" gives
    // "a.ini: denied". A mark the text lacks is skipped, yet the number still moves on.
    const std::string mark = "%" + std::to_string(n++);
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), v);
  }
  return text;
}

}  // namespace gravlin

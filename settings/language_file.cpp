#include "settings/language_file.h"

#include "base/profile_file.h"
#include "base/text_encoding.h"

namespace gravlin {

Language::Language() {
  const auto& table = LanguageTexts();
  for (size_t i = 0; i < kLanguageTextCount; ++i) texts_[i] = std::string(table[i].defaultText);
}

void Language::LoadLanguage(const std::string& path) {
  std::string bytes = ReadProfileBytes(path);
  // A byte-order mark says UTF-8 and is no part of the first line.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // Texts are kept in UTF-8; a file that is not UTF-8 comes from Windows.
  const bool utf8 = IsValidUtf8(bytes);
  const ProfileFile file(bytes);
  const auto& table = LanguageTexts();
  for (size_t i = 0; i < kLanguageTextCount; ++i) {
    auto text = file.Find(std::string(table[i].section), std::string(table[i].key));
    if (!text) {
      texts_[i] = std::string(table[i].defaultText);
    } else if (utf8) {
      DropCutUtf8Sequence(*text);  // the length limit counts bytes
      texts_[i] = std::move(*text);
    } else {
      texts_[i] = Windows1252ToUtf8(*text);
    }
  }
}

const std::string& Language::Text(std::string_view section, std::string_view key) const {
  const int i = FindLanguageTextIndex(section, key);
  return i < 0 ? empty_ : texts_[static_cast<size_t>(i)];
}

}  // namespace gravlin

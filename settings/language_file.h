// The interface texts in use: every text of the language table, read from a
// language file with the table's defaults for whatever the file lacks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/language_table.h"

namespace gravlin {

class Language {
 public:
  // All defaults.
  Language();

  // Reads all texts from the file; a missing or unreadable file gives every
  // default, a missing section or key that key's default. The file is read
  // as UTF-8 when it is valid UTF-8, else as Windows-1252; texts are UTF-8.
  void LoadLanguage(const std::string& path);

  // The text for section and key (matched without regard to case); a pair
  // that is not in the table gives an empty text.
  const std::string& Text(std::string_view section, std::string_view key) const;

 private:
  std::array<std::string, kLanguageTextCount> texts_;
  std::string empty_;
};

}  // namespace gravlin

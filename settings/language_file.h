// The interface texts in use: every text of the language table, read from a
// language file with the table's defaults for whatever the file lacks.
#pragma once

#include <array>
#include <initializer_list>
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
  // False when the file cannot be read or holds none of the table's texts
  // (error then says which); every text is then its default.
  bool LoadLanguage(const std::string& path, std::string* error = nullptr);

  // The file whose texts are in use; empty while every text is its default
  // because no usable file was read.
  const std::string& Source() const { return source_; }

  // The text for section and key (matched without regard to case); a pair
  // that is not in the table gives an empty text.
  const std::string& Text(std::string_view section, std::string_view key) const;

 private:
  // Every text its default, with error saying why the file gave none.
  bool Defaults(const std::string& path, const std::string& why, std::string* error);

  std::array<std::string, kLanguageTextCount> texts_;
  std::string empty_;
  std::string source_;
};

// The text with %1, %2, ... replaced by the values in turn (a text of the
// language names the file and the reason where its words put them).
std::string FillIn(std::string text, std::initializer_list<std::string_view> values);

}  // namespace gravlin

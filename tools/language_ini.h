// The language files, written from the language table (English) and from
// our translations of it (tools/languages/).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/languages/translation.h"

namespace gravlin {

// All texts by section in table order. A value with blanks at either end is
// quoted, since profile readers strip unquoted outer blanks and drop the quotes.
std::vector<uint8_t> EnglishLanguageFile();

// The same for a translation, in UTF-8. A text the translation lacks is
// named in missing (the file then holds the English one in its place).
std::vector<uint8_t> TranslatedLanguageFile(const LanguageTranslation& language, std::vector<std::string>* missing);

}  // namespace gravlin

// The English language file, written from the language table.
#pragma once

#include <cstdint>
#include <vector>

namespace gravlin {

// All texts by section in table order. A value with blanks at either end is
// quoted, since profile readers strip unquoted outer blanks and drop the quotes.
std::vector<uint8_t> EnglishLanguageFile();

}  // namespace gravlin

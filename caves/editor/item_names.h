// The language keys of section Items, by their place in that section: 0..50
// follow ElementChoices, 51..54 are the four slime choices. The entry after
// them names the InBox, which no list offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/language_file.h"

namespace gravlin {

inline constexpr int ItemsTextCount = 55;

// Key of Items entry i (0..54); an empty view for any other i.
std::string_view ItemsKey(int i);

// The element's name in the language (section Items); its code as a number
// for an element that has no name there.
std::string ElementName(const Language& language, uint8_t code);

}  // namespace gravlin

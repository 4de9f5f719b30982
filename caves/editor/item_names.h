// The language keys of section Items, by their place in that section: 0..50
// follow ElementChoices, 51..54 are the four slime choices.
#pragma once

#include <cstdint>
#include <string_view>

namespace gravlin {

inline constexpr int ItemsTextCount = 55;

// Key of Items entry i (0..54); an empty view for any other i.
std::string_view ItemsKey(int i);

// Key of the Items entry naming element code `code`, or an empty view when
// the element has no name of its own.
std::string_view ElementItemsKey(uint8_t code);

}  // namespace gravlin

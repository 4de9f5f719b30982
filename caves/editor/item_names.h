// The language keys of section Items, by their place in that section: 0..50
// follow ElementChoices, 51..54 are the four slime choices.
#pragma once

#include <string_view>

namespace gravlin {

inline constexpr int ItemsTextCount = 55;

// Key of Items entry i (0..54); an empty view for any other i.
std::string_view ItemsKey(int i);

}  // namespace gravlin

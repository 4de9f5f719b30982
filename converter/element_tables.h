// The three tables that turn C64 element codes into game element codes.
#pragma once

#include <array>
#include <cstdint>

namespace gravlin {

// First game: index = the 6-bit code.
extern const std::array<uint8_t, 64> FirstGameElements;
// Second game: index = the whole byte; unlisted codes are InBox.
extern const std::array<uint8_t, 256> SecondGameElements;
// Construction kit: index = a 4-bit cell code.
extern const std::array<uint8_t, 16> KitNybbleElements;

}  // namespace gravlin

// The named colours a pack may store as identifiers. Colours are in the
// stored form 0x00BBGGRR; the system colours are 0xFF000000 + their number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gravlin {

// The name of a colour value, if it has one (case as stored, "clFuchsia").
std::optional<std::string_view> ColorName(int32_t color);
// The value of a colour name; the comparison ignores case.
std::optional<int32_t> ColorFromName(std::string_view name);

// Stored colour (0x00BBGGRR) to the pixel form of Picture (0x00RRGGBB) and
// back. A colour that is not a plain RGB value (the system colours, clNone,
// clDefault) has no pixel form and gives kNoPixelColor, which no pixel equals.
inline constexpr uint32_t kNoPixelColor = 0xFFFFFFFFu;
uint32_t StoredColorToPixel(int32_t color);
int32_t PixelColorToStored(uint32_t pixel);

}  // namespace gravlin

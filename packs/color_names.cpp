/*
 * Translates stored colours, which have red in the lowest byte, to and from names and pixels,
 * which have blue there. Both name lookups walk the same table, one by value and one by name. A
 * stored value with a nonzero top byte is no plain colour: it can have a name but gives no pixel.
 */
#include "packs/color_names.h"

#include <array>

#include "base/ignore_case.h"

namespace gravlin {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t value;
};

// Added to an index, this makes values that are negative as int32_t: clWindow is -16777211.
constexpr uint32_t kSys = 0xFF000000u;

// The size must match the list: a larger one would add entries with an empty name and the value 0.
// The values are all different, so each finds one name.
constexpr std::array<NamedColor, 52> kColors = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", kSys + 0},
    {"clBackground", kSys + 1},
    {"clActiveCaption", kSys + 2},
    {"clInactiveCaption", kSys + 3},
    {"clMenu", kSys + 4},
    {"clWindow", kSys + 5},
    {"clWindowFrame", kSys + 6},
    {"clMenuText", kSys + 7},
    {"clWindowText", kSys + 8},
    {"clCaptionText", kSys + 9},
    {"clActiveBorder", kSys + 10},
    {"clInactiveBorder", kSys + 11},
    {"clAppWorkSpace", kSys + 12},
    {"clHighlight", kSys + 13},
    {"clHighlightText", kSys + 14},
    {"clBtnFace", kSys + 15},
    {"clBtnShadow", kSys + 16},
    {"clGrayText", kSys + 17},
    {"clBtnText", kSys + 18},
    {"clInactiveCaptionText", kSys + 19},
    {"clBtnHighlight", kSys + 20},
    {"cl3DDkShadow", kSys + 21},
    {"cl3DLight", kSys + 22},
    {"clInfoText", kSys + 23},
    {"clInfoBk", kSys + 24},
    {"clHotLight", kSys + 26},
    {"clGradientActiveCaption", kSys + 27},
    {"clGradientInactiveCaption", kSys + 28},
    {"clMenuHighlight", kSys + 29},
    {"clMenuBar", kSys + 30},
}};

}  // namespace

// The view points at a string literal, so it stays valid. A colour outside the table has no name.
std::optional<std::string_view> ColorName(int32_t color) {
  for (const NamedColor& c : kColors) {
    if (c.value == static_cast<uint32_t>(color)) return c.name;
  }
  return std::nullopt;
}

// The whole name has to match, prefix included; numbers are not parsed.
std::optional<int32_t> ColorFromName(std::string_view name) {
  for (const NamedColor& c : kColors) {
    if (SameIgnoringCase(c.name, name)) return static_cast<int32_t>(c.value);
  }
  return std::nullopt;
}

// Swaps the outer bytes: clMaroon, 0x000080, becomes 0x800000. System colours are not looked up.
uint32_t StoredColorToPixel(int32_t color) {
  const uint32_t v = static_cast<uint32_t>(color);
  if (v & 0xFF000000u) return kNoPixelColor;
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// The same swap undoes itself, so 0x0080FF comes back from 0xFF8000.
int32_t PixelColorToStored(uint32_t pixel) {
  if (pixel & 0xFF000000u) return 0x1FFFFFFF;  // clNone: nothing is keyed
  return static_cast<int32_t>(((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF));
}

}  // namespace gravlin

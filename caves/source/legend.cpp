/*
 * Translates cave cell codes to and from map characters, and transform bytes to and from element
 * names, by scanning two constant tables from the front. CellText falls back to a hex escape for a
 * code without a character, so every byte has a text. The tables are numbered differently: one is
 * keyed by cell code, the other by position, so a cell code must not be passed where a choice
 * index is expected. Failed lookups come back as empty optionals.
 */
#include "caves/source/legend.h"

#include <array>
#include <cstdio>

#include "engine/cave_set.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

// Characters and codes must each stay unique, as both lookups stop at the first match and a
// duplicate would break the round trip. Case counts: 'd' is DiamondStationary, 'D' DiamondFalling.
// '{' must stay free, since it opens a hex escape.
constexpr LegendEntry kLegend[] = {
    {' ', Space, "Space"},
    {'.', Dirt, "Dirt"},
    {'#', Wall, "Wall"},
    {'M', MagicWall, "MagicWall"},
    {'X', ExitClosed, "ExitClosed"},
    {'E', ExitOpen, "ExitOpen"},
    {'W', SteelWall, "SteelWall"},
    {'-', HorizExpWall, "HorizExpWall"},
    {'<', FireflyLeft, "FireflyLeft"},
    {'^', FireflyUp, "FireflyUp"},
    {'>', FireflyRight, "FireflyRight"},
    {'v', FireflyDown, "FireflyDown"},
    {'u', ButterflyDown, "ButterflyDown"},
    {'(', ButterflyLeft, "ButterflyLeft"},
    {'n', ButterflyUp, "ButterflyUp"},
    {')', ButterflyRight, "ButterflyRight"},
    {'@', Delvin, "Delvin"},
    {'o', BoulderStationary, "BoulderStationary"},
    {'O', BoulderFalling, "BoulderFalling"},
    {'d', DiamondStationary, "DiamondStationary"},
    {'D', DiamondFalling, "DiamondFalling"},
    {'a', Amoeba, "Amoeba"},
    {'s', Slime, "Slime"},
    {'c', Clock, "Clock"},
    {'P', InBox, "InBox"},
    {'|', VertExpWall, "VertExpWall"},
    {'Y', Dummy, "Dummy"},
    {'+', BothDirExpWall, "BothDirExpWall"},
    {'=', WallFalling, "WallFalling"},
    {'~', WallFallingFalling, "WallFallingFalling"},
    {'%', Acid, "Acid"},
    {'*', BombSolid, "BombSolid"},
    {'!', BombFalling, "BombFalling"},
    {'&', BombGlued, "BombGlued"},
    {'Q', BoulderGlued, "BoulderGlued"},
    {'$', DiamondGlued, "DiamondGlued"},
    {'1', AltFireflyLeft, "AltFireflyLeft"},
    {'2', AltFireflyUp, "AltFireflyUp"},
    {'3', AltFireflyRight, "AltFireflyRight"},
    {'4', AltFireflyDown, "AltFireflyDown"},
    {'8', AltButterflyDown, "AltButterflyDown"},
    {'5', AltButterflyLeft, "AltButterflyLeft"},
    {'6', AltButterflyUp, "AltButterflyUp"},
    {'7', AltButterflyRight, "AltButterflyRight"},
    {'B', DelvinWithBomb, "DelvinWithBomb"},
    {'b', Bomb, "Bomb"},
};

// The position of a name is the byte stored for it: SteelWall is 0, Space 2 and DiamondStationary
// 6, so reordering would change what stored settings mean. Leaving a name out would put a null
// pointer at the end of the array, which both lookups below would read as text.
constexpr const char* kChoiceNames[ElementChoiceCount] = {
    "SteelWall",      "Dirt",          "Space",          "BoulderStationary", "BoulderFalling",
    "BoulderGlued",   "DiamondStationary", "DiamondFalling", "DiamondGlued",   "DiamondBirth",
    "Delvin",         "DelvinBirth",   "DelvinWithBomb", "ExitClosed",        "ExitOpen",
    "FireflyLeft",    "FireflyUp",     "FireflyRight",   "FireflyDown",       "ButterflyLeft",
    "ButterflyUp",    "ButterflyRight", "ButterflyDown", "Wall",              "MagicWall",
    "HorizExpWall",   "VertExpWall",   "BothDirExpWall", "WallFalling",       "WallFallingFalling",
    "Amoeba",         "Slime",         "Acid",           "Dummy",             "Clock",
    "Bomb",           "BombIgnited",   "BombSolid",      "BombFalling",       "BombGlued",
    "AltFireflyLeft", "AltFireflyUp",  "AltFireflyRight", "AltFireflyDown",   "AltButterflyLeft",
    "AltButterflyUp", "AltButterflyRight", "AltButterflyDown", "Explosion",   "BombExpl",
    "SolidBombExpl",  "NoBehaviour",
};

// Written by hand beside kLegend, so a new or changed character has to be entered in both. Each
// line starts with ';', which Tokenize takes as a comment.
constexpr std::string_view kLegendText =
    "; Map legend (one character per cell; any other code as {hh}):\n"
    ";   ' ' Space      . Dirt        # Wall        W SteelWall   M MagicWall\n"
    ";   P InBox        X ExitClosed  E ExitOpen    @ Delvin      B DelvinWithBomb\n"
    ";   o Boulder      O BoulderFalling   Q BoulderGlued\n"
    ";   d Diamond      D DiamondFalling   $ DiamondGlued\n"
    ";   firefly        < left  ^ up  > right  v down\n"
    ";   butterfly      ( left  n up  ) right  u down\n"
    ";   alt. firefly   1 left  2 up  3 right  4 down\n"
    ";   alt. butterfly 5 left  6 up  7 right  8 down\n"
    ";   a Amoeba       s Slime       % Acid        c Clock       Y Dummy\n"
    ";   - HorizExpWall | VertExpWall + BothDirExpWall\n"
    ";   = WallFalling  ~ WallFallingFalling\n"
    ";   b Bomb         * BombSolid   ! BombFalling  & BombGlued\n";

}  // namespace

std::string_view LegendText() { return kLegendText; }
const LegendEntry* LegendBegin() { return std::begin(kLegend); }
const LegendEntry* LegendEnd() { return std::end(kLegend); }

std::optional<char> CharOfCode(uint8_t code) {
  for (const auto& e : kLegend)
    if (e.code == code) return e.ch;
  return std::nullopt;
}

std::optional<uint8_t> CodeOfChar(char ch) {
  for (const auto& e : kLegend)
    if (e.ch == ch) return e.code;
  return std::nullopt;
}

std::string HexEscape(uint8_t code) {
  // "{8f}" needs five bytes with its terminator, so the buffer has room. The %02x pads small
  // codes: 5 becomes "{05}", which keeps each escape four characters wide.
  char buf[8];
  std::snprintf(buf, sizeof buf, "{%02x}", code);
  return buf;
}

std::string CellText(uint8_t code) {
  if (auto c = CharOfCode(code)) return std::string(1, *c);
  return HexEscape(code);
}

std::optional<std::string> ChoiceName(uint8_t index) {
  // Bounds the index before it reaches the array, since a stored byte can be as high as 255.
  if (index >= ElementChoiceCount) return std::nullopt;
  return std::string(kChoiceNames[index]);
}

std::optional<uint8_t> ChoiceIndex(std::string_view name) {
  // The match is exact, case included: "Space" gives 2, "space" gives nothing.
  for (int i = 0; i < ElementChoiceCount; ++i)
    if (name == kChoiceNames[i]) return static_cast<uint8_t>(i);
  return std::nullopt;
}

}  // namespace gravlin

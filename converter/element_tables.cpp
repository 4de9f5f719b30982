/*
 * Maps the element codes of three C64 formats to the game's own codes by plain array lookup. Two
 * tables are written out in index order, while the second game's is assembled by code, as its
 * listed codes are scattered over the byte range. Indexing with [] checks no bounds, so a code
 * must be masked or tested first where its type can exceed the table.
 */
#include "converter/element_tables.h"

#include <cstddef>
#include <initializer_list>

#include "engine/elements.h"

namespace gravlin {

// Position is meaning here: inserting or dropping an entry shifts the codes after it. Several
// codes share an element; 0x10 and 0x11 both give BoulderStationary.
const std::array<uint8_t, 64> FirstGameElements = {
    // 0x00
    Space, Dirt, Wall, MagicWall, ExitClosed, ExitOpen, InBox, SteelWall,
    // 0x08
    FireflyLeft, FireflyUp, FireflyRight, FireflyDown, FireflyLeft, FireflyUp, FireflyRight, FireflyDown,
    // 0x10
    BoulderStationary, BoulderStationary, BoulderFalling, BoulderFalling,
    DiamondStationary, DiamondStationary, DiamondFalling, DiamondFalling,
    // 0x18
    InBox, InBox, InBox, InBox, InBox, InBox, InBox, DiamondStationary,
    // 0x20
    DiamondStationary, DiamondStationary, DiamondStationary, DiamondStationary,
    DiamondStationary, InBox, InBox, InBox,
    // 0x28
    InBox, InBox, HorizExpWall, HorizExpWall, VertExpWall, VertExpWall, HorizExpWall, HorizExpWall,
    // 0x30
    ButterflyDown, ButterflyLeft, ButterflyUp, ButterflyRight, ButterflyDown, ButterflyLeft, ButterflyUp,
    ButterflyRight,
    // 0x38
    InBox, InBox, Amoeba, Amoeba, Dummy, ExitClosed, ExitClosed, Slime,
};

namespace {

// The fill comes first and gives every entry a value; put and range then overwrite the listed
// codes. Code 0x05 is ExitClosed here but ExitOpen in the first game's table, so one table cannot
// serve both.
std::array<uint8_t, 256> BuildSecondGameElements() {
  std::array<uint8_t, 256> t;
  t.fill(InBox);
  auto put = [&t](uint8_t element, std::initializer_list<int> codes) {
    for (int c : codes) t[static_cast<size_t>(c)] = element;
  };
  auto range = [&t](uint8_t element, int first, int last) {
    for (int c = first; c <= last; ++c) t[static_cast<size_t>(c)] = element;
  };
  put(Space, {0x00, 0x75, 0x93, 0xB1, 0xCF, 0xED});
  put(Dirt, {0x01, 0x29, 0xB8});
  put(Wall, {0x02});
  range(Wall, 0xBE, 0xC1);
  put(MagicWall, {0x03});
  range(ExitClosed, 0x04, 0x06);
  put(SteelWall, {0x07, 0x38});
  range(SteelWall, 0xC2, 0xC8);
  put(FireflyLeft, {0x08, 0x0C});
  put(FireflyUp, {0x09, 0x0D});
  put(FireflyRight, {0x0A, 0x0E});
  put(FireflyDown, {0x0B, 0x0F});
  put(BoulderStationary, {0x10, 0x11, 0xC9});
  put(BoulderFalling, {0x12, 0x13, 0xCB});
  put(DiamondStationary, {0x14, 0x15, 0xCA});
  range(DiamondStationary, 0x1F, 0x24);
  put(DiamondFalling, {0x16, 0x17, 0xCC});
  put(HorizExpWall, {0x2A, 0x2B, 0x2E, 0x2F});
  put(VertExpWall, {0x2C, 0x2D});
  put(ButterflyDown, {0x30, 0x34});
  put(ButterflyLeft, {0x31, 0x35});
  put(ButterflyUp, {0x32, 0x36});
  put(ButterflyRight, {0x33, 0x37});
  put(Slime, {0x39, 0x3E});
  put(Amoeba, {0x3A, 0x3B, 0x57, 0x58});
  put(Dummy, {0x4C, 0x56});
  return t;
}

}  // namespace

// Filled by a function call that may run at program start, so static initialisers in other source
// files must not rely on it.
const std::array<uint8_t, 256> SecondGameElements = BuildSecondGameElements();

// Codes 12 and 13 both give ExitClosed, so the mapping cannot be reversed.
const std::array<uint8_t, 16> KitNybbleElements = {
    BoulderStationary, DiamondStationary, MagicWall, Wall, SteelWall, HorizExpWall, Dummy, Dirt,
    FireflyLeft, ButterflyDown, Amoeba, Slime, ExitClosed, ExitClosed, InBox, Space,
};

}  // namespace gravlin

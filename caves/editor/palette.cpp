#include "caves/editor/palette.h"

#include "engine/elements.h"

namespace gravlin {

namespace {

constexpr std::array<uint8_t, PaletteSlots> kElements = {
    SteelWall, Dirt,         Space,          BoulderStationary, DiamondStationary, InBox,
    ExitClosed, FireflyLeft, ButterflyDown,  Wall,              MagicWall,         HorizExpWall,
    VertExpWall, BothDirExpWall, WallFalling, Amoeba,           Slime,             Acid,
    Dummy,      Clock,       Bomb,           BombSolid,         AltButterflyDown,  AltFireflyLeft};

// The alternative butterfly is drawn with the firefly's design and the
// alternative firefly with the butterfly's, so they step those choices.
constexpr std::array<int8_t, PaletteSlots> kChoice = {
    SteelSet, DirtSet, -1,      BoulderSet, DiamondSet, -1, ExitSet, FireflySet, ButterflySet, WallSet, MagicWallSet, WallSet,
    WallSet,  WallSet, WallSet, -1,         -1,         -1, -1,      -1,         -1,           -1,      FireflySet,   ButterflySet};

}  // namespace

uint8_t PaletteElement(int slot) {
  return slot >= 0 && slot < PaletteSlots ? kElements[static_cast<size_t>(slot)] : uint8_t{Space};
}

int PaletteSlotOf(uint8_t code) {
  for (int i = 0; i < PaletteSlots; ++i)
    if (kElements[static_cast<size_t>(i)] == code) return i;
  return -1;
}

int GraphicsChoiceOfSlot(int slot) {
  return slot >= 0 && slot < PaletteSlots ? kChoice[static_cast<size_t>(slot)] : -1;
}

}  // namespace gravlin

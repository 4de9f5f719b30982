#include "caves/editor/palette.h"

#include "engine/elements.h"

namespace gravlin {

// The alternative butterfly is drawn with the firefly's design and the
// alternative firefly with the butterfly's, so they step those choices.
const std::array<PaletteEntry, PaletteSlots> PaletteTable = {{
    {SteelWall, SteelSet, true},
    {Dirt, DirtSet, true},
    {Space, -1, true},
    {BoulderStationary, BoulderSet, true},
    {DiamondStationary, DiamondSet, true},
    {InBox, -1, true},
    {ExitClosed, ExitSet, true},
    {FireflyLeft, FireflySet, false},
    {ButterflyDown, ButterflySet, false},
    {Wall, WallSet, true},
    {MagicWall, MagicWallSet, true},
    {HorizExpWall, WallSet, true},
    {VertExpWall, WallSet, true},
    {BothDirExpWall, WallSet, true},
    {WallFalling, WallSet, true},
    {Amoeba, -1, true},
    {Slime, -1, true},
    {Acid, -1, true},
    {Dummy, -1, true},
    {Clock, -1, true},
    {Bomb, -1, true},
    {BombSolid, -1, true},
    {AltButterflyDown, FireflySet, false},
    {AltFireflyLeft, ButterflySet, false},
}};

uint8_t PaletteElement(int slot) {
  return slot >= 0 && slot < PaletteSlots ? PaletteTable[static_cast<size_t>(slot)].element : uint8_t{Space};
}

int PaletteSlotOf(uint8_t code) {
  for (int i = 0; i < PaletteSlots; ++i)
    if (PaletteTable[static_cast<size_t>(i)].element == code) return i;
  return -1;
}

int GraphicsChoiceOfSlot(int slot) {
  return slot >= 0 && slot < PaletteSlots ? PaletteTable[static_cast<size_t>(slot)].graphicsChoice : -1;
}

}  // namespace gravlin

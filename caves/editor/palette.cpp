/*
 * Holds the palette's slot table and answers lookups in it by slot number or by element code. The
 * lookups by slot check the range first, so a selection of -1 gives Space or no graphics choice
 * instead of reading outside the table. The five wall slots other than steel and magic wall share
 * WallSet, so stepping the choice on one of them changes it for all five.
 */
#include "caves/editor/palette.h"

#include "engine/elements.h"

namespace gravlin {

using enum SlotLook;

// The alternative butterfly is drawn with the firefly's design and the
// alternative firefly with the butterfly's, so they step those choices.
const std::array<PaletteEntry, PaletteSlots> PaletteTable = {{
    {SteelWall, SteelSet, Cell},
    {Dirt, DirtSet, Cell},
    {Space, -1, Cell},
    {BoulderStationary, BoulderSet, Cell},
    {DiamondStationary, DiamondSet, Cell},
    {InBox, -1, DoorWithDelvin},
    {ExitClosed, ExitSet, Cell},
    {FireflyLeft, FireflySet, WithoutFacing},
    {ButterflyDown, ButterflySet, WithoutFacing},
    {Wall, WallSet, Cell},
    {MagicWall, MagicWallSet, Cell},
    {HorizExpWall, WallSet, Cell},
    {VertExpWall, WallSet, Cell},
    {BothDirExpWall, WallSet, Cell},
    {WallFalling, WallSet, Cell},
    {Amoeba, -1, Cell},
    {Slime, -1, Cell},
    {Acid, -1, Cell},
    {Dummy, -1, Cell},
    {Clock, -1, Cell},
    {Bomb, -1, Cell},
    {BombSolid, -1, Cell},
    {AltButterflyDown, FireflySet, WithoutFacing},
    {AltFireflyLeft, ButterflySet, WithoutFacing},
}};

uint8_t PaletteElement(int slot) {
  return slot >= 0 && slot < PaletteSlots ? PaletteTable[static_cast<size_t>(slot)].element : uint8_t{Space};
}

int PaletteSlotOf(uint8_t code) {
  // Codes are compared exactly: FireflyUp or BoulderFalling gives -1, because the table lists only
  // FireflyLeft and BoulderStationary.
  for (int i = 0; i < PaletteSlots; ++i)
    if (PaletteTable[static_cast<size_t>(i)].element == code) return i;
  return -1;
}

int GraphicsChoiceOfSlot(int slot) {
  return slot >= 0 && slot < PaletteSlots ? PaletteTable[static_cast<size_t>(slot)].graphicsChoice : -1;
}

}  // namespace gravlin

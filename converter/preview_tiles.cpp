/*
 * Turns an element code and a cave number into the number of a tile picture. Related codes share
 * one picture, so the preview shows neither the direction of a firefly or butterfly nor whether a
 * boulder or diamond is falling.
 */
#include "converter/preview_tiles.h"

#include "engine/cave_set.h"
#include "engine/elements.h"

namespace gravlin {

int TilePictureFor(uint8_t element, int cave) {
  switch (element) {
    case Space: return 7;
    case Dirt: {
      if (IsIntermissionCave(cave)) return 20;
      static constexpr int kDirtByCave[8] = {2, 17, 18, 19, 21, 22, 23, 24};
      // The eight dirt pictures repeat through the ordinary caves: cave 9 takes index 1, picture
      // 17, just as cave 1 does.
      return kDirtByCave[cave % 8];
    }
    case Wall: return 6;
    case MagicWall: return 16;
    case ExitClosed: return 15;
    case SteelWall: return 1;
    case HorizExpWall:
    case VertExpWall: return 14;
    case FireflyLeft:
    case FireflyUp:
    case FireflyRight:
    case FireflyDown: return 10;
    case ButterflyDown:
    case ButterflyLeft:
    case ButterflyUp:
    case ButterflyRight: return 9;
    case BoulderStationary:
    case BoulderFalling: return 5;
    case DiamondStationary:
    case DiamondFalling: return 4;
    case Amoeba: return 8;
    case Slime: return 12;
    case InBox: return 3;
    case Dummy: return 13;
    default: return 11;
  }
}

}  // namespace gravlin

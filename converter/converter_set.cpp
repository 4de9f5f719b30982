/*
 * Builds the empty cave set, converts raw C64 parameter bytes to the values the game stores, and
 * makes cave labels. Clearing writes the parameter row directly from the defaults, while decoded
 * values pass through StoreParameter, which applies the rule for each kind.
 */
#include "converter/converter_set.h"

#include "engine/elements.h"

namespace gravlin {

void ClearCaveSet(CaveSet& caves) {
  caves.fill(0);
  for (int cave = 0; cave < CaveCount; ++cave) {
    // The last inner column, counted from 0: an intermission 20 wide gives 18, leaving column 19
    // as frame. Cells beyond the frame become steel wall too.
    const int innerRight = CaveWidth(cave) - 2;
    const int innerBottom = CaveHeight(cave) - 2;
    for (int level = 0; level < LevelCount; ++level) {
      for (int p = 0; p < ConverterParamCount; ++p)
        caves[CellIndex(p, cave, level, 22)] = DefaultRow22[static_cast<size_t>(p)];
      for (int x = 0; x < FullCaveWidth; ++x)
        for (int y = 0; y < FullCaveHeight; ++y) {
          const bool inner = x >= 1 && x <= innerRight && y >= 1 && y <= innerBottom;
          caves[CellIndex(x, cave, level, y)] = inner ? Dirt : SteelWall;
        }
    }
  }
}

// Class 3 gives 8 and class 7 gives 128, the largest power of two a byte holds; from class 8 on
// the result is 200.
uint8_t SlimeClassValue(uint8_t slimeClass) {
  return slimeClass < 8 ? static_cast<uint8_t>(1u << slimeClass) : 200;
}

void StoreParameter(CaveSet& caves, int cave, int level, Row22 parameter, uint8_t value) {
  switch (parameter) {
    case PCaveTime:
    case PMagicTime:
    case PAmoebaTime:
      if (value == 0) value = 255;
      break;
    case PDiamonds:
    case PAmoebaMax:
      if (value == 0) value = 1;
      break;
    case PValue:
    case PBonus:
      break;
    case PSlime:
      value = SlimeClassValue(value);
      break;
    default:
      // Leaves before the write below, so an unlisted parameter keeps its old value.
      return;
  }
  Param(caves, cave, level, parameter) = value;
}

char CaveLetter(int cave) { return static_cast<char>('A' + cave); }

std::string CaveLabel(int cave, int level) { return CaveLabel(cave, level, Language()); }

std::string CaveLabel(int cave, int level, const Language& language) {
  return FillIn(language.Text("Import", "CaveLevel"), {std::string(1, CaveLetter(cave)), std::to_string(level + 1)});
}

}  // namespace gravlin

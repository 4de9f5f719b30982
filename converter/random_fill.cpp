/*
 * Fills a cave from a repeatable byte sequence and frames it in steel. RandomFill advances one
 * CaveRandom through the grid row by row and compares its s1 with the four probabilities. The same
 * seed and tables give the same cave only while the number and order of steps stay unchanged.
 */
#include "converter/random_fill.h"

#include "engine/elements.h"

namespace gravlin {

// Chained byte additions, each passing its carry to the next: the state (0, 255) becomes (127,
// 147).
void CaveRandom::Step() {
  const unsigned t1 = (s1 % 2u) * 128u;
  const unsigned t2 = s2 / 2u;
  unsigned r = s2 + (s2 % 2u) * 128u;
  unsigned c = r > 255 ? 1 : 0;
  r %= 256;
  r = r + c + 19;
  c = r > 255 ? 1 : 0;
  s2 = static_cast<uint8_t>(r % 256);
  r = s1 + c + t1;
  c = r > 255 ? 1 : 0;
  r %= 256;
  r = r + c + t2;
  s1 = static_cast<uint8_t>(r % 256);
}

void RandomFill(CaveSet& caves, int cave, int level, uint8_t seed, const std::array<uint8_t, 4>& objects,
                const std::array<uint8_t, 4>& probabilities) {
  CaveRandom rng(seed);
  for (int y = 1; y <= 21; ++y)
    for (int x = 0; x < 40; ++x) {
      // Cells the frame will cover take a step too; skipping them would shift all later cells.
      rng.Step();
      uint8_t cell = Dirt;
      for (size_t k = 0; k < 4; ++k)
        if (rng.s1 < probabilities[k]) cell = objects[k];
      caves[CellIndex(x, cave, level, y)] = cell;
    }
  for (int x = 0; x < 40; ++x) {
    caves[CellIndex(x, cave, level, 0)] = SteelWall;
    caves[CellIndex(x, cave, level, 21)] = SteelWall;
  }
  for (int y = 0; y < 22; ++y) {
    caves[CellIndex(0, cave, level, y)] = SteelWall;
    caves[CellIndex(39, cave, level, y)] = SteelWall;
  }
}

}  // namespace gravlin

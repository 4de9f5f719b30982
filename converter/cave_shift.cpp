/*
 * Moves a cave by repeated one-cell shifts that wrap round, so no cell is lost. MoveCellToCorner
 * combines the right and down shifts for the levels of the current cave.
 */
#include "converter/cave_shift.h"

namespace gravlin {

void MoveCaveDown(CaveSet& caves, int cave, int level) {
  for (int x = 0; x < 40; ++x) {
    const uint8_t bottom = caves[CellIndex(x, cave, level, 21)];
    // Runs from the bottom up so that each row is copied before it is overwritten.
    for (int y = 21; y > 0; --y) caves[CellIndex(x, cave, level, y)] = caves[CellIndex(x, cave, level, y - 1)];
    caves[CellIndex(x, cave, level, 0)] = bottom;
  }
}

void MoveCaveRight(CaveSet& caves, int cave, int level) {
  for (int y = 0; y < 22; ++y) {
    const uint8_t last = caves[CellIndex(39, cave, level, y)];
    for (int x = 39; x > 0; --x) caves[CellIndex(x, cave, level, y)] = caves[CellIndex(x - 1, cave, level, y)];
    caves[CellIndex(0, cave, level, y)] = last;
  }
}

void MoveCellToCorner(ConverterSet& conv, int cx, int cy) {
  if (cx < 0 || cx > 39 || cy < 0 || cy > 21) return;
  for (int pass = 0; pass < LevelCount; ++pass) {
    // Moving right by 40 - cx wraps column cx to 0: from 38, two shifts do it, and from 0 a full
    // turn of 40 changes nothing.
    for (int i = 0; i < 40 - cx; ++i) MoveCaveRight(conv.caves, conv.currentCave, conv.currentLevel);
    for (int i = 0; i < 22 - cy; ++i) MoveCaveDown(conv.caves, conv.currentCave, conv.currentLevel);
    conv.currentLevel = static_cast<uint8_t>((conv.currentLevel + 1) % LevelCount);
  }
}

}  // namespace gravlin

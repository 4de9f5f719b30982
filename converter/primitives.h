// The C64 engines' six drawing primitives. Arguments are bytes; a primitive
// stops at its first cell outside the 40 x 22 grid or end coordinate outside
// 0..255, reports the cave label with its out-of-range message and keeps the
// cells it set before. Each returns false when it met such an error.
#pragma once

#include <cstdint>

#include "converter/converter_set.h"

namespace gravlin {

// Where a primitive draws and whom it tells about errors.
struct DrawTarget {
  CaveSet& caves;
  int cave;
  int level;
  const MessageSink& say;
};

bool DrawPoint(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y);
// Directions: 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left,
// 6 left, 7 up-left; above 7 draws nothing.
bool DrawLine(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t length, uint8_t direction);
bool DrawBox(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t width, uint8_t height);
bool DrawFilledBox(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t width, uint8_t height,
                   uint8_t fill);
bool DrawRaster(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t columns, uint8_t rows,
                uint8_t columnStep, uint8_t rowStep);
// Puts the put element at offset cells (in reading order) after every cell
// holding the search element; targets below row 21 are skipped.
void AddRelative(const DrawTarget& t, uint8_t search, uint8_t put, uint8_t offset);

}  // namespace gravlin

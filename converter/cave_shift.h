// Cyclic shifts of one cave's cells, used to bring a C64 intermission's area
// into the top-left 20 x 12 cells that the game plays.
#pragma once

#include "converter/converter_set.h"

namespace gravlin {

// Row y takes row y-1, row 0 takes row 21; the parameter rows stay.
void MoveCaveDown(CaveSet& caves, int cave, int level);
// Column x takes column x-1, column 0 takes column 39 (rows 0..21).
void MoveCaveRight(CaveSet& caves, int cave, int level);
// Brings cell (cx, cy) to (0, 0) in all five levels of the current cave; the
// current level is the same afterwards. Cells outside the grid do nothing.
void MoveCellToCorner(ConverterSet& conv, int cx, int cy);

}  // namespace gravlin

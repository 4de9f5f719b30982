/*
 * Draws the six primitives cell by cell into one cave and level. The first five each make a Pen
 * with their command's tag, send cells through Set and end coordinates through EndInRange, and
 * return at the first false, so one call gives at most one message. AddRelative uses no Pen: it
 * scans the grid, writes to it directly and has no failure to report. The order of checks and
 * cells matters, because it decides which cells are already drawn when a call fails.
 */
#include "converter/primitives.h"

namespace gravlin {

namespace {

// One primitive call: sets cells and turns the first failed test into its
// message. Rows 22 and 23 hold parameters and are never drawn on.
class Pen {
 public:
  Pen(const DrawTarget& t, const char* tag) : t_(t), tag_(tag) {}

  // Coordinates come in as int, so a column left of 0 arrives as -1 and is refused instead of
  // wrapping round to 255.
  bool Set(int x, int y, uint8_t element) {
    if (x < 0 || x > 39 || y < 0 || y > 21) return Fail();
    t_.caves[CellIndex(x, t_.cave, t_.level, y)] = element;
    return true;
  }
  // An end coordinate the C64 engine would compute outside a byte.
  bool EndInRange(int v) { return (v >= 0 && v <= 255) || Fail(); }

 private:
  // The result is false in every case, so callers can return it directly. Without a sink in the
  // target the failure is silent.
  bool Fail() {
    if (t_.say) t_.say({ImportNote::kValueOutOfRange, t_.cave, t_.level, 0, 0, tag_});
    return false;
  }

  // Kept by reference: the target has to outlive the Pen, which holds here because a Pen lasts for
  // one primitive call.
  const DrawTarget& t_;
  const char* tag_;
};

// Both tables are indexed by direction, clockwise from up; rows grow downwards, hence -1 for up.
constexpr int kLineDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kLineDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

bool DrawPoint(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y) {
  return Pen(t, "SET").Set(x, y, element);
}

bool DrawLine(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t length, uint8_t direction) {
  if (direction > 7) return true;
  Pen pen(t, "LINE");
  const int n = length;
  int last;
  // Diagonals have only their end row tested here. Up from row 3 with length 5 ends at -1 and
  // draws nothing; down from row 20 with length 5 ends at 24, passes, and fails in Set at row 22
  // after two cells.
  switch (direction) {
    case 0: case 1: case 7: last = y - n + 1; break;
    case 3: case 4: case 5: last = y + n - 1; break;
    case 2: last = x + n - 1; break;
    default: last = x - n + 1; break;
  }
  if (!pen.EndInRange(last)) return false;
  for (int i = 0; i < n; ++i)
    if (!pen.Set(x + kLineDx[direction] * i, y + kLineDy[direction] * i, element)) return false;
  return true;
}

bool DrawBox(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t width, uint8_t height) {
  Pen pen(t, "BOX");
  const int right = x + width - 1, bottom = y + height - 1;
  if (!pen.EndInRange(right)) return false;
  for (int i = 0; i < width; ++i)
    if (!pen.Set(x + i, y, element)) return false;
  if (!pen.EndInRange(right)) return false;
  for (int i = 0; i < width; ++i)
    if (!pen.Set(x + i, bottom, element)) return false;
  if (!pen.EndInRange(bottom)) return false;
  for (int j = 0; j < height; ++j)
    if (!pen.Set(x, y + j, element)) return false;
  if (!pen.EndInRange(bottom)) return false;
  for (int j = 0; j < height; ++j)
    if (!pen.Set(right, y + j, element)) return false;
  return true;
}

bool DrawFilledBox(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t width, uint8_t height,
                   uint8_t fill) {
  Pen pen(t, "FILLBOX");
  const int right = x + width - 1, bottom = y + height - 1;
  if (!pen.EndInRange(right)) return false;
  // The fill covers the whole rectangle, edges included, so it has to come before the border,
  // which would otherwise be painted over.
  for (int i = 0; i < width; ++i) {
    if (!pen.EndInRange(bottom)) return false;
    for (int j = 0; j < height; ++j)
      if (!pen.Set(x + i, y + j, fill)) return false;
  }
  if (!pen.EndInRange(right)) return false;
  for (int i = 0; i < width; ++i)
    if (!pen.Set(x + i, y, element) || !pen.Set(x + i, bottom, element)) return false;
  if (!pen.EndInRange(bottom)) return false;
  for (int j = 0; j < height; ++j)
    if (!pen.Set(x, y + j, element) || !pen.Set(right, y + j, element)) return false;
  return true;
}

bool DrawRaster(const DrawTarget& t, uint8_t element, uint8_t x, uint8_t y, uint8_t columns, uint8_t rows,
                uint8_t columnStep, uint8_t rowStep) {
  Pen pen(t, "RASTER");
  // The limits are plain numbers; only the next column and row must fit a byte.
  const int lastColumn = x + columns * columnStep - 1;
  const int lastRow = y + rows * rowStep - 1;
  int row = y;
  // The tests come after the drawing, so a count or step of 0 still draws one column or row. With
  // x = 2, three columns and step 4, lastColumn is 13: columns 2, 6 and 10 are drawn and 14 ends
  // the loop.
  do {
    int col = x;
    do {
      if (!pen.Set(col, row, element)) return false;
      col += columnStep;
      if (!pen.EndInRange(col)) return false;
    } while (col <= lastColumn);
    row += rowStep;
    if (!pen.EndInRange(row)) return false;
  } while (row <= lastRow);
  return true;
}

// The scan changes the grid it reads: a search cell overwritten by an earlier hit no longer
// counts, and when put equals search, each new cell is matched again further on.
void AddRelative(const DrawTarget& t, uint8_t search, uint8_t put, uint8_t offset) {
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      if (t.caves[CellIndex(x, t.cave, t.level, y)] != search) continue;
      // Positions run on across row ends: offset 3 from column 38 of row 4 gives 201, which is
      // column 1 of row 5.
      const int p = 40 * y + x + offset;
      if (p / 40 < 22) t.caves[CellIndex(p % 40, t.cave, t.level, p / 40)] = put;
    }
}

}  // namespace gravlin

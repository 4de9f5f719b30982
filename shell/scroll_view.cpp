#include "shell/scroll_view.h"

namespace gravlin {

namespace {

// One axis of the scroll. A cell is `cell` counter steps (8 or 10); a scroll
// towards the far edge starts at `farStart[O]` counting down, one towards
// the origin at `nearStart[O]` counting up through 255 to 0.
struct Axis {
  int lead;        // a Delvin position within the view beyond this starts a scroll forward
  int trail;       // one below this starts a scroll back
  int maxOrigin;   // 20 columns or 10 rows
  int runMax;      // counter values 1..runMax scroll forward
  int backMin;     // counter values backMin..255 scroll back
  int cell;        // counter steps per cell: 8 or 10
  int cellsFar;    // cells per forward scroll: 4 columns or 2 rows
  int cellsBack;   // cells per backward scroll
};

void StepAxis(const Axis& a, uint8_t& counter, int& origin, int& offset, int delvin) {
  const int X = counter;
  if (X == 0) {
    const int d = delvin - origin;
    if (d > a.lead && origin < a.maxOrigin) {
      const int cells = origin < a.maxOrigin - a.cellsFar + 1 ? a.cellsFar : a.maxOrigin - origin;
      counter = static_cast<uint8_t>(cells * a.cell - 1);
      offset = -4;
    } else if (d < a.trail && origin > 0) {
      const int cells = origin < a.cellsBack ? origin : a.cellsBack;
      counter = static_cast<uint8_t>(256 - cells * a.cell + 1);
      offset = -(a.cell * 4 - 4);
      --origin;
    }
  } else if (X <= a.runMax) {
    counter = static_cast<uint8_t>(X - 1);
    offset -= 4;
    if (counter % a.cell == 0) {
      ++origin;
      offset = 0;
    }
  } else if (X >= a.backMin) {
    counter = static_cast<uint8_t>(X + 1);
    offset += 4;
    // Each cell boundary but the last moves the origin; the last step
    // reaches 0 and leaves the offset at 0.
    const int left = 256 - counter;
    if (counter != 0 && left % a.cell == 0 && left < a.cellsBack * a.cell) {
      --origin;
      offset = -a.cell * 4;
    }
  }
}

}  // namespace

void ScrollView(Viewport& view, Zoom zoom, int delvinX, int delvinY) {
  const int cell = TileSize(zoom) / 4;  // the view moves 4 pixels a frame
  const Axis horizontal{13, 6, 20, 48, 208, cell, 4, 4};
  const Axis vertical{7, 4, 10, 24, 232, cell, 2, 2};
  StepAxis(horizontal, view.counterX, view.originX, view.offsetX, delvinX);
  StepAxis(vertical, view.counterY, view.originY, view.offsetY, delvinY);
}

void FollowDelvin(Viewport& view, Zoom zoom, const Game& g) {
  if (IsIntermissionCave(g.currentCave)) {
    view.originX = view.originY = 0;
  } else {
    ScrollView(view, zoom, g.delvinX, g.delvinY);
  }
}

}  // namespace gravlin

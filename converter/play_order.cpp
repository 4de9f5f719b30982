#include "converter/play_order.h"

namespace gravlin {

int PlayIndex(int cave) {
  if (cave >= 16) return (cave - 15) * 5;  // intermissions: 5, 10, 15, 20
  return cave + cave / 4 + 1;
}

int CaveAtPlayIndex(int playIndex) {
  if (playIndex % 5 == 0) return 15 + playIndex / 5;
  return playIndex - 1 - playIndex / 5;
}

int FirstGamePointerSlot(int playIndex) {
  // The sixteen cave pointers come first, the four intermission pointers after.
  const int cave = CaveAtPlayIndex(playIndex);
  return 0x5806 + 2 * cave;
}

int SecondGamePointerSlot(int cave) { return 0x89B0 + 2 * cave; }

}  // namespace gravlin

// The second game's engine: a pointer per cave straight to its data, a 26-byte
// header, then commands within the first 256 bytes (row before column).
#include <array>
#include <bit>

#include "converter/c64_import.h"
#include "converter/element_tables.h"
#include "converter/play_order.h"
#include "converter/primitives.h"
#include "converter/random_fill.h"

namespace gravlin {

namespace {

// Bytes after the command code, or -1 for a code outside the table.
int ArgumentCount(uint8_t code) {
  switch (code) {
    case 0: return 5;  // line
    case 1: return 5;  // box
    case 2: return 6;  // filled box
    case 3: return 3;  // point
    case 4: return 7;  // raster
    case 6: return 3;  // add
    case 7: return 1;  // slime
    default: return -1;
  }
}

uint8_t E(uint8_t code) { return SecondGameElements[code]; }

void DecodeCommands(ImportContext& ctx, int cave, int level, uint64_t d) {
  const DrawTarget t{ctx.conv.caves, cave, level, ctx.say};
  int offset = 26;
  for (;;) {
    const uint8_t code = ctx.file.At(d + static_cast<uint64_t>(offset));
    if (code == 255) return;
    const int n = ArgumentCount(code);
    if (n < 0) {
      if (level == 0) ctx.Say({ImportNote::kUnknownElement, cave, level, code, 0, {}});
      return;
    }
    const int last = offset + n;
    // The C64 engine counts the offset in one byte; past 255 it would read the
    // cave's header again as commands.
    if (last >= 256)
      throw ImportStopped({ImportNote::kPastCaveData, cave, level, static_cast<uint64_t>(offset), 0, {}});
    std::array<uint8_t, 7> a{};
    for (int i = 0; i < n; ++i) a[static_cast<size_t>(i)] = ctx.file.At(d + static_cast<uint64_t>(offset + 1 + i));
    switch (code) {
      case 0:  // element, y, x, direction code, length
        if (a[3] % 2 == 0 && a[3] <= 14) DrawLine(t, E(a[0]), a[2], a[1], a[4], static_cast<uint8_t>(a[3] / 2));
        break;
      case 1:  // element, y, x, height, width
        DrawBox(t, E(a[0]), a[2], a[1], a[4], a[3]);
        break;
      case 2:  // element, y, x, height, width, fill element
        DrawFilledBox(t, E(a[0]), a[2], a[1], a[4], a[3], E(a[5]));
        break;
      case 3:  // element, y, x
        DrawPoint(t, E(a[0]), a[2], a[1]);
        break;
      case 4:  // element, y, x, rows, columns, row step, column step
        DrawRaster(t, E(a[0]), a[2], a[1], a[4], a[3], a[6], a[5]);
        break;
      case 6:  // search element, put element, offset
        AddRelative(t, E(a[0]), E(a[1]), a[2]);
        break;
      case 7:  // slime bit mask: its class is the number of bits set
        StoreParameter(ctx.conv.caves, cave, level, PSlime, static_cast<uint8_t>(std::popcount(a[0])));
        break;
      default:
        break;
    }
    if (last >= 250) return;
    offset = last + 1;
  }
}

}  // namespace

void DecodeSecondGame(ImportContext& ctx) {
  ClearCaveSet(ctx.conv.caves);
  ctx.conv.currentCave = 0;
  ctx.conv.currentLevel = 0;
  CaveSet& s = ctx.conv.caves;
  for (int cave = 0; cave < CaveCount; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      const uint64_t d = ctx.file.Pointer(static_cast<uint64_t>(SecondGamePointerSlot(cave)));
      const uint8_t activeTime = ctx.file.At(d);
      StoreParameter(s, cave, level, PMagicTime, activeTime);
      StoreParameter(s, cave, level, PAmoebaTime, activeTime);
      StoreParameter(s, cave, level, PValue, ctx.file.At(d + 1));
      StoreParameter(s, cave, level, PBonus, ctx.file.At(d + 2));
      for (int k = 0; k < LevelCount; ++k) {
        StoreParameter(s, cave, k, PCaveTime, ctx.file.At(d + 3 + static_cast<uint64_t>(k)));
        StoreParameter(s, cave, k, PDiamonds, ctx.file.At(d + 8 + static_cast<uint64_t>(k)));
      }
      const uint8_t seed = ctx.file.At(d + 13 + static_cast<uint64_t>(level));
      std::array<uint8_t, 4> probability{}, object{};
      for (size_t k = 0; k < 4; ++k) {
        probability[k] = ctx.file.At(d + 18 + k);
        object[k] = E(ctx.file.At(d + 22 + k));
      }
      RandomFill(s, cave, level, seed, object, probability);
      DecodeCommands(ctx, cave, level, d);
    }
}

}  // namespace gravlin

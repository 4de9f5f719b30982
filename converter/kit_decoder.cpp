// The construction kit: 512-byte records of packed cells and parameters, as a
// whole set at $7000 or as a single-cave program file.
#include "converter/c64_import.h"
#include "converter/element_tables.h"
#include "converter/play_order.h"

namespace gravlin {

// Unpacks the record at offset r: 21 rows of 20 bytes from r + 20 on, so the cells end at r + 439
// and the parameters start at r + 442. Row 21 is not written and keeps what the set held before.
void DecodeKitCave(ImportContext& ctx, int cave, int level, uint64_t r) {
  CaveSet& s = ctx.conv.caves;
  for (int y = 0; y <= 20; ++y)
    for (int k = 0; k < 20; ++k) {
      const uint8_t b = ctx.file.At(r + 20 + static_cast<uint64_t>(20 * y + k));
      // The high nybble is the left cell of the pair: k = 3 fills column 6 from it and column 7
      // from the low nybble.
      s[CellIndex(2 * k, cave, level, y)] = KitNybbleElements[b >> 4];
      s[CellIndex(2 * k + 1, cave, level, y)] = KitNybbleElements[b & 15];
    }
  StoreParameter(s, cave, level, PCaveTime, ctx.file.At(r + 442));
  StoreParameter(s, cave, level, PDiamonds, ctx.file.At(r + 444));
  StoreParameter(s, cave, level, PValue, ctx.file.At(r + 446));
  StoreParameter(s, cave, level, PBonus, ctx.file.At(r + 448));
  StoreParameter(s, cave, level, PSlime, ctx.file.At(r + 450));
  StoreParameter(s, cave, level, PAmoebaTime, ctx.file.At(r + 452));
  StoreParameter(s, cave, level, PMagicTime, ctx.file.At(r + 454));
  StoreParameter(s, cave, level, PAmoebaMax, ctx.file.At(r + 495));
}

void DecodeKitSet(ImportContext& ctx, int base) {
  ClearCaveSet(ctx.conv.caves);
  ctx.conv.currentCave = 0;
  ctx.conv.currentLevel = 0;
  const auto b = static_cast<uint64_t>(base);
  auto isContinuation = [](uint8_t v) { return v == 25 || v == 14; };
  const bool variantA = isContinuation(ctx.file.At(b + KitVariantOffset));
  for (int i = 1; i <= KitMaxRecords; ++i) {
    const uint64_t record = b + KitSetOffset + static_cast<uint64_t>(KitRecordSize * (i - 1));
    // Records follow the play order, 20 to a level: record 5 is cave 16, the first intermission,
    // record 6 is cave 4, and record 21 starts again at cave 0 with level index 1.
    const int cave = CaveAtPlayIndex((i - 1) % 20 + 1);
    const int level = (i - 1) / 20;
    bool intact = true;
    for (int k = 0; k < 4; ++k)
      if (ctx.file.At(record + static_cast<uint64_t>(k)) != 'D') intact = false;
    // A record without its four D bytes is reported but still decoded, and the loop goes on to the
    // next one.
    if (!intact) ctx.Say({ImportNote::kCaveDamaged, cave, level, 0, 0, {}});
    DecodeKitCave(ctx, cave, level, record);
    // The byte looked up for record i decides whether record i + 1 is read. These bytes lie next
    // to each other in variant A and 13 apart otherwise.
    const uint64_t next = variantA ? b + 0x5E8B + static_cast<uint64_t>(i) : b + 0x5E97 + static_cast<uint64_t>(13 * i);
    if (!isContinuation(ctx.file.At(next)) || i >= KitMaxRecords) break;
  }
}

}  // namespace gravlin

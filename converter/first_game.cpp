// The first game's engine: a pointer per cave, a 32-byte header with the
// random fill and the parameters of all five levels, then objects up to 0xFF.
#include <array>

#include "converter/c64_import.h"
#include "converter/element_tables.h"
#include "converter/play_order.h"
#include "converter/primitives.h"
#include "converter/random_fill.h"

namespace gravlin {

namespace {

// The C64 object list lives in 64 KB of memory; a list that runs on longer
// than that has no end mark, and following it would take practically forever.
constexpr uint64_t kMaxObjectBytes = 0x10000;

// For bytes that hold a bare element code with no shape bits. The check keeps the index inside the
// 64-entry table; a larger code ends the whole import.
uint8_t FirstGameElement(ImportContext& ctx, int cave, int level, uint64_t pos) {
  const uint8_t code = ctx.file.At(pos);
  if (code > 63) throw ImportStopped({ImportNote::kBadElementCode, cave, level, code, pos, {}});
  return FirstGameElements[code];
}

void DecodeObjects(ImportContext& ctx, int cave, int level, uint64_t d) {
  const DrawTarget t{ctx.conv.caves, cave, level, ctx.say};
  uint64_t q = d + 32;
  for (;;) {
    // Checked once per object, before its first byte is read.
    if (q - d >= kMaxObjectBytes)
      throw ImportStopped({ImportNote::kNoEndMark, cave, level, 0, 0, {}});
    const uint64_t at = q;
    const uint8_t code = ctx.file.At(q++);
    // Compared as a whole byte before the split into shape and element, so a box with element code
    // 63 cannot occur in a list.
    if (code == 0xFF) return;
    const uint8_t element = FirstGameElements[code & 63];
    const uint8_t x = ctx.file.At(q++);
    const uint8_t yByte = ctx.file.At(q++);
    uint8_t a = 0, b = 0;
    uint64_t fillPos = 0;
    switch (code >> 6) {
      case 1:  // line: length, direction
      case 3:  // box: width, height
        a = ctx.file.At(q++);
        b = ctx.file.At(q++);
        break;
      case 2:  // filled box: width, height, fill code
        a = ctx.file.At(q++);
        b = ctx.file.At(q++);
        // Only the position is kept here. The fill code is read and checked when the box is drawn,
        // so a bad y byte is reported ahead of a bad fill code.
        fillPos = q++;
        break;
      default:
        break;
    }
    // The list counts rows from 2, so y byte 2 is row 0. A smaller one would wrap around in the
    // subtraction, 1 becoming 255.
    if (yByte < 2)
      throw ImportStopped({ImportNote::kAboveCave, cave, level, at, yByte, {}});
    const auto y = static_cast<uint8_t>(yByte - 2);
    switch (code >> 6) {
      case 0: DrawPoint(t, element, x, y); break;
      case 1: DrawLine(t, element, x, y, a, b); break;
      case 2: DrawFilledBox(t, element, x, y, a, b, FirstGameElement(ctx, cave, level, fillPos)); break;
      default: DrawBox(t, element, x, y, a, b); break;
    }
  }
}

}  // namespace

void DecodeFirstGame(ImportContext& ctx, int base) {
  ClearCaveSet(ctx.conv.caves);
  ctx.conv.currentCave = 0;
  ctx.conv.currentLevel = 0;
  const auto b = static_cast<uint64_t>(base);
  for (int cave = 0; cave < CaveCount; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      // The pointer depends on the cave alone: all five levels decode the same record and differ
      // in seed, diamonds and time.
      const uint16_t p = ctx.file.Pointer(b + static_cast<uint64_t>(FirstGamePointerSlot(PlayIndex(cave))));
      // A pointer of 0x07D2 at base 0 leads to 0x6000.
      const uint64_t d = b + FirstGameDataBase + p;
      // Only a record that starts outside the file is skipped with a message. One that starts
      // inside and runs past the end makes At throw, which stops the import.
      if (d >= ctx.file.Size()) {
        ctx.Say({ImportNote::kCaveOutOfFile, cave, level, 0, 0, {}});
        continue;
      }
      std::array<uint8_t, 4> probability{};
      for (size_t k = 0; k < 4; ++k) probability[k] = ctx.file.At(d + 28 + k);
      // With four zero probabilities the seed and object codes are not even read, so an invalid
      // code there does no harm and the dirt from ClearCaveSet stays.
      if (probability != std::array<uint8_t, 4>{}) {
        const uint8_t seed = ctx.file.At(d + 4 + static_cast<uint64_t>(level));
        std::array<uint8_t, 4> object{};
        for (size_t k = 0; k < 4; ++k) object[k] = FirstGameElement(ctx, cave, level, d + 24 + k);
        RandomFill(ctx.conv.caves, cave, level, seed, object, probability);
      }
      CaveSet& s = ctx.conv.caves;
      const uint8_t activeTime = ctx.file.At(d + 1);
      // One header byte supplies both times; a 0 is stored as 255 in each.
      StoreParameter(s, cave, level, PMagicTime, activeTime);
      StoreParameter(s, cave, level, PAmoebaTime, activeTime);
      StoreParameter(s, cave, level, PValue, ctx.file.At(d + 2));
      StoreParameter(s, cave, level, PBonus, ctx.file.At(d + 3));
      StoreParameter(s, cave, level, PDiamonds, ctx.file.At(d + 9 + static_cast<uint64_t>(level)));
      StoreParameter(s, cave, level, PCaveTime, ctx.file.At(d + 14 + static_cast<uint64_t>(level)));
      StoreParameter(s, cave, level, PSlime, ctx.file.At(d + 22));
      // Objects come after the random fill because they are drawn over it; the other way round the
      // fill could overwrite them.
      DecodeObjects(ctx, cave, level, d);
    }
}

}  // namespace gravlin

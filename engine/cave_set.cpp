/*
 * Turns cave, level, column and row into byte offsets in the flat cave-set image, and reads or
 * edits the image through them. Demo input and the set-wide record share blocks with caves, so the
 * offset helpers keep their bytes apart from cells and parameters. A new set is filled with plain
 * caves, then passed through the same upgrade that completes a set lacking the format marker. The
 * playability check searches cells and transform bytes for a start and an exit.
 */
#include "engine/cave_set.h"

#include "engine/elements.h"
#include "engine/high_scores.h"

namespace gravlin {

// The order is part of the stored format: transform bytes hold positions in this list, and
// CaveEndsOf relies on ExitClosed at 13 and ExitOpen at 14.
const std::array<uint8_t, ElementChoiceCount> ElementChoices = {
    SteelWall,        Dirt,           Space,           BoulderStationary, BoulderFalling,
    BoulderGlued,     DiamondStationary, DiamondFalling, DiamondGlued,    DiamondBirth,
    Delvin,           DelvinBirth,    DelvinWithBomb,  ExitClosed,        ExitOpen,
    FireflyLeft,      FireflyUp,      FireflyRight,    FireflyDown,       ButterflyLeft,
    ButterflyUp,      ButterflyRight, ButterflyDown,   Wall,              MagicWall,
    HorizExpWall,     VertExpWall,    BothDirExpWall,  WallFalling,       WallFallingFalling,
    Amoeba,           Slime,          Acid,            Dummy,             Clock,
    Bomb,             BombIgnited,    BombSolid,       BombFalling,       BombGlued,
    AltFireflyLeft,   AltFireflyUp,   AltFireflyRight, AltFireflyDown,    AltButterflyLeft,
    AltButterflyUp,   AltButterflyRight, AltButterflyDown, Explosion,     BombExpl,
    SolidBombExpl,    144,
};

uint8_t ElementChoice(uint8_t index) {
  return index < ElementChoiceCount ? ElementChoices[index] : ElementChoices[ElementChoiceCount - 1];
}

int32_t Read24(const CaveSet& set, int firstColumn, int cave, int level, int row) {
  return static_cast<int32_t>(Param(set, cave, level, firstColumn, row)) << 16 |
         static_cast<int32_t>(Param(set, cave, level, firstColumn + 1, row)) << 8 |
         static_cast<int32_t>(Param(set, cave, level, firstColumn + 2, row));
}

void Write24(CaveSet& set, int firstColumn, int cave, int level, int row, int32_t value) {
  // Bits above the low 24 are dropped, sign included: -1 is stored as 255, 255, 255, and Read24
  // returns it as 16777215.
  const auto v = static_cast<uint32_t>(value);
  Param(set, cave, level, firstColumn, row) = static_cast<uint8_t>((v >> 16) & 0xFF);
  Param(set, cave, level, firstColumn + 1, row) = static_cast<uint8_t>((v >> 8) & 0xFF);
  Param(set, cave, level, firstColumn + 2, row) = static_cast<uint8_t>(v & 0xFF);
}

int32_t ReadSetRecordScore(const CaveSet& set, int firstColumn) { return Read24(set, firstColumn, 0, 0, 23); }
void WriteSetRecordScore(CaveSet& set, int firstColumn, int32_t value) { Write24(set, firstColumn, 0, 0, 23, value); }

// The first 400 bytes fill rows 12..21 across 40 columns, the last 200 columns 20..39 of rows
// 0..9, clear of the 20 x 12 cells an intermission plays. Byte 399 lands at (39, 21), byte 400 at
// (20, 0) and byte 599 at (39, 9). n is not range-checked.
size_t DemoInputOffset(int cave, int n) {
  int x, y;
  if (n < 400) {
    x = n % 40;
    y = 12 + n / 40;
  } else {
    const int m = n - 400;
    x = 20 + m % 20;
    y = m / 20;
  }
  return SlotIndex(x, DemoBlock(cave), y);
}

uint8_t& DemoSlot::Input(int n) const { return (*set)[DemoInputOffset(cave, n)]; }

bool DemoStored(const CaveSet& set, int cave) {
  return set[SlotIndex(22, DemoBlock(cave), 22)] == 255;
}

bool AnyDemoStored(const CaveSet& set) {
  for (int g = 0; g < CaveCount; ++g)
    if (DemoStored(set, g)) return true;
  return false;
}

int NextCaveInOrder(int cave) {
  static constexpr int next[CaveCount] = {1, 2, 3, 16, 5, 6, 7, 17, 9, 10, 11, 18, 13, 14, 15, 19, 4, 8, 12, 0};
  return (cave >= 0 && cave < CaveCount) ? next[cave] : 0;
}

void NextCave(int& cave, int& level, bool levelWraps) {
  // Tested before cave is replaced, since the successor of 19 is 0.
  if (cave == 19) {
    if (level < 4) ++level;
    else if (levelWraps) level = 0;
  }
  cave = NextCaveInOrder(cave);
}

CaveEnds CaveEndsOf(const CaveSet& set, int cave, int level) {
  CaveEnds e;
  if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) return e;
  const int width = CaveWidth(cave);
  const int height = CaveHeight(cave);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      // Only cells in play are read; beyond them an intermission's block holds demo bytes that
      // could equal InBox or ExitClosed.
      const uint8_t c = set[CellIndex(x, cave, level, y)];
      e.inBox |= c == InBox;
      e.exit |= c == ExitClosed;
    }
  // Stops short of AcidEats, so an exit chosen there does not count.
  for (int k = EnclosedAmoeba; k < AcidEats; ++k) {
    const uint8_t t = Param(set, cave, level, TransformColumn(k));
    e.exit |= t == 13 || t == 14;
  }
  return e;
}

bool CaveIsPlayable(const CaveSet& set, int cave, int level) {
  const CaveEnds e = CaveEndsOf(set, cave, level);
  return e.inBox && e.exit;
}

void NewCaveSet(CaveSet& set) {
  set.fill(0);
  for (int cave = 0; cave < CaveCount; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      for (size_t x = 0; x < DefaultRow22.size(); ++x) set[CellIndex(static_cast<int>(x), cave, level, 22)] = DefaultRow22[x];
      for (int x = 0; x < FullCaveWidth; ++x)
        for (int y = 0; y < FullCaveHeight; ++y) set[CellIndex(x, cave, level, y)] = SteelWall;
      const int w = CaveWidth(cave);
      const int h = CaveHeight(cave);
      for (int x = 1; x < w - 1; ++x)
        for (int y = 1; y < h - 1; ++y) set[CellIndex(x, cave, level, y)] = Dirt;
    }
  // The zero fill left the marker byte at 0, so the upgrade does not return early.
  UpgradeCaveSet(set);
}

void UpgradeCaveSet(CaveSet& set) {
  if (SetRecordByte(set, RFormatMarker) == FormatMarkerValue) return;
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l) {
      // Starts at column 10, so the continue point in columns 4..9 of cave 0 level 0 survives.
      for (size_t i = 0; i < DefaultRow23.size(); ++i)
        set[CellIndex(PAcidSpeed + static_cast<int>(i), c, l, 23)] = DefaultRow23[i];
      for (size_t i = 0; i < DefaultGenerator.size(); ++i)
        set[CellIndex(PGeneratorSeed + static_cast<int>(i), c, l, 22)] = DefaultGenerator[i];
      // Varies the graphics by cave number: cave 7 gets 7 for dirt, 3 for walls and 1 for magic
      // walls.
      const auto m = [c](int n) { return static_cast<uint8_t>(c % n); };
      Param(set, c, l, GraphicsColumn(BoulderSet)) = 4;
      Param(set, c, l, GraphicsColumn(DirtSet)) = IsIntermissionCave(c) ? 8 : m(8);
      Param(set, c, l, GraphicsColumn(WallSet)) = m(4);
      Param(set, c, l, GraphicsColumn(MagicWallSet)) = m(2);
      for (int k = SteelSet; k <= ExitSet; ++k) Param(set, c, l, GraphicsColumn(k)) = m(4);
    }
  for (int entry = 1; entry <= 10; ++entry)
    for (int x = 20; x <= 23; ++x) set[HighScoreOffset(entry, x, 11)] = 0;
  for (int x = RHighScore; x < RHighScore + 3; ++x) SetRecordByte(set, x) = 0;
  // With the marker in place a second call returns at once and leaves later edits and scores
  // alone.
  SetRecordByte(set, RFormatMarker) = FormatMarkerValue;
}

}  // namespace gravlin

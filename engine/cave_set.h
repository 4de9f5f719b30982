// The cave set in memory: one 96000-byte image of 20 caves x 5 levels, with
// each cave's parameters, the set-wide record, the demo slots and the
// high-score table. The cave-set file is this image byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gravlin {

inline constexpr int CaveCount = 20;
inline constexpr int LevelCount = 5;
inline constexpr int FirstIntermission = 16;
inline constexpr size_t CaveSetSize = 96000;
inline constexpr int DemoInputBytes = 600;

using CaveSet = std::array<uint8_t, CaveSetSize>;

// Each cave and level owns a block of 40 columns x 24 rows: 22 rows of cells
// and two of parameters. Block s of column x starts at x * ColumnBytes + s * SlotRows.
inline constexpr int SlotRows = 24;
inline constexpr int SlotCount = CaveCount * LevelCount;
inline constexpr size_t ColumnBytes = static_cast<size_t>(SlotCount) * SlotRows;

// The block (Slot) of a cave and level.
constexpr int Slot(int cave, int level) { return cave * LevelCount + level; }

// Offset of column x (0..39), row y (0..23) of block slot (0..99).
constexpr size_t SlotIndex(int x, int slot, int y) {
  return static_cast<size_t>(x) * ColumnBytes + static_cast<size_t>(slot) * SlotRows + static_cast<size_t>(y);
}

// Offset of column x (0..39), cave (0..19), level (0..4), row y (0..23).
constexpr size_t CellIndex(int x, int cave, int level, int y) { return SlotIndex(x, Slot(cave, level), y); }

constexpr bool IsIntermissionCave(int cave) { return cave >= FirstIntermission; }

// A cave is 40 x 22 cells; an intermission plays only the top-left 20 x 12
// of its block, the rest holds the demos and the high-score table.
inline constexpr int FullCaveWidth = 40;
inline constexpr int FullCaveHeight = 22;
// The cells of a cave's grid planes, 22 rows x 40 columns.
inline constexpr int GridCells = FullCaveWidth * FullCaveHeight;
inline constexpr int IntermissionWidth = 20;
inline constexpr int IntermissionHeight = 12;

constexpr int CaveWidth(int cave) { return IsIntermissionCave(cave) ? IntermissionWidth : FullCaveWidth; }
constexpr int CaveHeight(int cave) { return IsIntermissionCave(cave) ? IntermissionHeight : FullCaveHeight; }

// Whether cell (x, y) belongs to the cave: played, drawn and editable.
constexpr bool CellInCave(int cave, int x, int y) {
  return x >= 0 && y >= 0 && x < CaveWidth(cave) && y < CaveHeight(cave);
}

// Row 22 columns of CaveParams.
enum Row22 : int {
  PCaveTime = 0,
  PDiamonds = 1,
  PValue = 2,
  PBonus = 3,
  PMagicTime = 4,
  PAmoebaTime = 5,
  PAmoebaMax = 6,
  PAmoebaSlow = 7,
  PAmoebaFast = 8,
  PSlime = 9,
  PInBox = 10,
  PPushing = 11,
  PGeneratorSeed = 12,  // the generator's settings, 12..21
  PGraphicsSet = 30,    // nine choices, 30..38
};

// Row 23 columns of CaveParams.
enum Row23 : int {
  PAcidSpeed = 10,
  PExtraTime = 11,
  PMagicStopsAmoeba = 12,
  PBigIntermission = 13,
  PTransforms = 14,  // ten transform indices, 14..23
  PSlimePenetrated = 24,
};

// ExtraTime holds the signed seconds per clock plus this offset.
inline constexpr int ExtraTimeOffset = 100;
constexpr int ExtraTimeSeconds(uint8_t stored) { return static_cast<int>(stored) - ExtraTimeOffset; }
// The stored byte of -100..155 seconds.
constexpr uint8_t StoredExtraTime(int seconds) { return static_cast<uint8_t>(seconds + ExtraTimeOffset); }

// The ten construction-kit transforms, in their column order (14..23).
enum Transform : int {
  EnclosedAmoeba = 0,
  TooBigAmoeba,
  RegularExplosion,
  BombExplosion,
  SolidBombExplosion,
  ButterflyExplosion,
  FallingBoulder,
  FallingDiamonds,
  DiamondInMagic,
  AcidEats,
  TransformCount
};

enum GraphicsSet : int {
  BoulderSet = 0,
  DirtSet,
  WallSet,
  MagicWallSet,
  SteelSet,
  FireflySet,
  ButterflySet,
  DiamondSet,
  ExitSet,
  GraphicsSetCount
};

// The column of graphics-set choice k (GraphicsSet) and of transform t.
constexpr Row22 GraphicsColumn(int k) { return static_cast<Row22>(PGraphicsSet + k); }
constexpr Row23 TransformColumn(int t) { return static_cast<Row23>(PTransforms + t); }
// The column of the generator's setting k (0..9).
constexpr Row22 GeneratorColumn(int k) { return static_cast<Row22>(PGeneratorSeed + k); }
// Column x (0..39) of row 22 or 23 by number, for loops over a run of columns.
constexpr Row22 Row22Column(int x) { return static_cast<Row22>(x); }
constexpr Row23 Row23Column(int x) { return static_cast<Row23>(x); }

// The parameters of a new cave: row 22 columns 0..11 (cave time .. pushing),
// the generator's settings (row 22 from PGeneratorSeed) and the advanced
// options (row 23 from PAcidSpeed), which a set without the format marker
// gets on loading.
inline constexpr std::array<uint8_t, 12> DefaultRow22 = {120, 10, 5, 10, 20, 50, 200, 32, 4, 18, 21, 4};
inline constexpr std::array<uint8_t, 10> DefaultGenerator = {0, 80, 60, 40, 20, 1, 2, 3, 6, 19};
inline constexpr std::array<uint8_t, 15> DefaultRow23 = {32, 105, 0, 0, 6, 3, 2, 2, 2, 6, 3, 6, 4, 1, 0};

// The default of parameter byte (column, row) from the three tables above:
// row 22 columns 0..21 and row 23 columns 10..24; 0 for any other byte.
constexpr uint8_t DefaultParam(int column, int row) {
  if (row == 22 && column >= 0 && column < PGeneratorSeed) return DefaultRow22[static_cast<size_t>(column)];
  if (row == 22 && column >= PGeneratorSeed && column < PGeneratorSeed + static_cast<int>(DefaultGenerator.size()))
    return DefaultGenerator[static_cast<size_t>(column - PGeneratorSeed)];
  if (row == 23 && column >= PAcidSpeed && column < PAcidSpeed + static_cast<int>(DefaultRow23.size()))
    return DefaultRow23[static_cast<size_t>(column - PAcidSpeed)];
  return 0;
}
// The default of a named column.
constexpr uint8_t DefaultParam(Row22 column) { return DefaultParam(static_cast<int>(column), 22); }
constexpr uint8_t DefaultParam(Row23 column) { return DefaultParam(static_cast<int>(column), 23); }

// SlimePenetrated values.
enum : uint8_t { SlimeAll = 0, SlimeAllWithoutBombs = 1, SlimeAllWithoutBoulders = 2, SlimeAllWithoutDiamonds = 3 };

inline constexpr int ElementChoiceCount = 52;
extern const std::array<uint8_t, ElementChoiceCount> ElementChoices;

// The element an ElementChoices index yields. A damaged set may hold any
// index; those beyond the list yield the same do-nothing code as the list's
// last entry.
uint8_t ElementChoice(uint8_t index);

// Parameter byte of a slot; the column's enumeration picks the row.
inline uint8_t& Param(CaveSet& set, int cave, int level, Row22 column) { return set[CellIndex(column, cave, level, 22)]; }
inline uint8_t Param(const CaveSet& set, int cave, int level, Row22 column) { return set[CellIndex(column, cave, level, 22)]; }
inline uint8_t& Param(CaveSet& set, int cave, int level, Row23 column) { return set[CellIndex(column, cave, level, 23)]; }
inline uint8_t Param(const CaveSet& set, int cave, int level, Row23 column) { return set[CellIndex(column, cave, level, 23)]; }
// Byte (column, row 22 or 23) of a slot by number, for tables that hold both
// rows. A named column goes through the forms above, never with a row.
inline uint8_t& Param(CaveSet& set, int cave, int level, int column, int row) {
  return set[CellIndex(column, cave, level, row)];
}
inline uint8_t Param(const CaveSet& set, int cave, int level, int column, int row) {
  return set[CellIndex(column, cave, level, row)];
}
uint8_t& Param(CaveSet&, int, int, Row22, int) = delete;
uint8_t& Param(CaveSet&, int, int, Row23, int) = delete;
uint8_t Param(const CaveSet&, int, int, Row22, int) = delete;
uint8_t Param(const CaveSet&, int, int, Row23, int) = delete;

// SetRecord: row 23 of cave 0 level 0, columns 0..9.
inline constexpr uint8_t FormatMarkerValue = 222;
inline constexpr int RFormatMarker = 0;
inline constexpr int RHighScore = 1;  // 1..3, 24-bit big-endian
inline constexpr int RContinueCave = 4;
inline constexpr int RContinueLevel = 5;
inline constexpr int RContinueLives = 6;
inline constexpr int RContinueScore = 7;  // 7..9

inline uint8_t& SetRecordByte(CaveSet& set, int column) { return set[CellIndex(column, 0, 0, 23)]; }
inline uint8_t SetRecordByte(const CaveSet& set, int column) { return set[CellIndex(column, 0, 0, 23)]; }

// 24-bit big-endian number stored across columns first..first+2 of a row.
int32_t Read24(const CaveSet& set, int firstColumn, int cave, int level, int row);
void Write24(CaveSet& set, int firstColumn, int cave, int level, int row, int32_t value);
int32_t ReadSetRecordScore(const CaveSet& set, int firstColumn);
void WriteSetRecordScore(CaveSet& set, int firstColumn, int32_t value);

// The block holding the demo of cave g (0..19): intermission 16 + g/5, level g%5.
constexpr int DemoBlock(int cave) { return Slot(FirstIntermission, 0) + cave; }

// Demo slot of cave g (0..19), shared by its five levels.
struct DemoSlot {
  CaveSet* set;
  int cave;

  // Byte (x, y) of the slot: in the block of intermission 16 + g/5, level g%5.
  uint8_t& At(int x, int y) const { return (*set)[SlotIndex(x, DemoBlock(cave), y)]; }
  uint8_t& Input(int n) const;

  bool HasDemo() const { return At(22, 22) == 255; }
  uint8_t& Flag() const { return At(22, 22); }
  uint8_t& Level() const { return At(23, 22); }
  uint16_t Get16(int x) const { return static_cast<uint16_t>(At(x, 22) << 8 | At(x + 1, 22)); }
  void Set16(int x, uint16_t v) const {
    At(x, 22) = static_cast<uint8_t>(v >> 8);
    At(x + 1, 22) = static_cast<uint8_t>(v & 0xFF);
  }
  uint16_t AmoebaSwitch() const { return Get16(24); }
  uint16_t Length() const { return Get16(26); }
  uint16_t MagicExpiry() const { return Get16(28); }
  void SetAmoebaSwitch(uint16_t v) const { Set16(24, v); }
  void SetLength(uint16_t v) const { Set16(26, v); }
  void SetMagicExpiry(uint16_t v) const { Set16(28, v); }
};

// Offset of demo input byte n (0..599) of cave g within the image.
size_t DemoInputOffset(int cave, int n);

bool AnyDemoStored(const CaveSet& set);
bool DemoStored(const CaveSet& set, int cave);

// The play order: 0, 1, 2, 3, 16, 4..7, 17, 8..11, 18, 12..15, 19, then 0.
int NextCaveInOrder(int cave);
// Steps cave and level to their successor; after cave 19 the level goes up,
// and at level 4 it wraps to 0 when levelWraps, else stays 4.
void NextCave(int& cave, int& level, bool levelWraps);

// What a cave needs to be played: an InBox, and an exit (a closed exit cell
// or a transform that makes one).
struct CaveEnds {
  bool inBox = false, exit = false;
};
CaveEnds CaveEndsOf(const CaveSet& set, int cave, int level);
// Both ends, on a cave and level that exist.
bool CaveIsPlayable(const CaveSet& set, int cave, int level);

// A fresh set: every cave a dirt field inside a steel border, default
// parameters, then upgraded.
void NewCaveSet(CaveSet& set);

// Completes a set without the format marker with the defaults of the
// advanced options, generator settings and graphics-set choices, and
// empties its high-score table and best score.
void UpgradeCaveSet(CaveSet& set);

}  // namespace gravlin

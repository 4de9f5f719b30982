/*
 * Fills one level of a cave with a repeatable pattern and keeps the settings that produced it in
 * the set itself. The dialog's request runs as one document change: each cell draws a byte from
 * the two-byte source, the byte is held against four thresholds to pick an element, and the steel
 * frame goes over the result. Clearing the demo flag and storing the settings come last.
 */
#include "caves/editor/generator.h"

#include "caves/editor/item_names.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

constexpr Row22 SeedColumn = GeneratorColumn(0);                             // 12
constexpr Row22 ProbabilityColumn(int k) { return GeneratorColumn(1 + k); }  // 13..16
constexpr Row22 InitialItemColumn = GeneratorColumn(5);                      // 17
constexpr Row22 ItemColumn(int k) { return GeneratorColumn(6 + k); }         // 18..21

}  // namespace

// The Items list without the births, Delvin with bomb, the open exit, the
// ignited bomb and the explosions. Delvin places his start, the InBox, and
// each group of alternative creatures places the codes of the other group.
const std::array<GeneratorEntry, GeneratorListSize> GeneratorList = {{
    {0, SteelWall},          {1, Dirt},           {2, Space},           {3, BoulderStationary},
    {4, BoulderFalling},     {5, BoulderGlued},   {6, DiamondStationary}, {7, DiamondFalling},
    {8, DiamondGlued},       {10, InBox},         {13, ExitClosed},     {15, FireflyLeft},
    {16, FireflyUp},         {17, FireflyRight},  {18, FireflyDown},    {19, ButterflyLeft},
    {20, ButterflyUp},       {21, ButterflyRight}, {22, ButterflyDown}, {23, Wall},
    {24, MagicWall},         {25, HorizExpWall},  {26, VertExpWall},    {27, BothDirExpWall},
    {28, WallFalling},       {29, WallFallingFalling}, {30, Amoeba},    {31, Slime},
    {32, Acid},              {33, Dummy},         {34, Clock},          {35, Bomb},
    {37, BombSolid},         {38, BombFalling},   {39, BombGlued},
    {40, AltButterflyLeft},  {41, AltButterflyUp}, {42, AltButterflyRight}, {43, AltButterflyDown},
    {44, AltFireflyLeft},    {45, AltFireflyUp},  {46, AltFireflyRight}, {47, AltFireflyDown},
}};

// i is a position in GeneratorList, not an Items index: position 9 holds item 10, the InBox. An i
// outside the list gives an empty key.
std::string_view GeneratorEntryKey(int i) {
  if (i < 0 || i >= GeneratorListSize) return {};
  return ItemsKey(GeneratorList[static_cast<size_t>(i)].item);
}

// Each byte rotated right through the carry, then added with carry, as plain
// arithmetic.
uint8_t TwoByteGenerator::Step() {
  // t1 and t2 must be taken before r1 and r2 are overwritten. From r1 = 0, r2 = 1 the first step
  // gives r2 = 1 + 128 + 19 = 148 and returns 0; the second has t2 = 74 and returns 74.
  const int t1 = (r1 & 1) * 128;
  const int t2 = r2 / 2;
  int v = r2 + (r2 & 1) * 128;
  int c = v > 255 ? 1 : 0;
  v = (v % 256) + c + 19;
  c = v > 255 ? 1 : 0;
  r2 = static_cast<uint8_t>(v % 256);
  int w = r1 + c + t1;
  c = w > 255 ? 1 : 0;
  w %= 256;
  r1 = static_cast<uint8_t>((w + c + t2) % 256);
  return r1;
}

GeneratorSettings LoadGeneratorSettings(const CaveSet& set, int cave, int level) {
  GeneratorSettings g;
  g.seed = Param(set, cave, level, SeedColumn);
  g.initialItem = Param(set, cave, level, InitialItemColumn);
  for (int k = 0; k < 4; ++k) {
    g.probability[static_cast<size_t>(k)] = Param(set, cave, level, ProbabilityColumn(k));
    g.item[static_cast<size_t>(k)] = Param(set, cave, level, ItemColumn(k));
  }
  return g;
}

// Row 22 lies below the map rows, so storing never disturbs the pattern.
void StoreGeneratorSettings(CaveSet& set, int cave, int level, const GeneratorSettings& g) {
  Param(set, cave, level, SeedColumn) = g.seed;
  Param(set, cave, level, InitialItemColumn) = g.initialItem;
  for (int k = 0; k < 4; ++k) {
    Param(set, cave, level, ProbabilityColumn(k)) = g.probability[static_cast<size_t>(k)];
    Param(set, cave, level, ItemColumn(k)) = g.item[static_cast<size_t>(k)];
  }
}

void GenerateCave(CaveSet& set, int cave, int level, const GeneratorSettings& g) {
  const int width = CaveWidth(cave);
  const int height = CaveHeight(cave);
  auto cell = [&](int x, int y) -> uint8_t& { return set[CellIndex(x, cave, level, y)]; };
  auto inList = [](uint8_t index) { return index < GeneratorListSize; };

  TwoByteGenerator random{0, g.seed};
  for (int y = 1; y <= 21; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Every cell takes its step, also those an intermission never writes,
      // so the same settings give the same pattern in every cave.
      const uint8_t r = random.Step();
      if (x >= width || y >= height) continue;
      // An index outside the list never places anything.
      bool chosen = inList(g.initialItem);
      uint8_t e = chosen ? GeneratorList[g.initialItem].code : 0;
      for (int k = 0; k < 4; ++k) {
        const uint8_t item = g.item[static_cast<size_t>(k)];
        // A later match replaces an earlier one. With initial item 1 (dirt), probabilities 60, 20,
        // 0, 0 and items 2 (space) and 3 (boulder) first, r = 10 ends as boulder, r = 40 as space
        // and r = 100 stays dirt. A probability of 0 never matches.
        if (r < g.probability[static_cast<size_t>(k)] && inList(item)) {
          e = GeneratorList[item].code;
          chosen = true;
        }
      }
      // With nothing chosen the cell keeps what it held before.
      if (chosen) cell(x, y) = e;
    }
    // Runs after the row's cells are written, so steel replaces any pattern on the border,
    // including the bottom row.
    for (int x = 0; x < width; ++x) cell(x, 0) = cell(x, height - 1) = SteelWall;
    for (int yy = 0; yy < height; ++yy) cell(0, yy) = cell(width - 1, yy) = SteelWall;
  }
  // The flag belongs to the cave, not the level: generating one level drops the demo for the whole
  // cave.
  DemoSlot{&set, cave}.Flag() = 0;
  StoreGeneratorSettings(set, cave, level, g);
}

// Ask before generating, since GenerateCave clears the flag.
bool GenerateDropsDemo(const EditorDialogContext& ctx) { return DemoStored(ctx.Set(), ctx.cave); }

// Fills only ctx.level, and marks the set modified even when the new pattern equals the old one.
void GenerateFromDialog(const EditorDialogContext& ctx, const GeneratorSettings& g) {
  ctx.document->Change([&](CaveSet& set) { GenerateCave(set, ctx.cave, ctx.level, g); });
  ctx.MarkModified();
}

}  // namespace gravlin

#include "caves/source/cave_compiler.h"

#include <algorithm>
#include <fstream>

#include "caves/cave_set_file.h"

#include "caves/source/move_script.h"
#include "caves/source/param_table.h"
#include "engine/cave_set_store.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

constexpr int kHighScoreSlotBase = 80;

// Expects w * h bytes, row by row. Nothing outside them is written, so the steel wall around an
// intermission stays.
void WriteMap(CaveSet& set, int cave, int level, const std::vector<uint8_t>& map) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set[CellIndex(x, cave, level, y)] = map[static_cast<size_t>(y * w + x)];
}

std::vector<uint8_t> ReadMap(const CaveSet& set, int cave, int level) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  std::vector<uint8_t> map(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) map[static_cast<size_t>(y * w + x)] = set[CellIndex(x, cave, level, y)];
  return map;
}

// The high-score entry i (1..10) lives in the block of slot 80 + i.
uint8_t& HighScoreByte(CaveSet& set, int entry, int x, int y) {
  const int slot = kHighScoreSlotBase + entry;
  return set[CellIndex(x, slot / LevelCount, slot % LevelCount, y)];
}
uint8_t HighScoreByte(const CaveSet& set, int entry, int x, int y) {
  const int slot = kHighScoreSlotBase + entry;
  return set[CellIndex(x, slot / LevelCount, slot % LevelCount, y)];
}

void CompileStructured(const SetSource& src, CaveSet& set) {
  set.fill(0);
  // Around the intermissions' 20 x 12 cells a fresh set holds steel wall;
  // demos and the high-score table are written over it below.
  for (int c = FirstIntermission; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l)
      for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 22; ++y) set[CellIndex(x, c, l, y)] = SteelWall;
  for (int c = 0; c < CaveCount; ++c) {
    const CaveSource& cave = src.caves[static_cast<size_t>(c)];
    for (int l = 0; l < LevelCount; ++l) {
      const LevelSource& level = cave.levels[static_cast<size_t>(l)];
      WriteMap(set, c, l, level.map ? *level.map : cave.map);
      for (const ParamInfo* p = ParamsBegin(); p != ParamsEnd(); ++p) {
        // Only columns listed in the parameter table are copied; other bytes of the two rows have
        // to come from the free bytes.
        const auto& row = p->row == 22 ? level.params.row22 : level.params.row23;
        Param(set, c, l, p->column, p->row) = row[static_cast<size_t>(p->column)];
      }
    }
  }

  SetRecordByte(set, RFormatMarker) = src.formatMarker;
  WriteSetRecordScore(set, RHighScore, src.highScore);
  SetRecordByte(set, RContinueCave) = src.continueCave;
  SetRecordByte(set, RContinueLevel) = src.continueLevel;
  SetRecordByte(set, RContinueLives) = src.continueLives;
  WriteSetRecordScore(set, RContinueScore, src.continueScore);

  for (int e = 1; e <= 10; ++e) {
    const HighScoreEntrySource& entry = src.highScores[static_cast<size_t>(e - 1)];
    const auto score = static_cast<uint32_t>(entry.score);
    // Three bytes, highest first: 70000 becomes 1, 17 and 112. Higher bits are dropped.
    HighScoreByte(set, e, 20, 11) = static_cast<uint8_t>(score >> 16);
    HighScoreByte(set, e, 21, 11) = static_cast<uint8_t>(score >> 8);
    HighScoreByte(set, e, 22, 11) = static_cast<uint8_t>(score);
    HighScoreByte(set, e, 23, 11) = entry.length;
    // At most 20 characters fit, in columns 20 to 39. The length byte above is stored as given,
    // whatever the name's size.
    for (size_t k = 0; k < entry.name.size() && k < 20; ++k)
      HighScoreByte(set, e, 20 + static_cast<int>(k), 10) = static_cast<uint8_t>(entry.name[k]);
  }

  for (int c = 0; c < CaveCount; ++c) {
    const DemoSource& demo = src.caves[static_cast<size_t>(c)].demo;
    if (!demo.present) continue;
    DemoSlot slot{&set, c};
    slot.Flag() = 255;
    slot.Level() = demo.level;
    slot.SetAmoebaSwitch(demo.amoebaSwitch);
    slot.SetLength(DemoLength(demo));
    slot.SetMagicExpiry(demo.magicExpiry);
    const std::vector<uint8_t> bytes = DemoBytes(demo);
    for (size_t n = 0; n < bytes.size() && n < DemoInputBytes; ++n) slot.Input(static_cast<int>(n)) = bytes[n];
  }
}

}  // namespace

std::vector<uint8_t> DemoBytes(const DemoSource& demo) { return demo.raw ? demo.bytes : EncodeMoves(demo.moves); }

// The length is the index of the last byte, not a count: five bytes give 4, and one byte gives 0
// just as none does. An explicit length wins.
uint16_t DemoLength(const DemoSource& demo) {
  if (demo.length) return *demo.length;
  const size_t n = DemoBytes(demo).size();
  return static_cast<uint16_t>(n == 0 ? 0 : n - 1);
}

void CompileCaveSet(const SetSource& src, CaveSet& set) {
  CompileStructured(src, set);
  // Comes last so that a free byte wins over the structured parts; an offset beyond the set is
  // ignored.
  for (const auto& [offset, value] : src.freeBytes)
    if (offset < CaveSetSize) set[offset] = value;
}

SetSource DecompileCaveSet(const CaveSet& set) {
  SetSource src;
  src.formatMarker = SetRecordByte(set, RFormatMarker);
  src.highScore = ReadSetRecordScore(set, RHighScore);
  const ContinuePoint resume = ReadContinuePoint(set);
  src.continueCave = resume.cave;
  src.continueLevel = resume.level;
  src.continueLives = resume.lives;
  src.continueScore = resume.score;

  for (int e = 1; e <= 10; ++e) {
    HighScoreEntrySource& entry = src.highScores[static_cast<size_t>(e - 1)];
    entry.score = HighScoreByte(set, e, 20, 11) << 16 | HighScoreByte(set, e, 21, 11) << 8 |
                  HighScoreByte(set, e, 22, 11);
    entry.length = HighScoreByte(set, e, 23, 11);
    // With a length above 20 the name stays empty, and its bytes are kept as free bytes where they
    // differ.
    if (entry.length <= 20)
      for (int k = 0; k < entry.length; ++k) entry.name.push_back(static_cast<char>(HighScoreByte(set, e, 20 + k, 10)));
  }

  for (int c = 0; c < CaveCount; ++c) {
    CaveSource& cave = src.caves[static_cast<size_t>(c)];
    cave.map = ReadMap(set, c, 0);
    for (int l = 0; l < LevelCount; ++l) {
      LevelSource& level = cave.levels[static_cast<size_t>(l)];
      std::vector<uint8_t> map = ReadMap(set, c, l);
      // The cave's map is that of level 0, so only a level that differs from it keeps its own.
      if (map != cave.map) level.map = std::move(map);
      for (int x = 0; x < 40; ++x) {
        level.params.row22[static_cast<size_t>(x)] = Param(set, c, l, Row22Column(x));
        level.params.row23[static_cast<size_t>(x)] = Param(set, c, l, Row23Column(x));
      }
    }

    const DemoSlot slot{const_cast<CaveSet*>(&set), c};
    if (!slot.HasDemo()) continue;
    DemoSource& demo = cave.demo;
    demo.present = true;
    demo.level = slot.Level();
    demo.amoebaSwitch = slot.AmoebaSwitch();
    demo.magicExpiry = slot.MagicExpiry();
    const uint16_t length = slot.Length();
    std::vector<uint8_t> bytes;
    // Length is the last index, so a length of 4 reads five bytes; a larger one stops at the end
    // of the input area.
    for (int n = 0; n <= std::min<int>(length, DemoInputBytes - 1); ++n) bytes.push_back(slot.Input(n));
    // Moves carry no length of their own, so they are used only if the length fits the input area
    // as well.
    if (auto moves = DecodeMoves(bytes); moves && length < DemoInputBytes) {
      demo.moves = std::move(*moves);
    } else {
      demo.raw = true;
      demo.bytes = std::move(bytes);
      // demo.length is still unset, so DemoLength works it out from the bytes; the stored value is
      // kept only if it differs.
      if (DemoLength(demo) != length) demo.length = length;
    }
  }

  CaveSet structured{};
  CompileStructured(src, structured);
  for (size_t i = 0; i < CaveSetSize; ++i)
    if (structured[i] != set[i]) src.freeBytes.emplace_back(static_cast<uint32_t>(i), set[i]);
  return src;
}

// False when the size check fails or the read comes up short; after a short read the set may
// already be partly overwritten.
bool ReadCaveSetImage(const std::string& path, CaveSet& set) {
  if (!CaveSetSizeCheck(path)) return false;
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(set.data()), static_cast<std::streamsize>(set.size()));
  return static_cast<size_t>(in.gcount()) == set.size();
}

}  // namespace gravlin

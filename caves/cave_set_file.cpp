#include "caves/cave_set_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/elements.h"
#include "packs/atomic_file.h"

namespace gravlin {

void NewCaveSet(CaveSet& set) {
  set.fill(0);
  for (int cave = 0; cave < CaveCount; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      for (size_t x = 0; x < DefaultRow22.size(); ++x) set[CellIndex(static_cast<int>(x), cave, level, 22)] = DefaultRow22[x];
      for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 22; ++y) set[CellIndex(x, cave, level, y)] = SteelWall;
      const int w = IsIntermissionCave(cave) ? 20 : 40;
      const int h = IsIntermissionCave(cave) ? 12 : 22;
      for (int x = 1; x < w - 1; ++x)
        for (int y = 1; y < h - 1; ++y) set[CellIndex(x, cave, level, y)] = Dirt;
    }
  UpgradeCaveSet(set);
}

void UpgradeCaveSet(CaveSet& set) {
  if (SetRecordByte(set, RFormatMarker) == FormatMarkerValue) return;
  for (int c = 0; c < CaveCount; ++c)
    for (int l = 0; l < LevelCount; ++l) {
      for (size_t i = 0; i < DefaultRow23.size(); ++i)
        set[CellIndex(PAcidSpeed + static_cast<int>(i), c, l, 23)] = DefaultRow23[i];
      for (size_t i = 0; i < DefaultGenerator.size(); ++i)
        set[CellIndex(PGeneratorSeed + static_cast<int>(i), c, l, 22)] = DefaultGenerator[i];
      const auto m = [c](int n) { return static_cast<uint8_t>(c % n); };
      Param(set, c, l, GraphicsColumn(BoulderSet)) = 4;
      Param(set, c, l, GraphicsColumn(DirtSet)) = IsIntermissionCave(c) ? 8 : m(8);
      Param(set, c, l, GraphicsColumn(WallSet)) = m(4);
      Param(set, c, l, GraphicsColumn(MagicWallSet)) = m(2);
      for (int k = SteelSet; k <= ExitSet; ++k) Param(set, c, l, GraphicsColumn(k)) = m(4);
    }
  for (int entry = 1; entry <= 10; ++entry)
    for (int x = 20; x <= 23; ++x) set[static_cast<size_t>(x) * 2400 + static_cast<size_t>(80 + entry) * 24 + 11] = 0;
  for (int x = RHighScore; x < RHighScore + 3; ++x) SetRecordByte(set, x) = 0;
  SetRecordByte(set, RFormatMarker) = FormatMarkerValue;
}

bool CaveSetSizeCheck(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::ifstream probe(path, std::ios::binary);
  if (!probe) return false;
  return (size / 128) * 128 == CaveSetSize;
}

LoadResult LoadCaveSet(const std::string& path, CaveSet& set) {
  if (!CaveSetSizeCheck(path)) return LoadResult::Rejected;
  std::ifstream in(path, std::ios::binary);
  CaveSet image{};
  if (!in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())))
    return LoadResult::ReadError;
  set = image;
  UpgradeCaveSet(set);
  return LoadResult::Loaded;
}

bool WriteCaveSetFile(const std::string& path, const CaveSet& set, std::string* error) {
  return WriteFileAtomically(path, set, error);
}

std::string CaveSetTitleOf(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

/*
 * Copies one cave and level between a set and a 960-byte record, and moves records to and from
 * disk. BuildCaveRecord and ApplyCaveRecord use the same index arithmetic in opposite directions,
 * so a change of layout has to be made in both. Reading checks the length alone, not the values.
 */
#include "converter/single_cave_file.h"

#include <fstream>

#include "converter/converter_set.h"
#include "base/atomic_file.h"

namespace gravlin {

CaveRecord BuildCaveRecord(const CaveSet& caves, int cave, int level) {
  // Starts as zeros because the loops skip row 23 and the row 22 bytes after the parameters.
  CaveRecord r{};
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 22; ++y) r[static_cast<size_t>(x * 24 + y)] = caves[CellIndex(x, cave, level, y)];
    // Parameter 2, for example, lands at byte 2 * 24 + 22 = 70.
    if (x < ConverterParamCount) r[static_cast<size_t>(x * 24 + 22)] = caves[CellIndex(x, cave, level, 22)];
  }
  return r;
}

void ApplyCaveRecord(CaveSet& caves, int cave, int level, const CaveRecord& record) {
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 22; ++y) caves[CellIndex(x, cave, level, y)] = record[static_cast<size_t>(x * 24 + y)];
    if (x < ConverterParamCount) caves[CellIndex(x, cave, level, 22)] = record[static_cast<size_t>(x * 24 + 22)];
  }
}

bool WriteCaveRecordFile(const std::string& path, const CaveRecord& record, std::string* error) {
  return WriteFileAtomically(path, record, error);
}

bool WriteCaveRecordFile(const std::string& path, const CaveRecord& record, FileProblem& problem) {
  return WriteFileAtomically(path, record, problem);
}

std::optional<CaveRecord> ReadCaveRecordFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  CaveRecord r{};
  in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()));
  // gcount tells how much really arrived; a longer file passes with its first 960 bytes.
  if (static_cast<size_t>(in.gcount()) != r.size()) return std::nullopt;
  return r;
}

}  // namespace gravlin

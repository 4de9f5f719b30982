// The single-cave file (.gvl): one level of one cave as the 40 x 24 slice of
// the cave-set image, byte x*24 + y. Rows 0..21 are the cells, row 22 of
// columns 0..11 the parameters; every other byte is written as 0 and ignored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/file_failure.h"
#include "engine/cave_set.h"

namespace gravlin {

inline constexpr size_t CaveRecordSize = 960;
using CaveRecord = std::array<uint8_t, CaveRecordSize>;

CaveRecord BuildCaveRecord(const CaveSet& caves, int cave, int level);
// Replaces the cells and parameters 0..11 of one cave and level; nothing else.
void ApplyCaveRecord(CaveSet& caves, int cave, int level, const CaveRecord& record);

// Writes the record with WriteFileAtomically; on failure false, and error
// (if given) says why.
bool WriteCaveRecordFile(const std::string& path, const CaveRecord& record, std::string* error = nullptr);
bool WriteCaveRecordFile(const std::string& path, const CaveRecord& record, FileProblem& problem);
// The first 960 bytes of the file; nothing when it can't be read or is shorter.
std::optional<CaveRecord> ReadCaveRecordFile(const std::string& path);

}  // namespace gravlin

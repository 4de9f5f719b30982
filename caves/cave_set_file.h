// The cave-set file: a byte-for-byte image of the 96000-byte cave set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_failure.h"

#include "engine/cave_set.h"

namespace gravlin {

// Any size from 96000 to 96127 bytes passes; a file that cannot be opened fails.
bool CaveSetSizeCheck(const std::string& path);

// Why path cannot be loaded as a cave set: the system's reason ("cannot
// open PATH: No such file or directory") or the size ("cannot read PATH:
// not a cave set: 6 bytes, a cave set has 96000 to 96127"); empty when the
// size check passes.
std::string CaveSetFileProblem(const std::string& path);
// The same as a kind with its figures; none when the size check passes.
std::optional<FileProblem> CaveSetProblem(const std::string& path);

enum class LoadResult { Loaded, Rejected, ReadError };

// The failure text for a LoadCaveSet result other than Loaded.
std::string LoadFailureText(const std::string& path, LoadResult result);
// Why a load of path gave no set, as a kind with its figures (a read error
// after a passed check is the system's input/output error).
FileProblem LoadFailure(const std::string& path);

// Size check and read of the whole file, the bytes past 96000 (up to 127)
// included. A rejected file leaves image as it was.
LoadResult ReadCaveSetImage(const std::string& path, std::vector<uint8_t>& image);
// The set a file image holds: its first 96000 bytes, upgraded.
CaveSet CaveSetOfImage(std::span<const uint8_t> image);

// Size check, read of the first 96000 bytes, upgrade. A rejected file leaves
// the set as it was; a read error after a passed check may leave it partly read.
LoadResult LoadCaveSet(const std::string& path, CaveSet& set);

// Writes the whole image (a set, or a set and the bytes past it) with WriteFileAtomically (through links, refusing a
// protected file). A failure leaves the old file as it was and, when error
// is given, says why.
bool WriteCaveSetFile(const std::string& path, std::span<const uint8_t> image, std::string* error = nullptr);
bool WriteCaveSetFile(const std::string& path, std::span<const uint8_t> image, FileProblem& problem);

// The title of a cave set: its file name without the last four characters
// (".gvc"); empty for a shorter name.
std::string CaveSetTitleOf(const std::string& path);

}  // namespace gravlin

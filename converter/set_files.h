// Whole cave sets as the converter opens and saves them, and the set name
// that the save dialogs propose.
#pragma once

#include <string>

#include "base/file_failure.h"
#include "engine/cave_set.h"

namespace gravlin {

// Reads the first 96000 bytes of a .gvc file. False, with the set untouched,
// when the file can't be opened or is shorter.
bool ReadConverterSetFile(const std::string& path, CaveSet& caves);
// Writes the whole image with WriteFileAtomically; on failure false, and
// error (if given) says why.
bool WriteConverterSetFile(const std::string& path, const CaveSet& caves, std::string* error = nullptr);
bool WriteConverterSetFile(const std::string& path, const CaveSet& caves, FileProblem& problem);

// The file name without its folder, less a three-letter extension:
// "Game.prg" -> "Game", "abc" stays, "my.game" stays.
std::string SetNameFromPath(const std::string& path);
// The proposed .gvl name: set name, cave letter and level, e.g. "Empty A-1".
std::string SingleCaveFileName(const std::string& setName, int cave, int level);

}  // namespace gravlin

// Reading cave sources: one file per cave ("A.cave" .. "T.cave") and one
// for the set-wide data ("set.txt"). Errors name the file and the line.
#pragma once

#include <string>
#include <vector>

#include "caves/source/cave_parser.h"
#include "caves/source/cave_source.h"
#include "caves/source/set_parser.h"
#include "caves/source/source_lexer.h"

namespace gravlin {

// Reads a folder: set.txt and A.cave .. T.cave; a missing file leaves that
// part fresh. The file names are matched without regard to case.
bool ReadSourceFolder(const std::string& dir, SetSource& out, std::vector<SourceError>& errors);

std::string CaveFileName(int cave);  // "A.cave"
inline constexpr const char* SetFileName = "set.txt";

}  // namespace gravlin

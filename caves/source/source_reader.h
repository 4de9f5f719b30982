// Reading cave sources: one file per cave ("A.cave" .. "T.cave") and one
// for the set-wide data ("set.txt"). Errors name the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "caves/source/cave_source.h"

namespace gravlin {

struct SourceError {
  std::string file;
  int line = 0;  // 0: the whole file
  std::string message;
  std::string Text() const;  // "A.cave:12: message"
};

// Parses a cave file of cave `cave` into `out`, which starts as that cave's
// fresh form. False when there were errors.
bool ParseCaveSource(std::string_view text, const std::string& file, int cave, CaveSource& out,
                     std::vector<SourceError>& errors);

// Parses the set file into the set-wide fields of `out`.
bool ParseSetSource(std::string_view text, const std::string& file, SetSource& out, std::vector<SourceError>& errors);

// Reads a folder: set.txt and A.cave .. T.cave; a missing file leaves that
// part fresh. The file names are matched without regard to case.
bool ReadSourceFolder(const std::string& dir, SetSource& out, std::vector<SourceError>& errors);

std::string CaveFileName(int cave);  // "A.cave"
inline constexpr const char* SetFileName = "set.txt";

}  // namespace gravlin

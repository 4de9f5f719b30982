// The user's own pad mappings: "gamecontrollerdb.txt" beside "Gravlin.ini",
// one mapping a line in SDL's game-controller format
//   GUID,name,a:b0,b:b1,leftx:a0,dpup:h0.1,...,platform:Linux,
// Lines are checked here before SDL sees them, so that a broken line is
// skipped on its own instead of spoiling its neighbours.
#pragma once

#include <string>
#include <vector>

namespace gravlin {

inline constexpr const char* PadMappingFileName = "gamecontrollerdb.txt";

struct MappingLines {
  std::vector<std::string> mappings;  // well-formed lines for this platform
  std::vector<int> malformed;         // line numbers (from 1) skipped as broken
};

// Splits the file into mappings. Blank lines and '#' comments are ignored,
// and so are lines that name another platform; a line without a platform
// field holds for every platform. A GUID's name checksum (bytes 2 and 3)
// is cleared, as SDL matches pads without it.
MappingLines ReadMappingLines(const std::string& text, const std::string& platform);

// Whether one line has the mapping format: a GUID of 32 hex digits (or
// "xinput"), a name, and at least one control bound to a button (b0), an
// axis (a0, +a0, -a0, a0~) or a hat direction (h0.4).
bool IsMappingLine(const std::string& line);

}  // namespace gravlin

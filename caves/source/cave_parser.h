// Parsing one cave file ("A.cave" .. "T.cave"): the map, the five levels'
// settings and maps, and the demo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "caves/source/cave_source.h"
#include "caves/source/source_lexer.h"

namespace gravlin {

// Parses a cave file of cave `cave` into `out`, which starts as that cave's
// fresh form. False when there were errors.
bool ParseCaveSource(std::string_view text, const std::string& file, int cave, CaveSource& out,
                     std::vector<SourceError>& errors);

}  // namespace gravlin

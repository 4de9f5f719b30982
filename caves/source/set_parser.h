// Parsing the set file ("set.txt"): the format marker, the best score, the
// continue point, the high-score table and stray bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "caves/source/cave_source.h"
#include "caves/source/source_lexer.h"

namespace gravlin {

// Parses the set file into the set-wide fields of `out`.
bool ParseSetSource(std::string_view text, const std::string& file, SetSource& out, std::vector<SourceError>& errors);

}  // namespace gravlin

// Writing cave sources: the text a designer would write by hand, with only
// the settings that differ from the level before.
#pragma once

#include <string>

#include "caves/source/cave_source.h"

namespace gravlin {

std::string FormatCaveSource(int cave, const CaveSource& src);
std::string FormatSetSource(const SetSource& src);

// Writes set.txt and A.cave .. T.cave into `dir` (created if missing).
bool WriteSourceFolder(const std::string& dir, const SetSource& src, std::string& error);

}  // namespace gravlin

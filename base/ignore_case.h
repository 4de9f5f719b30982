// Names that match without regard to case: texts compared letter by letter
// (ASCII case folding), and files whose case on disk differs from the name
// asked for, as in packs, settings and folders written on Windows.
#pragma once

#include <string>
#include <string_view>

namespace gravlin {

// True when a and b are the same apart from the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The path as it exists on disk, matching every component without regard to
// case when the exact name is missing; the path unchanged when nothing matches.
std::string LocateFile(const std::string& path);

}  // namespace gravlin

// Files on disk as the settings name them: names whose case differs on disk,
// and the title of a cave set from its file name.
#pragma once

#include <string>

namespace gravlin {

// The path as it exists on disk, matching every component without regard to
// case when the exact name is missing; the path unchanged when nothing matches.
std::string LocateFile(const std::string& path);

// The file name part of a path without its last four characters (".gvc").
std::string CaveSetTitleOf(const std::string& path);

}  // namespace gravlin

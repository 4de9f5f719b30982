// Files on disk as the settings name them: names whose case differs on disk,
// and the title of a cave set from its file name.
#pragma once

#include <string>

#include "base/ignore_case.h"  // LocateFile

namespace gravlin {

// The file name part of a path without its last four characters (".gvc").
std::string CaveSetTitleOf(const std::string& path);

}  // namespace gravlin

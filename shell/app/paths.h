// Where the program's files are: its own folder, paths written the Windows
// way in old configuration files, and names whose case differs on disk.
#pragma once

#include <string>

#include "base/ignore_case.h"  // LocateFile

namespace gravlin {

// The folder of the running executable, with a trailing '/'.
std::string ProgramFolder();

// Backslashes become '/'; a relative path is taken under the program folder.
std::string NativePath(const std::string& path, const std::string& folder);

// The file name part of a path without its last four characters (".gvc").
std::string CaveSetTitleOf(const std::string& path);

}  // namespace gravlin

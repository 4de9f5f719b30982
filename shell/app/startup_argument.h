// The cave-set file named on the game's command line, checked before the
// window loads it, so that the player learns why it was not opened.
#pragma once

#include <string>

namespace gravlin {

// Empty when path names a readable cave set of the right size; otherwise
// why it cannot be opened ("no such file", "it is a folder", ...).
std::string CaveSetFileProblem(const std::string& path);

}  // namespace gravlin

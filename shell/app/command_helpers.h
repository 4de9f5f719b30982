// Small helpers shared by the shell's start-up, timer, command and key code.
#pragma once

#include <string>

#include "engine/sounds.h"
#include "shell/app/session.h"

namespace gravlin {

// Plays the click (silent while muted).
void Click(Session& s);
// A path from the settings turned into an existing file's path where one
// matches it (relative to the user's or the data folder, any letter case).
std::string Resolve(const Session& s, const std::string& path);

}  // namespace gravlin

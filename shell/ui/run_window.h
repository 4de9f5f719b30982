// Starts the game window: the application, the windows in their order and
// the message loop.
#pragma once

#include <string>
#include <vector>

namespace gravlin {

// args: the command line after the common options (at most one cave-set
// file). Returns the program's exit status.
int RunWindow(int argc, char** argv, std::vector<std::string> args);

}  // namespace gravlin

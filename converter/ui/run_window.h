#pragma once

#include <string>

namespace gravlin {

// Starts the Qt application with the converter window and runs it; a file
// named (the desktop entry's %f) is opened in it first.
int RunConverterWindow(int argc, char** argv, const std::string& file);

}  // namespace gravlin

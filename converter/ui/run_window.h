#pragma once

namespace gravlin {

// Starts the Qt application with the converter window and runs it.
int RunConverterWindow(int argc, char** argv);

}  // namespace gravlin

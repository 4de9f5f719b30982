// Starts the game window: the application, the windows in their order and
// the message loop.
#pragma once

namespace gravlin {

int RunWindow(int argc, char** argv);

}  // namespace gravlin

// Starting one part of SDL beside the others: the sound player and the pad
// reader each start and quit their own part, and SDL counts the users.
#pragma once

#include <SDL.h>

namespace gravlin {

// SDL_InitSubSystem with the program's hints; true when it started.
inline bool InitSdlSubSystem(Uint32 flags) {
  // SDL would otherwise swallow SIGINT and SIGTERM for a quit event that the
  // game never reads, and the program could not be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flags) == 0;
}

}  // namespace gravlin

// Starting one part of SDL beside the others: the sound player and the pad
// reader each start and quit their own part, and SDL counts the users.
#pragma once

#include <SDL.h>

#include <mutex>

namespace gravlin {

// SDL starts and quits its parts, and sets its hints, one caller at a time,
// and the sound player and the pad reader open their parts on threads of
// their own: each holds this lock while it opens its device (and may start
// its part inside). SDL's state is the process's, and so is this lock.
inline std::recursive_mutex& SdlSubSystemLock() {
  static std::recursive_mutex lock;
  return lock;
}

// SDL_InitSubSystem with the program's hints; true when it started.
inline bool InitSdlSubSystem(Uint32 flags) {
  const std::lock_guard guard(SdlSubSystemLock());
  // SDL would otherwise swallow SIGINT and SIGTERM for a quit event that the
  // game never reads, and the program could not be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flags) == 0;
}

// SDL_QuitSubSystem under the same lock.
inline void QuitSdlSubSystem(Uint32 flags) {
  const std::lock_guard guard(SdlSubSystemLock());
  SDL_QuitSubSystem(flags);
}

}  // namespace gravlin

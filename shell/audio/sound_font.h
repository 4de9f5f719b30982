// Which General MIDI sound font plays the title music.
#pragma once

#include <functional>
#include <string>

namespace gravlin {

// Debian's choice of the system's General MIDI font (an alternative that
// points at whichever font package is installed), and the font we recommend.
inline constexpr const char* SystemSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
inline constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// SDL_SOUNDFONTS when it is set and not empty (taken as it stands, it may
// list several fonts), else the system's font, else TimGM6mb, each only when
// it exists; empty when there is none.
std::string ChooseSoundFont(const char* sdlSoundFonts, const std::function<bool(const std::string&)>& exists);

// The choice for this process, from its environment and the disk.
std::string RunningSoundFont();

}  // namespace gravlin

/*
 * The order of choice is kept apart from the environment and the disk, which the second function
 * supplies.
 */
#include "shell/audio/sound_font.h"

#include <cstdlib>
#include <filesystem>

namespace gravlin {

std::string ChooseSoundFont(const char* sdlSoundFonts, const std::function<bool(const std::string&)>& exists) {
  if (sdlSoundFonts && *sdlSoundFonts) return sdlSoundFonts;
  for (const char* font : {SystemSoundFont, DefaultSoundFont})
    if (exists(font)) return font;
  return {};
}

std::string RunningSoundFont() {
  return ChooseSoundFont(std::getenv("SDL_SOUNDFONTS"), [](const std::string& path) {
    // The error_code overload reports a failed check as false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  });
}

}  // namespace gravlin

// The words the game screen draws with the font pack, in the language in
// use (section Screen of the language file).
#pragma once

#include <array>
#include <string>

#include "settings/language_file.h"

namespace gravlin {

struct ScreenTexts {
  std::string recordingDemo, playingDemo, pause, recording, demo;
  std::string oneLife, lives;  // after the lives digit, with the high score's caption
  std::string bonusLife, outOfTime, gameOver;
  // The words of the screen pictures, in the order of PictureWordKeys.
  std::array<std::string, 4> pictureWords;
};

// The screen's words of a language.
ScreenTexts ScreenTextsOf(const Language& language);

}  // namespace gravlin

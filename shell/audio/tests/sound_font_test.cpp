/*
 * Runs one table of cases through ChooseSoundFont, with a set of paths standing in for the disk,
 * so the result does not depend on the fonts or environment of the machine.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/audio/sound_font.h"

namespace gravlin {
namespace {

TEST(SoundFontTest, TheEnvironmentThenTheSystemFontThenTimGM6mb) {
  // Two paths joined by a semicolon: the value must come back whole, although neither path is in
  // an onDisk set.
  const std::string mine = "/home/p/fonts/mine.sf2;/home/p/fonts/other.sf2";
  struct Case {
    const char* what;
    const char* variable;  // SDL_SOUNDFONTS, nullptr when unset
    std::set<std::string> onDisk;
    std::string chosen;
  } cases[] = {
      {"the variable wins", mine.c_str(), {SystemSoundFont, DefaultSoundFont}, mine},
      {"an empty variable counts as unset", "", {SystemSoundFont, DefaultSoundFont}, SystemSoundFont},
      {"the system's font before ours", nullptr, {SystemSoundFont, DefaultSoundFont}, SystemSoundFont},
      {"TimGM6mb without the system's font", nullptr, {DefaultSoundFont}, DefaultSoundFont},
      {"none at all", nullptr, {}, ""},
  };
  for (const Case& c : cases) {
    const auto exists = [&](const std::string& path) { return c.onDisk.count(path) > 0; };
    EXPECT_EQ(ChooseSoundFont(c.variable, exists), c.chosen) << c.what;
  }
}

}  // namespace
}  // namespace gravlin

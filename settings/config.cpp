/*
 * Turns the settings file into a Config and back, and picks the language file and the form in
 * which paths are stored. ReadConfig replaces missing or out-of-range values, so its numbers are
 * ready to use, but it leaves the key and pad bindings at their defaults. StoreConfig writes those
 * bindings too, so they have to be read into the Config before it is saved, or the defaults
 * overwrite the player's choice. The locale functions build on each other and only matter while
 * the settings name no language.
 */
#include "settings/config.h"

#include <cstdlib>

#include <algorithm>
#include <cstdint>

namespace gravlin {

std::string DefaultLanguagePath(const std::string& folder) { return folder + "languages/English.ini"; }
std::string DefaultGraph32Path(const std::string& folder) { return folder + "data/Gravlin/32x32.gvg"; }
std::string DefaultGraph40Path(const std::string& folder) { return folder + "data/Gravlin/40x40.gvg"; }
std::string DefaultFontsPath(const std::string& folder) { return folder + "data/Gravlin/Fonts.gvg"; }
std::string DefaultSoundsPath(const std::string& folder) { return folder + "data/Gravlin/Sounds.gvw"; }
std::string DefaultMusicPath(const std::string& folder) { return folder + "data/Gravlin/Gravlin.mid"; }

// Returns a reference into config, so a caller can assign a new path through it; it must not
// outlive config.
std::string& TilePackPath(Config& config, Zoom z) { return z == Zoom::Large ? config.graph40 : config.graph32; }
std::string DefaultTilePackPath(const std::string& folder, Zoom z) {
  return z == Zoom::Large ? DefaultGraph40Path(folder) : DefaultGraph32Path(folder);
}

Config ReadConfig(const ProfileFile& file, const std::string& folder) {
  Config c;
  c.open = file.GetString("Config", "Open", "");
  c.language = file.GetString("Config", "Language", DefaultLanguagePath(folder));
  // The three numbers live in single bytes: only the low byte survives.
  const auto lowByte = [](int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu); };
  // 276 keeps its low byte 20 and passes as a speed, while 200 turns into -56 and falls back to
  // the default.
  const int speed = static_cast<int8_t>(lowByte(file.GetInteger("Config", "Speed", DefaultFrameMs)));
  const int soundOff = lowByte(file.GetInteger("Config", "SoundOFF", 0));
  const int zoom = lowByte(file.GetInteger("Config", "Zoom", 1));
  c.speed = speed >= 0 && speed <= 99 ? speed : DefaultFrameMs;
  c.soundOff = soundOff == 1 ? 1 : 0;
  c.zoom = ZoomFromNumber(zoom);
  c.graph32 = file.GetString("Data", "Graph32", DefaultGraph32Path(folder));
  c.graph40 = file.GetString("Data", "Graph40", DefaultGraph40Path(folder));
  c.fonts = file.GetString("Data", "Fonts", DefaultFontsPath(folder));
  c.sounds = file.GetString("Data", "Sounds", DefaultSoundsPath(folder));
  c.music = file.GetString("Data", "Music", DefaultMusicPath(folder));
  // A side outside 1..MaxWindowSide counts as not set.
  const auto side = [&](const char* key) {
    const int v = file.GetInteger("Window", key, 0);
    return v > 0 && v <= MaxWindowSide ? v : 0;
  };
  c.window.width = side("Width");
  c.window.height = side("Height");
  // A size is only usable as a pair: 800 by 0 becomes 0 by 0.
  if (c.window.width == 0 || c.window.height == 0) c.window.width = c.window.height = 0;
  // Unlike the three numbers above, the flags are compared whole, so 257 does not count as 1.
  c.window.maximised = file.GetInteger("Window", "Maximised", 0) == 1;
  c.window.smooth = file.GetInteger("Window", "Smooth", 0) == 1;
  return c;
}

// The settings allow speeds up to 99, so a stored 50 shows as 32 in the dialog.
int SpeedForDialog(int speed) { return std::clamp(speed, 0, MaxDialogSpeed); }

void StoreConfig(ProfileFile& file, const Config& c) {
  file.Set("Config", "Open", c.open);
  file.Set("Config", "Language", c.language);
  file.Set("Config", "Speed", std::to_string(c.speed));
  file.Set("Config", "SoundOFF", std::to_string(c.soundOff));
  file.Set("Config", "Zoom", std::to_string(ZoomNumber(c.zoom)));
  file.Set("Data", "Graph32", c.graph32);
  file.Set("Data", "Graph40", c.graph40);
  file.Set("Data", "Fonts", c.fonts);
  file.Set("Data", "Sounds", c.sounds);
  file.Set("Data", "Music", c.music);
  file.Set("Window", "Width", std::to_string(c.window.width));
  file.Set("Window", "Height", std::to_string(c.window.height));
  file.Set("Window", "Maximised", c.window.maximised ? "1" : "0");
  file.Set("Window", "Smooth", c.window.smooth ? "1" : "0");
  StoreKeyBindings(file, c.keys);
  StorePadBindings(file, c.pads);
}

bool SaveConfig(const std::string& path, const Config& config, FileProblem* problem) {
  // Loads the file again just before writing, so that entries changed on disk by others since the
  // start are carried over.
  ProfileFile file = ProfileFile::Load(path);
  StoreConfig(file, config);
  return file.Save(path, problem);
}

std::string LocaleLanguageName(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string locale;
  for (const char* v : {lcAll, lcMessages, lang}) {
    // A variable that is set but empty is passed over like one that is unset.
    if (v && *v) {
      locale = v;
      break;
    }
  }
  // Without any of the three separators the whole text is the code, so "fr" works as it is. With
  // no locale at all the code is empty and matches no row.
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  struct Known {
    const char* code;
    const char* name;
  };
  for (const Known& k : {Known{"de", "German"}, Known{"fr", "French"}, Known{"es", "Spanish"}})
    if (code == k.code) return k.name;
  return "English";
}

std::string LocaleLanguagePath(const std::string& folder, const std::string& name,
                               const std::function<bool(const std::string&)>& exists) {
  const std::string path = folder + "languages/" + name + ".ini";
  // The English path is returned without asking exists, so the caller may still get a file that is
  // not there.
  return exists(path) ? path : DefaultLanguagePath(folder);
}

std::string LocaleLanguageChoice(const ProfileFile& settings, const std::string& folder,
                                 const std::function<bool(const std::string&)>& exists) {
  // Asks with an empty default, since ReadConfig's default would make a missing entry look like a
  // chosen English.
  if (!settings.GetString("Config", "Language", "").empty()) return std::string();
  return LocaleLanguagePath(
      folder, LocaleLanguageName(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")), exists);
}

std::string StoredPath(const Folders& folders, const std::string& path) {
  for (const std::string& folder : {folders.user, folders.data}) {
    // An empty folder would match every path, and a path equal to the folder would leave nothing
    // to store.
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
    const std::string relative = path.substr(folder.size());
    // A shipped file whose relative name also exists under the user folder would resolve to the
    // user's copy, so its full path is kept instead.
    if (folders.Resolve(relative) == path) return relative;
  }
  return path;
}

}  // namespace gravlin

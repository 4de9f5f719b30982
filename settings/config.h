// The player's settings kept in "Gravlin.ini" (its folder: settings/folders.h): the last
// cave set, language, speed, muting, zoom and the pack and music files.
#pragma once

#include <functional>
#include <string>

#include "base/profile_file.h"
#include "settings/folders.h"
#include "settings/key_bindings.h"
#include "settings/pad_bindings.h"
#include "settings/zoom.h"
#include "engine/frame_clock.h"

namespace gravlin {

inline constexpr int MaxDialogSpeed = 32;

// Section Window: how the main window was left, and how it scales the frame.
struct WindowSettings {
  int width = 0, height = 0;  // the client area when neither maximised nor full; 0: the layout's own
  bool maximised = false;
  bool smooth = false;  // View > Smooth: fitted, blended scaling instead of sharp whole factors
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

inline constexpr int MaxWindowSide = 16384;

struct Config {
  std::string open;      // Config/Open: the last cave-set file
  std::string language;  // Config/Language
  int speed = DefaultFrameMs;  // Config/Speed, milliseconds per frame
  int soundOff = 0;              // Config/SoundOFF: 1 = muted
  Zoom zoom = Zoom::Small;       // Config/Zoom, stored as 1 or 2
  std::string graph32, graph40, fonts, sounds, music;  // section Data
  WindowSettings window;
  KeyBindings keys = DefaultKeyBindings();  // section Keys, read by ReadKeyBindings
  PadBindings pads = DefaultPadBindings();  // section Pad, read by ReadPadBindings
  // The language file the locale chose because the settings named none; it
  // is not written back, so the next start asks the locale again.
  std::string localeLanguage;
};

// The fixed pack and language paths under the data folder (with its
// trailing '/'); also the fallbacks when a configured pack fails to load.
std::string DefaultLanguagePath(const std::string& folder);
std::string DefaultGraph32Path(const std::string& folder);
std::string DefaultGraph40Path(const std::string& folder);
std::string DefaultFontsPath(const std::string& folder);
std::string DefaultSoundsPath(const std::string& folder);
std::string DefaultMusicPath(const std::string& folder);

// The tile pack of a zoom: its path in the settings (Graph32 or Graph40)
// and its fixed path under the data folder.
std::string& TilePackPath(Config& config, Zoom z);
std::string DefaultTilePackPath(const std::string& folder, Zoom z);

// Reads the ten keys with their defaults (and the window's four), cuts Speed, SoundOFF and Zoom to
// their low byte (Speed signed) and applies the start-up checks: a speed
// outside 0..99 becomes 14, a SoundOFF other than 0 or 1 becomes 0, a zoom
// other than 1 or 2 becomes 1. Text values are kept as stored.
Config ReadConfig(const ProfileFile& file, const std::string& folder);

// The speed the speed dialog's track bar can show: 0..32.
int SpeedForDialog(int speed);

// Writes the ten keys in their order, then the window's, the chosen keys and pad buttons, into the file,
// keeping anything else it holds.
void StoreConfig(ProfileFile& file, const Config& config);

// Loads the file if there is one, stores the keys and writes it back; on
// failure problem (when given) says why.
bool SaveConfig(const std::string& path, const Config& config, FileProblem* problem = nullptr);

// The language of the locale's messages: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty, by its language code ("de_DE.UTF-8"
// gives "German"); "English" for any language without a file of its own.
std::string LocaleLanguageName(const char* lcAll, const char* lcMessages, const char* lang);

// The language file the locale chooses (LocaleLanguageName of the process's
// environment, then LocaleLanguagePath) when the settings name none; empty
// when they name one. The game and the converter choose alike.
std::string LocaleLanguageChoice(const ProfileFile& settings, const std::string& folder,
                                 const std::function<bool(const std::string&)>& exists);

// The language file for that name under the data folder (with its trailing
// '/') when it exists, else the English one.
std::string LocaleLanguagePath(const std::string& folder, const std::string& name,
                               const std::function<bool(const std::string&)>& exists);

// A path as the settings file keeps it: relative when it lies inside one of
// the folders and reads back as the same file, so that the settings survive
// a move of the installation; other paths are kept as they are.
std::string StoredPath(const Folders& folders, const std::string& path);

}  // namespace gravlin

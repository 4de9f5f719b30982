// The shell's commands over a Session: start-up and closing, the two timer
// handlers, focus changes, the menu commands and the key table.
#pragma once

#include <string>
#include <vector>

#include "shell/app/session.h"

namespace gravlin {

// --- start-up and closing
// The start-up sequence of the main window. args are the command-line
// arguments after the program name. False when the font, sound or tile pack
// cannot be loaded from its configured or its fixed path: the program then
// ends without a message.
bool Creation(Session& s, const std::vector<std::string>& args);
// Loads the tile pack for the current zoom (with the fixed fallback) and
// sizes the screen by it. False when no pack could be loaded.
bool LoadTileGraphics(Session& s);
// The packs in use loaded from their configured paths, each falling back to
// its fixed path under the program folder (which then becomes the configured
// one). False when neither loads; the list in use is then left as it was.
// LoadTilePack fills the tile list with the pack of the given zoom (1 or 2)
// without sizing the screen.
bool LoadTilePack(Session& s, int zoom);
bool LoadFontPack(Session& s);
bool LoadSoundEffectPack(Session& s);
// Opens the configured music and measures it: MusicLength in clock steps
// (10..120), or the music unavailable and 10 steps when it cannot be opened.
void OpenMusic(Session& s);
// The close attempt: writes the configuration. Throws when it cannot be
// written. Returns whether the window may close.
bool TheEnd(Session& s);
// The configuration as it stands now (speed, muting, zoom, paths, set).
Config CurrentConfig(const Session& s);

// A path as written in the settings, as it is found on disk.
std::string ResolvePath(const Session& s, const std::string& path);

// --- timers
// One game-timer tick: the frame of the shown screen, composed on s.surface.
void GameTimer(Session& s);
// One tick of the 1250 ms cave clock.
void GameClock(Session& s);

// --- focus and menus
void Deactivation(Session& s);
void Activation(Session& s);
// The Options menu opens: looping effects and the cave clock stop.
void GamePauseWhenMenu(Session& s);

// --- commands
void StartCommand(Session& s);
void StopCommand(Session& s);
void ZoomCommand(Session& s);
void MuteCommand(Session& s);
void SpeedCommand(Session& s);
// A new game speed from the speed dialog's track bar.
void SetGameSpeed(Session& s, int speed);
void Esc(Session& s);
void PlayDemoClick(Session& s);
void RecordDemoClick(Session& s);
// Load Game: asks for a file and loads it. Throws when a file that passed
// the size check cannot be read.
void LoadGameClick(Session& s);
// Loads a cave set by path as Load Game does after its dialog. False when
// the file fails the size check (nothing changes then).
bool LoadGameFile(Session& s, const std::string& path);
// The player confirmed a name in the name entry.
void HighScoreNameEntered(Session& s, const std::string& name);

// --- keys
struct KeyPress {
  int vk = 0;  // virtual-key code (shell/app/virtual_keys.h)
  bool shift = false, ctrl = false, alt = false;
};
// The key table: every row that matches acts, top to bottom.
void FormKeyDown(Session& s, const KeyPress& key);

}  // namespace gravlin

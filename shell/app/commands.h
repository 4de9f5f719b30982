// The shell's operations over a Session: start-up and closing
// (startup.cpp), the two timers and the focus (timers.cpp), the menu and key
// commands (commands.cpp), the key table (keys.cpp) and the mouse on the
// drawing surface (mouse.cpp).
#pragma once

#include <string>
#include <vector>

#include "shell/app/session.h"

namespace gravlin {

// --- start-up and closing
// The start-up sequence of the main window. args are the command-line
// arguments after the program name. False when the font, sound or tile pack
// cannot be loaded from its configured or its fixed path (packFailure then
// says which): the program then ends.
bool Creation(Session& s, const std::vector<std::string>& args);
// Loads the tile pack for the current zoom (with the fixed fallback) and
// sizes the screen by it. False when no pack could be loaded.
bool LoadTileGraphics(Session& s);
// Sizes the screen by the zoom and the shell mode, for the tile pack loaded.
void ApplyTileLayout(Session& s);
// The packs in use loaded from their configured paths, each falling back to
// its fixed path under the data folder (which then becomes the configured
// one). False when neither loads; the list in use is then left as it was
// and packFailure names both files.
// LoadTilePack fills the tile list with the pack of the given zoom
// without sizing the screen.
bool LoadTilePack(Session& s, Zoom zoom);
bool LoadFontPack(Session& s);
bool LoadSoundEffectPack(Session& s);
// Opens the configured music and measures it: MusicLength in clock steps
// (10..120), or the music unavailable and 10 steps when it cannot be opened
// (error, if given, then says why).
void OpenMusic(Session& s, std::string* error = nullptr);
// The close attempt: with the editor open, settles unsaved changes (false
// on Cancel), then writes the configuration and drops the recovery copy.
// Throws when it cannot be written. Returns whether the window may close.
bool TheEnd(Session& s);
// Writes the settings file; throws when it cannot be written.
void WriteSettings(const Session& s);
// The configuration as it stands now (speed, muting, zoom, paths, set).
Config CurrentConfig(const Session& s);

// --- timers and focus
// One game-timer tick: the frame of the shown screen, composed on s.surface.
void GameTimer(Session& s);
// One tick of the 1250 ms cave clock.
void GameClock(Session& s);
// Another program got the focus: looping effects, music and clock stop.
void Deactivation(Session& s);
// The program has the focus again: the clock runs, the title music restarts.
void Activation(Session& s);
// The Options menu opens: looping effects and the cave clock stop.
void GamePauseWhenMenu(Session& s);

// --- commands
// Start: ends the intro, or starts a game at the chosen cave and level.
void StartCommand(Session& s);
// Stop: back to the title with one life less (with one life left, as Escape).
void StopCommand(Session& s);
// Zoom: switches between 32- and 40-pixel tiles and reloads the tile pack.
void ZoomCommand(Session& s);
// Mute: sound off (loops and music stop) or on again.
void MuteCommand(Session& s);
// Speed: opens the game speed dialog.
void SpeedCommand(Session& s);
// A new game speed from the speed dialog's track bar.
void SetGameSpeed(Session& s, int speed);
// Info: opens the About box.
void AboutCommand(Session& s);
// Full screen and back (Alt+Enter, double click, menu).
void FullScreenCommand(Session& s);
// View > Sharp pixels (false) and View > Smooth (true): how the window
// scales the frame; kept in the settings.
void SetSmoothScaling(Session& s, bool smooth);
// Exit: closes the program.
void ExitCommand(Session& s);
// Escape: ends the intro and gives up the try, the demo or the test play.
void Esc(Session& s);
// Play Demo (menu): the run through every stored demo, or in the editor the
// shown cave's demo.
void PlayDemoClick(Session& s);
// D: the current cave's demo alone, then back to the title (or the editor).
void PlayCaveDemo(Session& s);
// Plays `demo` in `cave` as the cave's own demo would play, as a test play
// from the editor (the set keeps its stored demo).
void PlayDemoOf(Session& s, int cave, const DemoRecord& demo);
// Record Demo (menu, Shift+D): records a demo of the current cave.
void RecordDemoClick(Session& s);
// Load Game: asks for a file and loads it (in the editor: the editor's Load). Throws when a file that passed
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
// The key table of the shell mode, then the rows of every mode: every row
// that matches acts, top to bottom.
void FormKeyDown(Session& s, const KeyPress& key);
// Whether some row of the table would act on the press now.
bool KeyTableMatches(const Session& s, const KeyPress& key);

}  // namespace gravlin

// Everything the running game holds: the engine's state, the screen state,
// the settings, texts, pictures and the shell's own timing counters, with
// the sound device and the window it talks to. Plain data, passed explicitly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/owned_copy.h"
#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"
#include "settings/folders.h"
#include "settings/language_file.h"
#include "engine/frame_clock.h"
#include "engine/game.h"
#include "engine/host.h"
#include "settings/config.h"
#include "shell/app/held_keys.h"
#include "shell/app/ports.h"
#include "shell/app/solve_job.h"
#include "shell/graphics.h"
#include "shell/screen_state.h"
#include "shell/surface.h"

namespace gravlin {

inline constexpr int TitleDemoDelaySteps = 5;

struct Session {
  // The game plays from the document's set; neither moves.
  Session() { game.store = &document; }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Game game;
  ShellMode mode = ShellMode::Title;  // which screen the program shows
  ScreenState screen;
  EditorState editor;  // the cave editor: palette, rectangle, fields, clipboard
  // The cave set's file, title, modified state and undo history; the editor
  // changes the set only through it.
  CaveSetDocument document;
  Config config;
  Language language;
  Graphics graphics;
  Surface surface;  // the back buffer every frame is composed on
  HeldKeys keys;
  Folders folders;  // where the settings, data and cave sets are
  std::string soundFont;  // the MIDI sound font in use (empty for none), named by the About box
  int32_t lastScore = 0;        // the ended game's score awaiting its name; 0 for none

  bool muted = false;
  bool musicAvailable = true;
  int musicLength = QuietTitleSteps;  // in clock steps, 10..120
  uint8_t titleCountdown = 0;
  uint8_t titleDemoDelay = 0;
  bool fullScreen = false;
  std::string packFailure;  // which pack files failed to load last, and why
  // When the copy was last written or tried (steady ms); none since it went.
  std::optional<int64_t> recoveryTriedAt;
  // This run's own recovery copy, in the user folder, and the lock that
  // tells other instances it is live.
  std::string recoveryName = InstanceCopyName("Recovery");
  CopyLock recoveryLock;
  // The set that restored work without a file came from, for its copy's
  // offer; empty once that work is settled.
  std::string restoredSetName;

  AudioPort* audio = nullptr;
  WindowPort* window = &NoWindow();  // never null: NoWindow() while there is no window
  EditorPort* editorPort = nullptr;  // the editor's questions and dialogs; null: none asked
  // Editor > Solve's search while it runs or waits to be offered; declared
  // last, so that its thread ends before anything else goes.
  std::unique_ptr<SolveJob> solve;
};

// Whether the editor's screen is shown.
inline bool InEditor(const Session& s) { return s.mode == ShellMode::Editor; }

}  // namespace gravlin

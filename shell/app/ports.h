// What the running program needs from the sound device and from the window
// toolkit. The SDL player and the Qt window implement these; tests use fakes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "caves/editor/editor_popup.h"
#include "packs/sound_pack.h"

namespace gravlin {

class AudioPort {
 public:
  virtual ~AudioPort() = default;
  // Replaces the effect list (indices 0..28 by the sound pack's order).
  virtual void SetEffects(std::vector<SoundEffect> effects) = 0;
  // Starts an effect: a looping one is restarted, any other plays on a free
  // copy, a new copy within its limit, or its oldest copy restarted.
  virtual void Play(int index) = 0;
  // Switches the effect's looping on, then plays it.
  virtual void PlayLooping(int index) = 0;
  // Stops every copy of the effect.
  virtual void Stop(int index) = 0;
  // Opens the music file; false when it cannot be played.
  virtual bool OpenMusic(const std::string& path) = 0;
  // Rewinds the music and plays it once from the start.
  virtual void PlayMusic() = 0;
  // Stops the music and rewinds it.
  virtual void StopMusic() = 0;
};

// Whether a music file can be tried: a readable file. The player reads it
// later, on a thread of its own; one that then fails to load stays silent.
inline bool MusicFileReadable(const std::string& path) {
  std::error_code ec;
  return access(path.c_str(), R_OK) == 0 && std::filesystem::is_regular_file(path, ec);
}

// What the designer does with a way the solver found.
enum class WayChoice : uint8_t { Play, Keep, Close };

// What the shell's commands ask of the window. Every call has a harmless
// default, so a fake or a new window overrides only what it uses.
class WindowPort {
 public:
  virtual ~WindowPort() = default;
  // The high-score name entry, modal; it calls HighScoreNameEntered on Enter.
  virtual void AskHighScoreName() {}
  // The game speed dialog, modal.
  virtual void ShowSpeedDialog() {}
  // The About box, modal.
  virtual void ShowAbout() {}
  // The open dialog for cave sets; empty when nothing was chosen.
  virtual std::optional<std::string> ChooseCaveSetFile(const std::string& /*folder*/) { return std::nullopt; }
  // A warning box with text, modal.
  virtual void ShowProblem(const std::string& /*text*/) {}
  // Full screen and back.
  virtual void ToggleFullScreen() {}
  // The zoom, tile pack or shell mode changed: lay the window out anew
  // (CurrentLayout) and size the surface.
  virtual void LayoutChanged() {}
  // Captions, enabled, visible and checked states of the menus may have changed.
  virtual void MenusChanged() {}
  // The game timer's interval; 0 means once per display refresh.
  virtual void SetGameTimerInterval(int /*ms*/) {}
  // The 1250 ms cave clock.
  virtual void StopClock() {}
  virtual void StartClock() {}
  // Asks the window to close (which runs TheEnd).
  virtual void CloseWindow() {}
  // The custom game dialog: packs, music and language, modal.
  virtual void ShowCustomGame() {}
  // Options > Keys: the keys and pad buttons of the actions, modal.
  virtual void ShowKeysDialog() {}
  // The editor's state changed: show its fields, cave/level label and Demo box anew.
  virtual void EditorChanged() {}
  // Opens the popup of a middle click in the editor at its surface pixel.
  virtual void ShowEditorPopup(const PopupRequest& /*popup*/) {}
  // The cell under the mouse in the editor ("column, row  element"; empty for none).
  virtual void ShowEditorHover(const std::string& /*text*/) {}
  // The same in the editor's panel: the column and row (x < 0 for none) and
  // the element's name.
  virtual void ShowEditorCell(int /*x*/, int /*y*/, const std::string& /*element*/) {}
  // The note before a test play of a cave without InBox or exit: true for
  // Test anyway, false for Cancel.
  virtual bool AskTestAnyway(std::string_view /*noteKey*/) { return true; }
  // The editor's progress line (a running search); empty clears it.
  virtual void ShowEditorProgress(const std::string& /*text*/) {}
  // The question about a way found: Play it, Keep it as the cave's demo, or Close.
  virtual WayChoice AskAboutWay(const std::string& /*text*/) { return WayChoice::Close; }
  // A search's answer that offers nothing to keep.
  virtual void ShowSolveAnswer(const std::string& /*text*/) {}
  // The Check set window, not modal, checking the set as it is now.
  virtual void ShowCheckSet() {}
};

// The window of a session that has none (tests, tools, the time after the
// window closed): it shows nothing and asks nothing, so no caller needs to
// know whether a window is there.
inline WindowPort& NoWindow() {
  static WindowPort none;
  return none;
}

// A silent sound device, used when no audio output can be opened.
class SilentAudio final : public AudioPort {
 public:
  void SetEffects(std::vector<SoundEffect>) override {}
  void Play(int) override {}
  void PlayLooping(int) override {}
  void Stop(int) override {}
  bool OpenMusic(const std::string&) override { return false; }
  void PlayMusic() override {}
  void StopMusic() override {}
};

}  // namespace gravlin

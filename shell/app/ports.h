// What the running program needs from the sound device and from the window
// toolkit. The SDL player and the Qt window implement these; tests use fakes.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  // The high-score name entry, modal; it calls HighScoreNameEntered on Enter.
  virtual void AskHighScoreName() = 0;
  virtual void ShowSpeedDialog() = 0;
  virtual void ShowAbout() = 0;
  // The open dialog for cave sets; empty when nothing was chosen.
  virtual std::optional<std::string> ChooseCaveSetFile(const std::string& folder) = 0;
  virtual void ToggleFullScreen() = 0;
  // The zoom or tile pack changed: size the window and the surface anew.
  virtual void TileGraphicsChanged() = 0;
  // Enabled, visible and checked states of the menu items may have changed.
  virtual void MenusChanged() = 0;
  // The game timer's interval; 0 means once per display refresh.
  virtual void SetGameTimerInterval(int ms) = 0;
  // The 1250 ms cave clock.
  virtual void StopClock() = 0;
  virtual void StartClock() = 0;
  // The cave editor (not part of this window yet).
  virtual void OpenEditor() {}
  // The custom game dialog: packs, music and language, modal.
  virtual void ShowCustomGame() {}
};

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

// The engine's Host for the running game: sounds through the sound device
// (silenced by Mute), the title music and countdown, the shell's mode and
// the editor's TestMode, the name entry and the cave-set file.
#pragma once

#include <string>

#include "engine/host.h"
#include "shell/app/session.h"

namespace gravlin {

class SessionHost final : public Host {
 public:
  explicit SessionHost(Session& s) : s_(s) {}

  void PlaySound(int index) override;
  void PlayLoopingSound(int index) override;
  void StopSound(int index) override;
  void StopMusic() override;
  void StartTitleMusic() override;
  bool InPlayingMode() override;
  bool InTestMode() override;
  void EnterPlayingMode() override;
  void ReturnToEditor() override;
  void EnterTitleScreen() override;
  void MarkCavesModified() override;
  void AskHighScoreName(int32_t score) override;
  bool CaveSetHasFile() override;
  bool WriteCaveSetFile() override;
  void RecordNotStored(LostRecord what) override;

 private:
  Session& s_;
  FileProblem writeError_;  // why the last write failed
};

}  // namespace gravlin

// What the engine needs from the program around it: sounds, music, screens,
// dialogs and the cave-set file. The game window implements it; tests use a
// recording fake. Every call has a harmless default.
#pragma once

#include <cstdint>

#include "engine/play_end.h"

namespace gravlin {

class Host {
 public:
  virtual ~Host() = default;

  // Sound effects by number (SoundNumber, 0..28); muting is the host's business.
  virtual void PlaySound(int /*index*/) {}
  // Starts SoundAmoeba or SoundMagicWall looping (stopped, rewound, started
  // with looping on).
  virtual void PlayLoopingSound(int /*index*/) {}
  virtual void StopSound(int /*index*/) {}

  virtual void StopMusic() {}
  // The title screen is entered: restart the countdown and the music.
  virtual void StartTitleMusic() {}

  // A cave is set up: disable New and Load, hide the editor's controls.
  virtual void EnterPlayingMode() {}
  // A test play from the editor is set up.
  virtual void PrepareTestPlay() {}
  virtual void ReturnToEditor() {}

  // Game over with a score that enters the high-score table: ask for the
  // name (modal). The host calls EnterHighScoreName with the score when the
  // player confirms.
  virtual void AskHighScoreName(int32_t /*score*/) {}

  // Whether the cave set has a file: only then are the continue point and
  // the set written back.
  virtual bool CaveSetHasFile() { return false; }
  // Writes the whole cave set to its file; false when that failed.
  virtual bool WriteCaveSetFile() { return false; }
  // A demo recorded in the editor changes the set.
  virtual void MarkCavesModified() {}

  // Per frame while a cave is shown: scroll the view (40-wide caves only)
  // and compose the play frame.
  virtual void ScrollView() {}
  virtual void DrawPlayFrame() {}

  // Observation points for tools (replay, tracing).
  virtual void ScanDone() {}
  virtual void DemoPlaybackEnding(PlayEnd /*why*/) {}
};

}  // namespace gravlin

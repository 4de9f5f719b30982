// What the rules must ask of or tell the program around it: sounds, music,
// the mode changes the cave flow decides, the high-score name question, the
// cave-set file and the observation points for tools. What the screen shows
// is not here: the engine reports it (FrameReport) and the shell draws. The
// game window implements it; programs without a window use HeadlessHost;
// tests use a recording fake. Every call has a harmless default.
#pragma once

#include <cstdint>

#include "engine/play_end.h"

namespace gravlin {

// The shell's three screens. The engine keeps no mode of its own: it asks
// its Host, which holds it.
enum class ShellMode : uint8_t { Title, Playing, Editor };

// What a failed write of the set's file lost.
enum class LostRecord : uint8_t { HighScore, Demo };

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
  // Restarts the title screen's countdown and music (the mode stays).
  virtual void StartTitleMusic() {}

  // Whether the shell is in playing mode: only then do the frame, the cave
  // clock and the play keys act on the cave.
  virtual bool InPlayingMode() { return false; }
  // Whether the editor is open (TestMode): a cave played now is a test play
  // (which the shell prepares before it asks for the set-up), and it ends on
  // the editor's screen.
  virtual bool InTestMode() { return false; }
  // A cave is set up: playing mode, New and Load disabled, the editor's
  // controls hidden.
  virtual void EnterPlayingMode() {}
  // A test play ends: back to the editor's screen.
  virtual void ReturnToEditor() {}
  // A game or a demo ends: title mode (the music follows by StartTitleMusic).
  virtual void EnterTitleScreen() {}

  // Game over with a score that enters the high-score table: ask for the
  // name (modal). The host calls EnterHighScoreName with the score when the
  // player confirms.
  virtual void AskHighScoreName(int32_t /*score*/) {}

  // Whether the cave set has a file: only then are the continue point and
  // the set written back.
  virtual bool CaveSetHasFile() { return false; }
  // Stores the game's records (continue point, best score, high scores, a
  // recorded demo) in the set's file as it is now; false when that failed
  // or the file is no longer a cave set.
  virtual bool WriteCaveSetFile() { return false; }
  // The write just made failed and lost what: the player is told why.
  virtual void RecordNotStored(LostRecord /*what*/) {}
  // A demo recorded in the editor changes the set.
  virtual void MarkCavesModified() {}

  // Observation points for tools (replay, tracing).
  virtual void ScanDone() {}
  virtual void DemoPlaybackEnding(PlayEnd /*why*/) {}
};

// A Host for programs without a window (the replay, pictures, the tools and
// tests): it keeps the shell's mode and TestMode itself, so the flow runs as
// it does in the game.
class HeadlessHost : public Host {
 public:
  ShellMode mode = ShellMode::Title;
  bool testMode = false;

  bool InPlayingMode() override { return mode == ShellMode::Playing; }
  bool InTestMode() override { return testMode; }
  void EnterPlayingMode() override { mode = ShellMode::Playing; }
  void ReturnToEditor() override { mode = ShellMode::Editor; }
  void EnterTitleScreen() override { mode = ShellMode::Title; }
};

}  // namespace gravlin

// The menu and key commands of the main window.
#include "shell/app/commands.h"

#include <memory>
#include <stdexcept>

#include "caves/cave_set_file.h"
#include "engine/engine.h"
#include "shell/app/command_helpers.h"
#include "packs/pack_error.h"
#include "shell/app/editor_glue.h"
#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/session_host.h"
#include "settings/failure_words.h"

namespace gravlin {

// During the intro the command only ends it, so a second Start is needed to begin a game.
void StartCommand(Session& s) {
  if (s.screen.introRunning) {
    s.screen.introRunning = false;
    return;
  }
  PrepareCaveSetUp(s);
  SessionHost host(s);
  StartGame(s.game, host);
}

void Esc(Session& s) {
  s.screen.introRunning = false;
  SessionHost host(s);
  RestartRequest(s.game, host);
}

void StopCommand(Session& s) {
  Game& g = s.game;
  s.screen.introRunning = false;
  // This test comes before the mode check, so with one life left Stop acts as Escape in every
  // mode, test plays included.
  if (g.lives == 1) {
    Esc(s);
    return;
  }
  if (s.mode != ShellMode::Playing || s.editor.testMode) return;
  PrepareNewGame(g);
  // The life comes off whatever count PrepareNewGame leaves, and zero stays zero.
  if (g.lives > 0) --g.lives;
  Click(s);
  SessionHost(s).StartTitleMusic();
  s.mode = ShellMode::Title;
  s.window->MenusChanged();
}

void ZoomCommand(Session& s) {
  const Zoom before = s.screen.zoom;
  // The new zoom must be set before loading, because LoadTileGraphics picks the pack by the
  // current zoom.
  s.screen.zoom = OtherZoom(before);
  s.screen.view.counterX = s.screen.view.counterY = 0;
  if (LoadTileGraphics(s)) return;
  s.screen.zoom = before;  // the pack in use stays, and so does its zoom
  throw PackError(s.packFailure);
}

void MuteCommand(Session& s) {
  SessionHost host(s);
  if (!s.muted) {
    // Muting stops the loops and the music at once. Unmuting brings back only the title music, and
    // only on the title screen; for the loops it just clears their two flags.
    s.muted = true;
    StopLoopingSounds(s.game, host);
    host.StopMusic();
    s.titleCountdown = QuietTitleSteps;
  } else {
    s.muted = false;
    s.game.amoebaSoundOn = s.game.magicSoundOn = false;
    if (s.mode == ShellMode::Title) host.StartTitleMusic();
  }
  s.window->MenusChanged();
}

void SpeedCommand(Session& s) { s.window->ShowSpeedDialog(); }

// The speed is used directly as the timer interval, so a larger number gives a slower game.
void SetGameSpeed(Session& s, int speed) {
  s.config.speed = speed;
  s.window->SetGameTimerInterval(speed);
}

void AboutCommand(Session& s) { s.window->ShowAbout(); }

void FullScreenCommand(Session& s) { s.window->ToggleFullScreen(); }

void SetSmoothScaling(Session& s, bool smooth) {
  s.config.window.smooth = smooth;
  // The choice is stored even when there is no window yet; only the menu and layout updates need
  // one.
  if (!s.window) return;
  s.window->MenusChanged();
  s.window->LayoutChanged();
}

void ExitCommand(Session& s) {
  // From the editor, test plays included, Exit leaves the editor.
  if (s.editor.testMode) {
    LeaveEditor(s);
    return;
  }
  s.window->CloseWindow();
}

// The custom game dialog supplies this body.
void PlayDemoClick(Session& s) {
  const Game& g = s.game;
  // In the editor only the shown cave's own demo plays, and never over a
  // recording: only then is a test play set up.
  if (!g.demo.recording && DemoStored(g.Set(), g.currentCave)) PrepareCaveSetUp(s);
  SessionHost host(s);
  // Runs in every case, also when the condition above set nothing up.
  PlayDemoCommand(s.game, host);
}

void PlayCaveDemo(Session& s) {
  Game& g = s.game;
  // Both refusals come before PrepareCaveSetUp, so a key press that cannot play a demo changes
  // nothing.
  if (g.demo.recording || !DemoStored(g.Set(), g.currentCave)) return;
  PrepareCaveSetUp(s);
  SessionHost host(s);
  g.demo.cycle = false;
  StartDemoPlayback(g, host);
}

void PlayDemoOf(Session& s, int cave, const DemoRecord& demo) {
  Game& g = s.game;
  // Only a running recording refuses here. Whether the cave has a stored demo does not matter,
  // since the caller brings the demo to play.
  if (g.demo.recording) return;
  PrepareCaveSetUp(s);
  SessionHost host(s);
  g.demo.cycle = false;
  StartDemoPlayback(g, host, cave, demo);
}

void RecordDemoClick(Session& s) {
  PrepareCaveSetUp(s);
  SessionHost host(s);
  StartDemoRecording(s.game, host);
}

bool LoadGameFile(Session& s, const std::string& path) {
  // Nothing of the running game is reset until the switch is passed. Three outcomes show a message
  // and return false, while a failed read throws, so callers must be ready for both.
  switch (OpenCaveSet(s.document, path)) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::Missing:
    case OpenOutcome::Unreadable:
    case OpenOutcome::WrongSize:
      s.window->ShowProblem(FillIn(s.language.Text("Messages", "NotACaveSet"), {FailureIn(s.language, OpenFailure(path))}));
      return false;
    case OpenOutcome::ReadFailed: throw std::runtime_error(FillIn(s.language.Text("Messages", "CannotReadSet"), {path}));
  }
  Game& g = s.game;
  // Recording and playback end before the new game is prepared, and play starts again at the first
  // cave and level with no score.
  g.demo.recording = g.demo.playing = false;
  g.currentCave = g.currentLevel = 0;
  g.score = 0;
  s.screen.introRunning = false;
  PrepareNewGame(g);
  SessionHost host(s);
  EnterTitleScreen(host);
  s.window->MenusChanged();
  return true;
}

void LoadGameClick(Session& s) {
  // In the editor the same item loads through the editor, with its question
  // (and during a test play it loads nothing).
  if (s.editor.testMode) {
    RunEditorCommand(s, EditorCommand::Load);
    return;
  }
  SessionHost host(s);
  // The loops stop before the file dialog opens, and cancelling it does not start them again here.
  StopLoopingSounds(s.game, host);
  const auto chosen = s.window->ChooseCaveSetFile(LocateFile(s.folders.Levels()));
  if (!chosen || chosen->empty()) return;
  // The result can be dropped, because LoadGameFile has already shown the player why a file was
  // refused.
  LoadGameFile(s, *chosen);
}

void HighScoreNameEntered(Session& s, const std::string& name) {
  // The score must be handed over before it is cleared; afterwards zero is left, so the same score
  // is not entered twice.
  EnterHighScoreName(s.game, s.lastScore, name);
  s.lastScore = 0;
}

}  // namespace gravlin

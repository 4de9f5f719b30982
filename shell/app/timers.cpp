// The two timers and the focus: one frame per game-timer tick, the cave
// clock, and what losing and regaining the focus stops and restarts.
#include "engine/engine.h"
#include "engine/frame_clock.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/app/editor_solve.h"
#include "shell/app/recovery.h"
#include "shell/app/session_host.h"
#include "shell/cave_screen.h"
#include "shell/editor_frame.h"
#include "shell/title_frame.h"

namespace gravlin {

void GameTimer(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  CountDownLifeBanner(s.screen);
  PollSolve(s);
  // Each screen's frame sizes and clears the surface itself, once.
  switch (s.mode) {
    case ShellMode::Playing: {
      const bool scans = g.caveState == StatePlay && g.subFrame == 0;
      PlayTick(g, host, s.keys, s.screen, s.surface, s.graphics);
      // A tap waits for the scan that reads it; outside live play none is due.
      const bool live = g.caveState == StatePlay && !g.demo.playing;
      if (scans || !live) s.keys.ScanBoundary(live);
      break;
    }
    case ShellMode::Title:
      ShowTitleFrame(s.surface, g, s.screen, s.graphics);
      s.keys.ScanBoundary(false);
      break;
    case ShellMode::Editor:
      ShowEditorFrame(s.surface, g, s.editor, s.graphics);
      s.keys.ScanBoundary(false);
      break;
  }
}

void GameClock(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  const bool countdownOut = TitleCountdownStep(s.titleCountdown, s.screen.titleToggle);
  if (s.titleDemoDelay > 0) --s.titleDemoDelay;
  if (s.mode == ShellMode::Title && countdownOut) {
    if (s.titleDemoDelay > 0) {
      host.StartTitleMusic();
    } else {
      g.demo.cycle = AnyDemoStored(g.Set());
      StartDemoPlayback(g, host);
    }
  }
  ClockTick(g, host);
  KeepRecovery(s, RecoveryClockMs());
}

void Deactivation(Session& s) {
  SessionHost host(s);
  StopLoopingSounds(s.game, host);
  host.StopMusic();
  s.window->StopClock();
  s.keys.Clear();
  // The stopped clock writes no recovery copy until the window is back:
  // changes since the last copy are written now.
  KeepRecovery(s, RecoveryClockMs(), true);
}

void Activation(Session& s) {
  s.window->StartClock();
  SettleEditorFile(s);
  if (s.mode == ShellMode::Title) SessionHost(s).StartTitleMusic();
}

void GamePauseWhenMenu(Session& s) {
  SessionHost host(s);
  StopLoopingSounds(s.game, host);
  s.window->StopClock();
}

}  // namespace gravlin

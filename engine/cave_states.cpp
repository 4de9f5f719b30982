// The cave's states frame by frame: play, the curtains, pause, out of time,
// the bonus count and the wait for the next cave.
#include "engine/elements.h"
#include "engine/flow.h"
#include "engine/sounds.h"

namespace gravlin {

using namespace flow;

namespace {

// Freezes SubFrame and HalfToggle while the cave stands still.
void SaveAnimation(Game& g) {
  g.savedSubFrame = g.subFrame;
  g.savedHalfToggle = g.halfToggle;
}

// Takes up the frozen SubFrame and HalfToggle again.
void RestoreAnimation(Game& g) {
  g.subFrame = g.savedSubFrame;
  g.halfToggle = g.savedHalfToggle;
}

void FlipHalfToggleOnSubFrame0(Game& g) {
  if (g.subFrame == 0) g.halfToggle ^= 1;
}

// Reveals cell a of row i during the opening curtain.
void Reveal(Game& g, int a, int i) {
  const auto q = static_cast<size_t>(a + i * g.gridWidth);
  if (i >= CaveHeight(g.currentCave)) g.grid[q] = SteelWall;
  else g.grid[q] = g.startGrid[q];
}

// The input polls of the rest of a frame, one for each of the 13 view rows
// the shell draws: the flags are cleared after the first ten, so a scan sees
// what was polled over the last three of the frame before it.
void PollRestOfFrame(Game& g, InputDevice& device) {
  for (int row = 0; row < 13; ++row) {
    PollInput(g, device);
    if (row < 10) g.input.Clear();
  }
}

void CurtainStates(Game& g, Host& host) {
  switch (g.caveState) {
    case StateClosingCurtain:
      --g.curtainCount;
      FlipHalfToggleOnSubFrame0(g);
      if (g.curtainCount != 0) {
        for (int i = 0; i < FullCaveHeight; ++i) {
          const auto a = g.rng.Draw(FullCaveWidth);
          const auto b = g.rng.Draw(FullCaveWidth);
          g.grid[FullCaveWidth * static_cast<size_t>(i) + a] = Cover;
          g.grid[FullCaveWidth * static_cast<size_t>(i) + b] = Cover;
        }
      } else {
        g.grid.fill(Cover);
        g.curtainCount = 80;
        g.caveState = StateOpeningCurtain;
        host.StopSound(SoundCurtain);
        host.PlaySound(SoundCurtain);
      }
      return;
    case StateOpeningCurtain:
      --g.curtainCount;
      FlipHalfToggleOnSubFrame0(g);
      if (g.curtainCount != 0) {
        for (int i = 0; i < FullCaveHeight; ++i) Reveal(g, static_cast<int>(g.rng.Draw(static_cast<uint32_t>(g.gridWidth))), i);
      } else {
        for (int i = 0; i < FullCaveHeight; ++i)
          for (int a = 0; a < g.gridWidth; ++a) Reveal(g, a, i);
        g.caveState = StatePlay;
      }
      return;
    default: {  // game-over and demo-end curtains
      --g.curtainCount;
      FlipHalfToggleOnSubFrame0(g);
      if (g.curtainCount != 0) {
        for (int i = 0; i < FullCaveHeight; ++i)
          for (int k = 0; k < 4; ++k) g.grid[FullCaveWidth * static_cast<size_t>(i) + g.rng.Draw(FullCaveWidth)] = Cover;
        return;
      }
      g.grid.fill(Cover);
      g.curtainCount = 80;
      if (host.InTestMode()) {
        host.ReturnToEditor();
      } else if (g.demo.cycle) {
        g.currentCave = NextCaveInOrder(g.currentCave);
        StartDemoPlayback(g, host);
      } else {
        PrepareNewGame(g);
        EnterTitleScreen(host);
      }
      return;
    }
  }
}

}  // namespace

FrameReport GameFrame(Game& g, Host& host, InputDevice& device) {
  g.sounds.Clear();

  switch (g.caveState) {
    case StatePlay:
      if (g.subFrame == 0) {
        g.halfToggle ^= 1;
        Scan(g, host, device);
      }
      break;
    case StatePaused:
    case StateOutOfTime:
      RestoreAnimation(g);
      if (g.timeLeft == 0) g.gameRunning = false;
      break;
    case StateBonusCount:
      RestoreAnimation(g);
      if (g.timeLeft > 0) {
        --g.timeLeft;
        if (g.timeLeft == 50) host.PlaySound(SoundLowTimeExit);
        if (g.timeLeft == 0) host.StopSound(SoundExit);
        g.score += g.currentLevel + 1;
        BonusLifeRule(g, host, false);
        HighScoreRule(g);
      } else {
        if (g.InIntermission() && g.lives < 9) ++g.lives;
        StopLoopingSounds(g, host);
        g.caveState = StateNextCaveWait;
      }
      break;
    case StateNextCaveWait:
      RestoreAnimation(g);
      if (--g.nextCaveWait == 0) {
        if (host.InTestMode()) {
          host.ReturnToEditor();
        } else {
          StepToPlayableCave(g);
          SetUpCave(g, host);
        }
      }
      break;
    case StateClosingCurtain:
    case StateOpeningCurtain:
    case StateGameOverCurtain:
    case StateDemoEndCurtain:
      CurtainStates(g, host);
      break;
    default:
      break;
  }

  FrameReport report;
  report.ran = true;
  report.events = g.events;
  g.events = {};
  return report;
}

void EndGameFrame(Game& g, Host& host, InputDevice& device) {
  PollRestOfFrame(g, device);

  if (g.timeLeft == 0 && g.caveState < StateBonusCount) {
    if (g.demo.recording) {
      // The recording ends here and its own curtain follows.
      EndDemoRecording(g, host);
    } else {
      g.caveState = StateOutOfTime;
      SaveAnimation(g);
    }
  }

  g.subFrame = static_cast<uint8_t>((g.subFrame + 1) & 7);
  if (g.subFrame == 1) PlayFrameSounds(g, host);
}

FrameReport WholeGameFrame(Game& g, Host& host, InputDevice& device) {
  const FrameReport report = GameFrame(g, host, device);
  EndGameFrame(g, host, device);
  return report;
}

FrameReport GameTimerTick(Game& g, Host& host, InputDevice& device) {
  if (!host.InPlayingMode()) return {};
  return WholeGameFrame(g, host, device);
}

void PauseToggle(Game& g, Host& host) {
  if (!host.InPlayingMode()) return;
  if (g.caveState == StatePlay) {
    StopLoopingSounds(g, host);
    SaveAnimation(g);
    host.PlaySound(SoundClick);
    g.caveState = StatePaused;
  } else if (g.caveState == StatePaused) {
    RestoreAnimation(g);
    host.PlaySound(SoundClick);
    g.caveState = StatePlay;
  }
}

}  // namespace gravlin

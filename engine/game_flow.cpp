// The per-frame handler, the cave clock, cave set-up and the life of a game.
#include <algorithm>

#include "engine/elements.h"
#include "engine/engine.h"
#include "engine/sounds.h"

namespace gravlin {

namespace {

// GameFrame advances subFrame in all states, so a frozen picture is had by saving the pair once
// and restoring it at the start of each frame that stands still.
void SaveAnimation(Game& g) {
  g.savedSubFrame = g.subFrame;
  g.savedHalfToggle = g.halfToggle;
}

void RestoreAnimation(Game& g) {
  g.subFrame = g.savedSubFrame;
  g.halfToggle = g.savedHalfToggle;
}

// As subFrame runs from 0 to 7, this flips once in eight frames, the same pace that StatePlay
// keeps.
void FlipHalfToggleOnSubFrame0(Game& g) {
  if (g.subFrame == 0) g.halfToggle ^= 1;
}

void BonusLifeRule(Game& g, Host& host, bool banner) {
  if (g.score < g.nextBonusLife) return;
  // The threshold moves on even with nine lives, so a life missed then is not given later. One
  // call moves it one step only: a score of 1010 against 500 gives one life and leaves 1000 for
  // the next call.
  g.nextBonusLife += 500;
  if (g.lives < 9) {
    ++g.lives;
    host.PlaySound(SoundBonusLife);
    if (banner) g.lifeBanner = 128;
  }
}

void HighScoreRule(Game& g) {
  if (g.score <= g.highScore) return;
  g.highScore = g.score;
  // This changes the cave set in memory only; the file is written elsewhere.
  WriteSetRecordScore(g.caveSet, RHighScore, g.score);
}

// The next multiple of 500 strictly above the score: 1234 gives 2 * 500 + 500 = 1500, and exactly
// 500 gives 1000.
int32_t NextBonusLifeFor(int32_t score) { return score == 0 ? 500 : (score / 500) * 500 + 500; }

// Reveals cell a of row i during the opening curtain.
void Reveal(Game& g, int a, int i) {
  const auto q = static_cast<size_t>(a + i * g.gridWidth);
  // SetUpCave fills startGrid only up to the cave's height, so the rows below a low cave may hold
  // cells of an earlier one and are shown as steel wall instead.
  if (i >= CaveHeight(g.currentCave)) g.grid[q] = SteelWall;
  else g.grid[q] = g.startGrid[q];
}

void StepToPlayableCave(Game& g) {
  // Takes at least one step, even from a playable cave. Cave 0 level 0 ends the search whether it
  // is playable or not, which keeps a set without playable caves from looping forever.
  do {
    NextCave(g.currentCave, g.currentLevel, true);
  } while (!CaveIsPlayable(g.caveSet, g.currentCave, g.currentLevel) &&
           !(g.currentCave == 0 && g.currentLevel == 0));
}

void ReturnToEditor(Game& g, Host& host) {
  g.mode = ShellMode::Editor;
  host.ReturnToEditor();
}

void LoadCaveVars(Game& g) {
  const CaveSet& s = g.caveSet;
  const int c = g.currentCave, l = g.currentLevel;
  // This is a working copy: ClockTick counts magicTime and amoebaTime down in it, so it must be
  // loaded afresh for each attempt.
  CaveVars& v = g.cave;
  v.caveTime = Param(s, c, l, PCaveTime);
  v.diamondsNeeded = Param(s, c, l, PDiamonds);
  v.value = Param(s, c, l, PValue);
  v.bonus = Param(s, c, l, PBonus);
  v.magicTime = Param(s, c, l, PMagicTime);
  v.amoebaTime = Param(s, c, l, PAmoebaTime);
  v.amoebaMax = Param(s, c, l, PAmoebaMax);
  v.amoebaSlow = Param(s, c, l, PAmoebaSlow);
  v.amoebaFast = Param(s, c, l, PAmoebaFast);
  v.slimePermeability = Param(s, c, l, PSlime);
  v.inBoxDelay = Param(s, c, l, PInBox);
  v.pushing = Param(s, c, l, PPushing);
  for (int i = 0; i < GraphicsSetCount; ++i) v.graphics[static_cast<size_t>(i)] = Param(s, c, l, GraphicsColumn(i));
  v.acidSpeed = Param(s, c, l, PAcidSpeed);
  v.extraTime = ExtraTimeSeconds(Param(s, c, l, PExtraTime));
  v.magicStopsAmoeba = Param(s, c, l, PMagicStopsAmoeba);
  v.bigIntermission = IsIntermissionCave(c) ? 0 : Param(s, c, l, PBigIntermission);
  for (int i = 0; i < TransformCount; ++i) v.transform[static_cast<size_t>(i)] = Param(s, c, l, TransformColumn(i));
  v.slimePenetrated = Param(s, c, l, PSlimePenetrated);
  // One is added to the cave time, so 150 starts at 151. At 255 the sum would wrap to 0 and end
  // the cave at once, so that value is kept as it is.
  g.timeLeft = v.caveTime == 255 ? 255 : static_cast<uint8_t>(v.caveTime + 1);
}

void PlayFrameSounds(Game& g, Host& host) {
  const FrameSounds& s = g.sounds;
  switch (s.fall) {
    case 1: host.PlaySound(SoundDiamond + static_cast<int>(g.rng.Draw(DiamondSoundChoices))); break;
    case 2: host.PlaySound(SoundBoulder); break;
    case 3: host.PlaySound(SoundBoulderLands); break;
    default: break;
  }
  static constexpr int kMoveEffect[8] = {-1,       SoundStep,      SoundDig,      SoundTakeDiamond,
                                         SoundPush, SoundTakeClock, SoundTakeBomb, SoundPlaceBomb};
  // Value 1 is taken here for its random choice, so the table serves only 2 to 7.
  if (s.move == 1) host.PlaySound(SoundStep + static_cast<int>(g.rng.Draw(StepSoundChoices)));
  else if (s.move >= 2 && s.move <= 7) host.PlaySound(kMoveEffect[s.move]);
  if (s.explosion) host.PlaySound(SoundExplosion + static_cast<int>(g.rng.Draw(ExplosionSoundChoices)));
  if (s.grow == 1) host.PlaySound(SoundAmoebaGrows);
  else if (s.grow == 2) host.PlaySound(SoundSlime);
  if (s.delvinDied) host.PlaySound(SoundDelvinDies);
  if (s.crack) host.PlaySound(SoundCrack);
  if (s.exit) host.PlaySound(SoundExit);
  if (s.lowTimeExit) host.PlaySound(SoundLowTimeExit);
  if (s.wall) host.PlaySound(SoundPush);
  if (s.acidWall == 1) host.PlaySound(SoundAcid);
  else if (s.acidWall == 2) host.PlaySound(SoundFallingWall);
}

// The input polls made while the play frame is drawn: one before each of the
// 13 view rows; the flags are cleared while rows 0..9 are drawn, so a scan
// sees what was polled during the last three rows of the frame before it.
void PollDuringDraw(Game& g, InputDevice& device) {
  for (int row = 0; row < 13; ++row) {
    PollInput(g, device);
    if (row < 10) g.input.Clear();
  }
}

// Each curtain state works by random cells while curtainCount runs down, then finishes the whole
// grid at 0. From 80, that is 79 random frames and one that completes the picture.
void CurtainStates(Game& g, Host& host) {
  switch (g.caveState) {
    case StateClosingCurtain:
      --g.curtainCount;
      FlipHalfToggleOnSubFrame0(g);
      if (g.curtainCount != 0) {
        for (int i = 0; i < FullCaveHeight; ++i) {
          // The two columns may coincide or already be covered, so chance alone does not close the
          // curtain; the fill at the end does. Rows are spaced by FullCaveWidth here, not
          // gridWidth, to cover the full grid in narrow caves too.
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
        // One random cell in each row is revealed per frame, often one already open, so the last
        // frame has to reveal the rest.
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
      // Test play is asked first, so it returns to the editor even when demos are cycling.
      // Otherwise a cycle goes on with the next cave's demo, and a finished game goes to the
      // title.
      if (g.testMode) {
        ReturnToEditor(g, host);
      } else if (g.demo.cycle) {
        g.currentCave = NextCaveInOrder(g.currentCave);
        StartDemoPlayback(g, host);
      } else {
        PrepareNewGame(g);
        EnterTitleScreen(g, host);
      }
      return;
    }
  }
}

}  // namespace

// The flags are cleared with the loops so that the state matches what is heard. Callers use it
// before leaving or freezing play.
void StopLoopingSounds(Game& g, Host& host) {
  host.StopSound(SoundAmoeba);
  g.amoebaSoundOn = false;
  host.StopSound(SoundMagicWall);
  g.magicSoundOn = false;
  host.StopSound(SoundCurtain);
}

void EnterTitleScreen(Game& g, Host& host) {
  g.mode = ShellMode::Title;
  host.StartTitleMusic();
}

void TakeDiamond(Game& g, Host& host) {
  ++g.diamondsCollected;
  // The counter has already gone up, so with 10 needed the tenth diamond still earns value and the
  // eleventh earns bonus.
  g.score += g.diamondsCollected <= g.cave.diamondsNeeded ? g.cave.value : g.cave.bonus;
  if (!g.InDemo()) BonusLifeRule(g, host, true);
  // Equality makes the flash and the crack happen once, at the diamond that fills the quota. With
  // none needed it does not happen, since the count is already 1 at the first diamond.
  if (g.diamondsCollected == g.cave.diamondsNeeded) {
    g.whiteFlash = true;
    g.sounds.crack = 1;
  }
  if (!g.InDemo()) HighScoreRule(g);
}

void GameFrame(Game& g, Host& host, InputDevice& device) {
  g.sounds.Clear();

  switch (g.caveState) {
    case StatePlay:
      // The rules run on one frame in eight, and the seven between only draw and poll. At 14 ms a
      // frame that is a scan every 112 ms.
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
        // One second is turned into points on each frame, each worth the level index plus one: 60
        // seconds at index 2 give 180 points.
        --g.timeLeft;
        if (g.timeLeft == 50) host.PlaySound(SoundLowTimeExit);
        if (g.timeLeft == 0) host.StopSound(SoundExit);
        g.score += g.currentLevel + 1;
        BonusLifeRule(g, host, false);
        HighScoreRule(g);
      } else {
        // Completing an intermission earns a life, within the limit of nine.
        if (g.InIntermission() && g.lives < 9) ++g.lives;
        StopLoopingSounds(g, host);
        g.caveState = StateNextCaveWait;
      }
      break;
    case StateNextCaveWait:
      RestoreAnimation(g);
      // The count is lowered before the test, so it must be at least 1 on entry; an unsigned 0
      // would wrap to 255 and delay the next cave.
      if (--g.nextCaveWait == 0) {
        if (g.testMode) {
          ReturnToEditor(g, host);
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

  if (IsIntermissionCave(g.currentCave)) {
    g.view.originX = g.view.originY = 0;
  } else {
    host.ScrollView();
  }
  host.DrawPlayFrame();
  // Raised by a scan at sub-frame 0, the flash is drawn in sub-frames 0 to 4, because it is
  // cleared only after the draw.
  if (g.whiteFlash && g.subFrame == 4) g.whiteFlash = false;
  PollDuringDraw(g, device);

  // This relies on the order of CaveStateValue: the bonus count, the wait and the two end curtains
  // come later, so they can run with no time left without being turned into StateOutOfTime.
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
  // subFrame is 1 here at the end of the frame whose scan ran at 0, so the flags are played before
  // the next frame clears them.
  if (g.subFrame == 1) PlayFrameSounds(g, host);
}

void GameTimerTick(Game& g, Host& host, InputDevice& device) {
  if (g.lifeBanner > 0) --g.lifeBanner;
  if (g.mode == ShellMode::Playing) GameFrame(g, host, device);
}

void SetUpCave(Game& g, Host& host) {
  g.gridWidth = CaveWidth(g.currentCave);
  g.gridHeight = CaveHeight(g.currentCave);

  if (g.testMode) {
    host.PrepareTestPlay();
    g.score = 0;
    g.lives = 1;
    g.nextBonusLife = 500;
  }

  host.EnterPlayingMode();
  host.StopMusic();
  g.mode = ShellMode::Playing;

  for (int y = 0; y < g.gridHeight; ++y)
    for (int x = 0; x < g.gridWidth; ++x) {
      const auto p = static_cast<size_t>(y * g.gridWidth + x);
      g.variant[p] = static_cast<uint8_t>(g.rng.Draw(4));
      g.startGrid[p] = g.caveSet[CellIndex(x, g.currentCave, g.currentLevel, y)];
      if (g.startGrid[p] == InBox) {
        g.delvinX = static_cast<uint8_t>(x);
        g.delvinY = static_cast<uint8_t>(y);
      }
    }

  LoadCaveVars(g);
  g.highScore = ReadSetRecordScore(g.caveSet, RHighScore);

  g.moveHint.fill(0);
  g.view.counterX = g.view.counterY = 0;
  g.view.offsetX = g.view.offsetY = 0;
  // Not used until the cave is finished: 88 frames are then 11 rounds of eight.
  g.nextCaveWait = 88;
  g.halfToggle = 1;
  g.subFrame = 0;
  g.caveState = StateClosingCurtain;
  host.PlaySound(SoundCurtain);

  g.delvinBorn = false;
  g.faceRight = g.blinkFlag = g.tapFlag = g.moved = false;
  g.delvinAnim = 0;
  g.curtainCount = 80;
  g.whiteFlash = false;
  g.magicState = 0;
  g.diamondsCollected = 0;
  g.amoebaCount = g.amoebaCountPrev = 0;
  g.amoebaRoom = g.amoebaActive = g.amoebaEnclosed = g.amoebaFastDone = false;
  g.amoebaDirection = 0;
  host.StopSound(SoundAmoeba);
  g.amoebaSoundOn = false;
  host.StopSound(SoundMagicWall);
  g.magicSoundOn = false;
  g.pushFallFlag = false;
  // Needs LoadCaveVars to have run; before it, amoebaSlow would still be that of the previous
  // cave.
  g.amoebaProbability = g.cave.amoebaSlow;
  g.gameRunning = true;
  g.dummyHit = false;

  // The continue point is taken on entry, with the lives and score of that moment. Test play and
  // demos must not overwrite it.
  if (host.CaveSetHasFile() && !g.testMode && !g.InDemo()) {
    SetRecordByte(g.caveSet, RContinueCave) = static_cast<uint8_t>(g.currentCave);
    SetRecordByte(g.caveSet, RContinueLevel) = static_cast<uint8_t>(g.currentLevel);
    SetRecordByte(g.caveSet, RContinueLives) = g.lives;
    WriteSetRecordScore(g.caveSet, RContinueScore, g.score);
    host.WriteCaveSetFile();  // a failure is ignored: play goes on
  }

  // Seeding comes after the variants are drawn, so looks may differ between attempts while the
  // generator starts the cave from the same state. The curtain draws follow it, so changing their
  // number would shift what the rules draw.
  g.rng.Seed(10);
}

void ClockTick(Game& g, Host& host) {
  if (g.mode != ShellMode::Playing || g.caveState != StatePlay || !g.delvinBorn) return;

  // Checked before the countdown below, so playback ends in the step that takes the time from 1 to
  // 0.
  if (g.demo.playing && g.timeLeft == 1) EndDemoPlayback(g, host, PlayEnd::Time);

  if (g.timeLeft > 0) {
    --g.timeLeft;
    if (g.timeLeft < 11) host.PlaySound(SoundClockSecond);
  }

  if (g.cave.magicTime > 0 && g.magicState == 1) {
    if (--g.cave.magicTime == 0) {
      DemoSlot slot{&g.caveSet, g.currentCave};
      if (g.demo.playing) {
        // In playback the wall expires by the clock only if the demo holds an expiry of 0; with
        // another value this step leaves the wall active. A recording stores its scan count as
        // that value.
        if (slot.MagicExpiry() == 0) g.magicState = 2;
      } else {
        if (g.demo.recording) slot.SetMagicExpiry(static_cast<uint16_t>(g.demo.scanCount));
        g.magicState = 2;
      }
    }
  }

  if (g.cave.amoebaTime > 0 && g.amoebaActive) {
    --g.cave.amoebaTime;
  } else if (g.cave.amoebaTime == 0 && !g.amoebaFastDone) {
    if (g.demo.recording) {
      g.amoebaProbability = g.cave.amoebaFast;
      DemoSlot{&g.caveSet, g.currentCave}.SetAmoebaSwitch(static_cast<uint16_t>(g.demo.scanCount));
      g.amoebaFastDone = true;
    } else if (!g.demo.playing) {
      g.amoebaProbability = g.cave.amoebaFast;
    }
  }
}

void RestartRequest(Game& g, Host& host) {
  if (g.mode != ShellMode::Playing) return;
  if (g.caveState != StatePlay && g.caveState != StateOutOfTime) return;

  if (g.testMode) {
    ReturnToEditor(g, host);
    return;
  }
  if (g.InDemo()) {
    PrepareNewGame(g);
    host.PlaySound(SoundClick);
    StopLoopingSounds(g, host);
    EnterTitleScreen(g, host);
    return;
  }
  StopLoopingSounds(g, host);
  // Failing an intermission costs no life: a wait of 1 makes the next frame move on to another
  // cave.
  if (g.InIntermission()) {
    g.caveState = StateNextCaveWait;
    g.nextCaveWait = 1;
  } else if (g.lives < 2) {
    // Zero lives in the record tell StartGame and PrepareNewGame that there is no game to
    // continue.
    SetRecordByte(g.caveSet, RContinueLives) = 0;
    g.lives = 0;
    // The score is kept aside because it is cleared before the name is asked for. Asking comes
    // before the file is written, so a name entered during the call is saved with it.
    const int32_t lastScore = g.score;
    g.score = 0;
    g.nextBonusLife = 500;
    g.curtainCount = 100;
    host.PlaySound(SoundCurtain);
    g.caveState = StateGameOverCurtain;
    if (HighScoreQualifies(g.highScores, lastScore)) host.AskHighScoreName(lastScore);
    if (host.CaveSetHasFile()) host.WriteCaveSetFile();
  } else {
    // The life is taken first because SetUpCave stores the remaining lives in the continue point.
    --g.lives;
    SetUpCave(g, host);
  }
}

void EnterHighScoreName(Game& g, int32_t score, const std::string& name) {
  InsertHighScore(g.highScores, score, name);
  StoreHighScores(g.highScores, g.caveSet);
}

void StartGame(Game& g, Host& host) {
  const CaveSet& s = g.caveSet;
  // Lives and score are kept only when the chosen cave and level match a continue point with lives
  // left. They are not loaded here, so PrepareNewGame must have set them before.
  if (g.currentCave != SetRecordByte(s, RContinueCave) || g.currentLevel != SetRecordByte(s, RContinueLevel) ||
      SetRecordByte(s, RContinueLives) == 0) {
    g.lives = 3;
    g.score = 0;
    g.nextBonusLife = 500;
  }
  g.demo.recording = g.demo.playing = false;
  SetUpCave(g, host);
}

void PrepareNewGame(Game& g) {
  g.demo.recording = g.demo.playing = g.demo.cycle = false;
  const CaveSet& s = g.caveSet;
  int cave = SetRecordByte(s, RContinueCave);
  int level = SetRecordByte(s, RContinueLevel);
  if (cave >= CaveCount || level >= LevelCount) {
    // A damaged continue point starts from the beginning.
    cave = 0;
    level = 0;
  }
  const uint8_t lives = SetRecordByte(s, RContinueLives);
  g.currentCave = cave;
  g.currentLevel = level;
  if (lives > 0) {
    g.lives = lives;
    g.score = ReadSetRecordScore(s, RContinueScore);
    // A saved game does not resume in an intermission; it goes on to the next playable cave.
    if (IsIntermissionCave(cave)) StepToPlayableCave(g);
  } else {
    if (IsIntermissionCave(cave)) {
      // Without lives left, an intermission is replaced by cave 4, 8, 12 or 0. For cave 19 the
      // level also goes up, unless its index is already 4.
      static constexpr int kReplacement[4] = {4, 8, 12, 0};
      g.currentCave = kReplacement[cave - FirstIntermission];
      if (cave == 19 && level < 4) g.currentLevel = level + 1;
    }
    g.lives = 0;
    g.score = 0;
  }
  // Must follow both branches, since it depends on the score they set: a game continued at 1700
  // gets its next life at 2000.
  g.nextBonusLife = NextBonusLifeFor(g.score);
}

void PauseToggle(Game& g, Host& host) {
  if (g.mode != ShellMode::Playing) return;
  if (g.caveState == StatePlay) {
    StopLoopingSounds(g, host);
    // GameFrame restores this pair on each paused frame, so it must be saved before the state
    // changes.
    SaveAnimation(g);
    host.PlaySound(SoundClick);
    g.caveState = StatePaused;
  } else if (g.caveState == StatePaused) {
    RestoreAnimation(g);
    host.PlaySound(SoundClick);
    g.caveState = StatePlay;
  }
}

void SkipCave(Game& g, Host& host) {
  if (g.mode != ShellMode::Playing || g.caveState != StatePlay || g.testMode || g.demo.recording) return;
  if (g.demo.playing) {
    NextDemo(g, host);
    return;
  }
  host.PlaySound(SoundClick);
  StopLoopingSounds(g, host);
  // Skipping gives up the running game: the next cave starts with no points and three lives.
  g.score = 0;
  g.lives = 3;
  g.nextBonusLife = 500;
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 1;
}

void RetestCave(Game& g, Host& host) {
  if (!g.testMode || g.InDemo()) return;
  StopLoopingSounds(g, host);
  host.PlaySound(SoundClick);
  SetUpCave(g, host);
}

}  // namespace gravlin

// The life of a game: start, a new game from the continue point, giving up
// a try, skipping a cave, the test play's restart and the high-score name.
#include "engine/flow.h"
#include "engine/sounds.h"

namespace gravlin {

using namespace flow;

namespace {

// Gives the first multiple of BonusLifeStep strictly above the score: 499 gives 500, 500 gives
// 1000 and 1230 gives 1500, so a game continued with a score exactly on a step does not win that
// life again.
int32_t NextBonusLifeFor(int32_t score) {
  return score == 0 ? BonusLifeStep : (score / BonusLifeStep) * BonusLifeStep + BonusLifeStep;
}

}  // namespace

// Always moves on at least once before it tests, so the cave it starts from is not simply
// accepted. Cave 0 at level 0 ends the search even when it is not playable, which keeps a set
// without playable caves from being searched for ever.
void flow::StepToPlayableCave(Game& g) {
  do {
    NextCave(g.currentCave, g.currentLevel, true);
  } while (!CaveIsPlayable(g.Set(), g.currentCave, g.currentLevel) &&
           !(g.currentCave == 0 && g.currentLevel == 0));
}

void EnterTitleScreen(Host& host) {
  host.EnterTitleScreen();
  host.StartTitleMusic();
}

// Giving up is accepted only in play or after time has run out. The test play is checked before
// the demo, so a demo running in the editor also ends there and not on the title screen.
void RestartRequest(Game& g, Host& host) {
  if (!host.InPlayingMode()) return;
  if (g.caveState != StatePlay && g.caveState != StateOutOfTime) return;

  if (host.InTestMode()) {
    host.ReturnToEditor();
    return;
  }
  if (g.InDemo()) {
    PrepareNewGame(g);
    host.PlaySound(SoundClick);
    StopLoopingSounds(g, host);
    EnterTitleScreen(host);
    return;
  }
  StopLoopingSounds(g, host);
  // An intermission costs no life: the game goes on through the wait for the next cave.
  if (g.InIntermission()) {
    g.caveState = StateNextCaveWait;
    g.nextCaveWait = 1;
  } else if (g.lives < 2) {
    // Only the lives change in the stored point; its cave, level and score stay. Zero lives there
    // is what makes StartGame deal out a fresh game.
    ContinuePoint ended = ReadContinuePoint(g.Set());
    ended.lives = 0;
    g.store->StoreContinuePoint(ended);
    g.lives = 0;
    // Kept before the score is cleared, as the table check and the name question below still need
    // it.
    const int32_t lastScore = g.score;
    g.score = 0;
    g.nextBonusLife = BonusLifeStep;
    g.curtainCount = 100;
    host.PlaySound(SoundCurtain);
    g.caveState = StateGameOverCurtain;
    const bool highScore = HighScoreQualifies(g.HighScores(), lastScore);
    if (highScore) host.AskHighScoreName(lastScore);
    // Only a lost high score is told: the ended continue point stays silent.
    if (host.CaveSetHasFile() && !host.WriteCaveSetFile() && highScore) host.RecordNotStored(LostRecord::HighScore);
  } else {
    --g.lives;
    SetUpCave(g, host);
  }
}

void EnterHighScoreName(Game& g, int32_t score, const std::string& name) {
  HighScoreTable table = g.HighScores();
  InsertHighScore(table, score, name);
  g.store->StoreHighScores(table);
}

void StartGame(Game& g, Host& host) {
  const CaveSet& s = g.Set();
  // Lives and score carry over only if the game stands on the continue point's cave and level and
  // that point has lives left.
  if (g.currentCave != SetRecordByte(s, RContinueCave) || g.currentLevel != SetRecordByte(s, RContinueLevel) ||
      SetRecordByte(s, RContinueLives) == 0) {
    g.lives = 3;
    g.score = 0;
    g.nextBonusLife = BonusLifeStep;
  }
  GiveUpDemoRecording(g);
  g.demo.recording = g.demo.playing = false;
  SetUpCave(g, host);
}

void PrepareNewGame(Game& g) {
  GiveUpDemoRecording(g);
  g.demo.recording = g.demo.playing = g.demo.cycle = false;
  const CaveSet& s = g.Set();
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
    if (IsIntermissionCave(cave)) StepToPlayableCave(g);
  } else {
    // With no lives left an intermission is replaced by a regular cave. After cave 19 that is cave
    // 0 one level up, so level 2 becomes 3, while level 4 stays 4.
    if (IsIntermissionCave(cave)) {
      static constexpr int kReplacement[4] = {4, 8, 12, 0};
      g.currentCave = kReplacement[cave - FirstIntermission];
      if (cave == 19 && level < 4) g.currentLevel = level + 1;
    }
    g.lives = 0;
    g.score = 0;
  }
  g.nextBonusLife = NextBonusLifeFor(g.score);
}

void SkipCave(Game& g, Host& host) {
  if (!host.InPlayingMode() || g.caveState != StatePlay || host.InTestMode() || g.demo.recording) return;
  if (g.demo.playing) {
    NextDemo(g, host);
    return;
  }
  host.PlaySound(SoundClick);
  StopLoopingSounds(g, host);
  // Skipping costs the whole score but refills the lives.
  g.score = 0;
  g.lives = 3;
  g.nextBonusLife = BonusLifeStep;
  g.caveState = StateNextCaveWait;
  g.nextCaveWait = 1;
}

void RetestCave(Game& g, Host& host) {
  if (!host.InTestMode() || g.InDemo()) return;
  StopLoopingSounds(g, host);
  host.PlaySound(SoundClick);
  SetUpCave(g, host);
}

}  // namespace gravlin

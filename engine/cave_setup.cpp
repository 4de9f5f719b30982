// Cave set-up: the current cave and level copied out of the set, their
// variables loaded and every counter of a fresh cave reset.
#include "engine/elements.h"
#include "engine/flow.h"
#include "engine/sounds.h"

namespace gravlin {

namespace {

// Copies into g.cave, where ClockTick lowers the countdowns, so the set's own bytes stay as
// stored.
void LoadCaveVars(Game& g) {
  const CaveSet& s = g.Set();
  const int c = g.currentCave, l = g.currentLevel;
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
  // The byte carries an offset of 100: a stored 105 gives 5 seconds, 95 gives -5.
  v.extraTime = ExtraTimeSeconds(Param(s, c, l, PExtraTime));
  v.magicStopsAmoeba = Param(s, c, l, PMagicStopsAmoeba);
  v.bigIntermission = IsIntermissionCave(c) ? 0 : Param(s, c, l, PBigIntermission);
  for (int i = 0; i < TransformCount; ++i) v.transform[static_cast<size_t>(i)] = Param(s, c, l, TransformColumn(i));
  v.slimePenetrated = Param(s, c, l, PSlimePenetrated);
  // 255 is kept because adding 1 would wrap the byte to 0, which EndGameFrame tests for as time
  // run out. A cave time of 120 starts at 121.
  g.timeLeft = v.caveTime == 255 ? 255 : static_cast<uint8_t>(v.caveTime + 1);
}

}  // namespace

// Needs currentCave and currentLevel set. It fills startGrid but not grid: GameFrame covers grid
// in the closing curtain and copies startGrid in during the opening one.
void SetUpCave(Game& g, Host& host) {
  g.gridWidth = CaveWidth(g.currentCave);
  g.gridHeight = CaveHeight(g.currentCave);

  // The shell has prepared a test play before it asked for the set-up.
  if (host.InTestMode()) {
    g.score = 0;
    g.lives = 1;
    g.nextBonusLife = BonusLifeStep;
  }

  host.EnterPlayingMode();
  host.StopMusic();

  for (int y = 0; y < g.gridHeight; ++y)
    for (int x = 0; x < g.gridWidth; ++x) {
      // Cells are packed by gridWidth, as Reveal expects: cell (3, 2) is 43 in an intermission and
      // 83 in a full cave.
      const auto p = static_cast<size_t>(y * g.gridWidth + x);
      g.variant[p] = static_cast<uint8_t>(g.rng.Draw(4));
      g.startGrid[p] = g.Set()[CellIndex(x, g.currentCave, g.currentLevel, y)];
      if (g.startGrid[p] == InBox) {
        g.delvinX = static_cast<uint8_t>(x);
        g.delvinY = static_cast<uint8_t>(y);
      }
    }

  LoadCaveVars(g);
  g.highScore = ReadSetRecordScore(g.Set(), RHighScore);

  g.moveHint.fill(0);
  // The screen's scroll stops and a flash, even one raised before, ends.
  g.events.caveSetUp = true;
  g.events.flashStarted = false;
  g.nextCaveWait = 88;
  g.halfToggle = 1;
  g.subFrame = 0;
  g.caveState = StateClosingCurtain;
  host.PlaySound(SoundCurtain);

  g.delvinBorn = false;
  g.faceRight = g.blinkFlag = g.tapFlag = g.moved = false;
  g.delvinPose = DelvinPose::Standing;
  // Of the closing curtain's 80 frames, 79 scatter covers; the last fills the grid and sets 80
  // again for the opening.
  g.curtainCount = 80;
  g.magicState = MagicDormant;
  g.diamondsCollected = 0;
  g.amoebaCount = g.amoebaCountPrev = 0;
  g.amoebaRoom = g.amoebaActive = g.amoebaEnclosed = g.amoebaFastDone = false;
  g.amoebaDirection = 0;
  host.StopSound(SoundAmoeba);
  g.amoebaSoundOn = false;
  host.StopSound(SoundMagicWall);
  g.magicSoundOn = false;
  g.pushFallFlag = false;
  // Needs the values LoadCaveVars has read; ClockTick can later replace this with amoebaFast.
  g.amoebaProbability = g.cave.amoebaSlow;
  g.gameRunning = true;
  g.dummyHit = false;

  // Test plays and demos leave the stored continue point alone. The store comes before the file
  // write so that the file can carry the new point.
  if (host.CaveSetHasFile() && !host.InTestMode() && !g.InDemo()) {
    g.store->StoreContinuePoint({static_cast<uint8_t>(g.currentCave), static_cast<uint8_t>(g.currentLevel), g.lives, g.score});
    host.WriteCaveSetFile();  // a failure is ignored: play goes on
  }

  // Seeded after the variant draws, so they do not shift the sequence and the curtains start from
  // the same generator state after each set-up.
  g.rng.Seed(10);
}

}  // namespace gravlin

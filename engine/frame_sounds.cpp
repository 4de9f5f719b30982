// The sounds of a frame: the flags raised by the scan turned into effects,
// and the loops stopped when the cave stands still.
#include "engine/flow.h"
#include "engine/sounds.h"

namespace gravlin {

void flow::PlayFrameSounds(Game& g, Host& host) {
  const FrameSounds& s = g.sounds;
  // Each flag holds a single value, so its group gives at most one effect a frame, while different
  // groups can sound together.
  switch (s.fall) {
    case 1: host.PlaySound(SoundDiamond + static_cast<int>(g.rng.Draw(DiamondSoundChoices))); break;
    case 2: host.PlaySound(SoundBoulder); break;
    case 3: host.PlaySound(SoundBoulderLands); break;
    default: break;
  }
  // Entries 0 and 1 are not reached: 0 means no move, and 1 is handled below with a random choice
  // among the step sounds.
  static constexpr int kMoveEffect[8] = {-1,       SoundStep,      SoundDig,      SoundTakeDiamond,
                                         SoundPush, SoundTakeClock, SoundTakeBomb, SoundPlaceBomb};
  if (s.move == 1) host.PlaySound(SoundStep + static_cast<int>(g.rng.Draw(StepSoundChoices)));
  else if (s.move >= 2 && s.move <= 7) host.PlaySound(kMoveEffect[s.move]);
  // The draw is made only when the flag is raised, and from the generator the cave rules also use,
  // so an added draw shifts their later results.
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

// The two flags must be cleared along with their loops, or they would claim a sound that no longer
// plays.
void StopLoopingSounds(Game& g, Host& host) {
  host.StopSound(SoundAmoeba);
  g.amoebaSoundOn = false;
  host.StopSound(SoundMagicWall);
  g.magicSoundOn = false;
  host.StopSound(SoundCurtain);
}

}  // namespace gravlin

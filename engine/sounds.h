// The sound effects by number: the index of each effect in the sound pack.
// The engine asks for them through Host; the shell plays them.
#pragma once

namespace gravlin {

enum SoundNumber : int {
  SoundDiamond = 0,         // 0..2: a diamond falls, rolls, lands or leaves a magic wall (one drawn)
  SoundBoulder = 3,         // a boulder or solid bomb starts to fall or rolls
  SoundBoulderLands = 4,    // a falling boulder lands; a falling solid bomb comes to rest
  SoundStep = 5,            // 5..6: Delvin steps into empty space (one drawn)
  SoundDig = 7,             // Delvin digs or snaps dirt
  SoundTakeDiamond = 8,
  SoundPush = 9,            // a boulder or bomb is pushed; an expanding wall grows
  SoundDelvinDies = 10,
  SoundExplosion = 11,      // 11..12 (one drawn)
  SoundAmoeba = 13,         // looping while an active amoeba exists
  SoundAmoebaGrows = 14,
  SoundCrack = 15,          // Delvin's birth cracks; the needed diamonds are reached
  SoundCurtain = 16,
  SoundBonusLife = 17,
  SoundLowTimeExit = 18,    // the exit with little time left; the bonus count reaches 50
  SoundExit = 19,           // the exit is reached; stopped when the bonus count ends
  SoundMagicWall = 20,      // looping while a magic wall is active
  SoundClick = 21,          // the command click
  SoundSlime = 22,          // an object seeps through slime
  SoundClockSecond = 23,    // a clock second with fewer than 11 seconds left
  SoundTakeClock = 24,
  SoundTakeBomb = 25,
  SoundPlaceBomb = 26,
  SoundAcid = 27,
  SoundFallingWall = 28,
  SoundCount = 29,
};

// How many effects the random choices pick from, starting at their first.
inline constexpr int DiamondSoundChoices = 3;
inline constexpr int StepSoundChoices = 2;
inline constexpr int ExplosionSoundChoices = 2;

}  // namespace gravlin

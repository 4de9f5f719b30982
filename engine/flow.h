// Shared pieces of the cave flow; internal to the engine.
#pragma once

#include "engine/engine.h"

namespace gravlin::flow {

// Freezes SubFrame and HalfToggle while the cave stands still.
inline void SaveAnimation(Game& g) {
  g.savedSubFrame = g.subFrame;
  g.savedHalfToggle = g.halfToggle;
}

// Takes up the frozen SubFrame and HalfToggle again.
inline void RestoreAnimation(Game& g) {
  g.subFrame = g.savedSubFrame;
  g.halfToggle = g.savedHalfToggle;
}

// A life for every 500 points, up to 9; `banner` shows "BONUS LIFE".
void BonusLifeRule(Game& g, Host& host, bool banner);
// A score above the set's best becomes the best.
void HighScoreRule(Game& g);
// The frame sound flags become sound effects (with their random choices).
void PlayFrameSounds(Game& g, Host& host);
// Steps the play order (with the level wrap) to the next playable cave, or
// up to cave 0 level 0.
void StepToPlayableCave(Game& g);

}  // namespace gravlin::flow

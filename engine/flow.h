// Shared pieces of the cave flow; internal to the engine.
#pragma once

#include "engine/engine.h"

namespace gravlin::flow {

// A life for every BonusLifeStep points, up to 9; `banner` shows "BONUS LIFE".
void BonusLifeRule(Game& g, Host& host, bool banner);
// A score above the set's best becomes the best.
void HighScoreRule(Game& g);
// The frame sound flags become sound effects (with their random choices).
void PlayFrameSounds(Game& g, Host& host);
// Steps the play order (with the level wrap) to the next playable cave, or
// up to cave 0 level 0.
void StepToPlayableCave(Game& g);

}  // namespace gravlin::flow

// Scoring: diamonds taken, bonus lives and the set's best score.
#include "engine/flow.h"
#include "engine/sounds.h"

namespace gravlin {

// Gives at most one life per call: at 1400 points with the threshold at 500, it moves to 1000 and
// the next call gives another.
void flow::BonusLifeRule(Game& g, Host& host, bool banner) {
  if (g.score < g.nextBonusLife) return;
  g.nextBonusLife += BonusLifeStep;
  if (g.lives < 9) {
    ++g.lives;
    host.PlaySound(SoundBonusLife);
    if (banner) g.events.bannerStarted = true;
  }
}

void flow::HighScoreRule(Game& g) {
  if (g.score <= g.highScore) return;
  g.highScore = g.score;
  g.store->StoreBestScore(g.score);
}

void TakeDiamond(Game& g, Host& host) {
  ++g.diamondsCollected;
  // The count is raised first, so with 3 needed the third diamond still pays value and the fourth
  // pays bonus.
  g.score += g.diamondsCollected <= g.cave.diamondsNeeded ? g.cave.value : g.cave.bonus;
  if (!g.InDemo()) flow::BonusLifeRule(g, host, true);
  if (g.diamondsCollected == g.cave.diamondsNeeded) {
    g.events.flashStarted = true;
    g.sounds.crack = 1;
  }
  if (!g.InDemo()) flow::HighScoreRule(g);
}

}  // namespace gravlin

// Shared pieces of the cell rules; internal to the engine.
#pragma once

#include "engine/engine.h"

namespace gravlin::rules {

struct Ctx {
  Game& g;
  Host& host;

  int Wrap(int p) const {
    const int n = g.cellCount();
    if (p < 0) return p + n;
    if (p >= n) return p - n;
    return p;
  }
  uint8_t& Cell(int p) { return g.grid[static_cast<size_t>(p)]; }
  uint8_t& Hint(int p) { return g.moveHint[static_cast<size_t>(p)]; }
  uint8_t& Var(int p) { return g.variant[static_cast<size_t>(p)]; }
  uint8_t Result(Transform t) const { return ElementChoice(g.cave.transform[static_cast<size_t>(t)]); }
};

enum class ExplosionKind { Regular, Butterfly, SolidBomb, Bomb };

void Explode(Ctx& c, int p, ExplosionKind kind);
void CreatureRule(Ctx& c, int p);
void DelvinRule(Ctx& c, int p);
void FallingObjectRule(Ctx& c, int p);
void FallingWallRule(Ctx& c, int p);
void AmoebaRule(Ctx& c, int p);
void MagicWallRule(Ctx& c, int p);
void AcidRule(Ctx& c, int p);
void ExpandingWallRule(Ctx& c, int p);
// A dormant magic wall becomes active.
void ActivateMagicWall(Ctx& c);
// What happens at the moment a magic wall turns active (it may stop the amoeba).
void MagicWallActivated(Ctx& c);

inline bool IsDelvin(uint8_t code) { return code == Delvin || code == DelvinWithBomb; }

}  // namespace gravlin::rules

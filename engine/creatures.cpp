// Fireflies, butterflies and their alternative forms, and the explosions.
#include "engine/elements.h"
#include "engine/move_hint.h"
#include "engine/rules.h"

namespace gravlin::rules {

namespace {

// Facings in the order left, up, right, down.
enum Facing { FLeft = 0, FUp = 1, FRight = 2, FDown = 3 };

// What sets the four creatures apart; CreatureRule itself is shared and reads its choices from
// here.
struct CreatureKind {
  uint8_t code[4];         // plain code by facing
  // Codes for a creature that has just moved right or down, onto a cell the scan has yet to reach.
  // They are missing from kCreatureTable, so CreatureRule passes over them and the creature moves
  // once per scan.
  uint8_t scannedRight, scannedDown;
  bool prefersLeft;
  ExplosionKind explodesAs;
};

constexpr CreatureKind kFirefly = {{FireflyLeft, FireflyUp, FireflyRight, FireflyDown},
                                   FireflyRightScanned, FireflyDownScanned, true, ExplosionKind::Regular};
constexpr CreatureKind kButterfly = {{ButterflyLeft, ButterflyUp, ButterflyRight, ButterflyDown},
                                     ButterflyRightScanned, ButterflyDownScanned, false, ExplosionKind::Butterfly};
// Steers like kFirefly but explodes like kButterfly; kAltButterfly is the reverse.
constexpr CreatureKind kAltFirefly = {{AltFireflyLeft, AltFireflyUp, AltFireflyRight, AltFireflyDown},
                                      AltFireflyRightScanned, AltFireflyDownScanned, true, ExplosionKind::Butterfly};
constexpr CreatureKind kAltButterfly = {{AltButterflyLeft, AltButterflyUp, AltButterflyRight, AltButterflyDown},
                                        AltButterflyRightScanned, AltButterflyDownScanned, false,
                                        ExplosionKind::Regular};

// The left-hand side of each facing: left->down, up->left, right->up, down->right.
constexpr Facing kLeftHand[4] = {FDown, FLeft, FUp, FRight};
constexpr Facing kRightHand[4] = {FUp, FRight, FDown, FLeft};
// Names the side the creature came from, so a move to the left gives FromRight.
constexpr MoveFrom kMoveHint[4] = {FromRight, FromBelow, FromLeft, FromAbove};

// The order fixes the kind numbers in CreatureTable: index 2, kAltFirefly, is kind 3.
constexpr const CreatureKind* kKinds[4] = {&kFirefly, &kButterfly, &kAltFirefly, &kAltButterfly};

// Creature kind (1..4, 0 none) and facing by element code.
struct CreatureTable {
  uint8_t kind[256]{};
  uint8_t facing[256]{};
  constexpr CreatureTable() {
    for (int k = 0; k < 4; ++k)
      for (int f = 0; f < 4; ++f) {
        // Stored as k + 1 because 0, the initial value, has to mean "no creature"; Identify takes
        // the one off again.
        kind[kKinds[k]->code[f]] = static_cast<uint8_t>(k + 1);
        facing[kKinds[k]->code[f]] = static_cast<uint8_t>(f);
      }
  }
};
constexpr CreatureTable kCreatureTable;

// Leaves kind and facing untouched when it returns false, so callers must test the result before
// using them.
bool Identify(uint8_t code, const CreatureKind*& kind, Facing& facing) {
  if (kCreatureTable.kind[code] == 0) return false;
  kind = kKinds[kCreatureTable.kind[code] - 1];
  facing = static_cast<Facing>(kCreatureTable.facing[code]);
  return true;
}

int Neighbour(Ctx& c, int p, Facing f) {
  switch (f) {
    case FLeft: return c.Wrap(p - 1);
    case FUp: return c.Wrap(p - c.g.gridWidth);
    case FRight: return c.Wrap(p + 1);
    default: return c.Wrap(p + c.g.gridWidth);
  }
}

// The caller must have found the target cell to be Space, as whatever stands there is overwritten.
void MoveCreature(Ctx& c, int p, const CreatureKind& k, Facing f) {
  const int t = Neighbour(c, p, f);
  c.Cell(p) = Space;
  // Left and up lead to cells already passed in this scan, so the plain code will do there.
  c.Cell(t) = f == FRight ? k.scannedRight : f == FDown ? k.scannedDown : k.code[f];
  c.Hint(t) = kMoveHint[f];
}

// The codes a blast writes into cells the scan has already passed and into those it will still
// reach.
struct Stages {
  uint8_t passed, toCome;
};

Stages StagesOf(ExplosionKind kind) {
  switch (kind) {
    case ExplosionKind::Regular: return {Explosion, ExplosionNew};
    case ExplosionKind::Butterfly: return {DiamondBirth, DiamondBirthNew};
    case ExplosionKind::SolidBomb: return {SolidBombExpl, SolidBombExplNew};
    default: return {BombExpl, BombExplNew};
  }
}

bool IsSolidBomb(uint8_t code) {
  return code == BombSolid || code == BombSolidScanned || code == BombFalling || code == BombFallingScanned ||
         code == BombGlued;
}

// One cell caught by an explosion, other than its centre.
void Catch(Ctx& c, int q, bool passed, const Stages& st) {
  const uint8_t code = c.Cell(q);
  // Steel survives, and a solid bomb already exploding keeps its stage. The range test relies on
  // the codes from SolidBombExplDelay to SolidBombExpl4 being consecutive.
  if (code == SteelWall || (code >= SolidBombExplDelay && code <= SolidBombExpl4)) return;
  // A caught solid bomb gets a starting code of its own instead of the stage of the blast that hit
  // it.
  if (IsSolidBomb(code)) {
    c.Cell(q) = passed ? SolidBombExplStart : SolidBombExplDelay;
    return;
  }
  if (IsDelvin(code)) c.g.sounds.delvinDied = 1;
  if (code == Dummy) c.g.dummyHit = true;
  c.Cell(q) = passed ? st.passed : st.toCome;
}

}  // namespace

// The centre is written directly, not through Catch, so it is replaced whatever it holds. It
// counts as passed because the scan is standing on it.
void Explode(Ctx& c, int p, ExplosionKind kind) {
  const Stages st = StagesOf(kind);
  const int w = c.g.gridWidth;
  // A bomb reaches only the four direct neighbours, in a plus shape; the other kinds take the full
  // 3 by 3 block.
  if (kind == ExplosionKind::Bomb) {
    Catch(c, c.Wrap(p - w), true, st);
    Catch(c, c.Wrap(p - 1), true, st);
    c.Cell(p) = st.passed;
    Catch(c, c.Wrap(p + 1), false, st);
    Catch(c, c.Wrap(p + w), false, st);
  } else {
    // Up-left, up, up-right and left are passed; right and the row below are to come.
    const int before[4] = {-w - 1, -w, -w + 1, -1};
    // In a grid 40 wide these are +1, +39, +40 and +41, all later in scan order than p.
    const int after[4] = {1, w - 1, w, w + 1};
    for (int d : before) Catch(c, c.Wrap(p + d), true, st);
    c.Cell(p) = st.passed;
    for (int d : after) Catch(c, c.Wrap(p + d), false, st);
  }
  c.g.sounds.explosion = 1;
}

// Contact is settled before movement: a creature touching a dummy, Delvin or amoeba explodes where
// it stands. Only otherwise does it steer along its preferred side.
void CreatureRule(Ctx& c, int p) {
  const CreatureKind* k = nullptr;
  Facing f = FLeft;
  if (!Identify(c.Cell(p), k, f)) return;

  // All four neighbours are read before anything is changed, because Explode overwrites them.
  // Diagonal cells do not count as contact.
  const uint8_t around[4] = {c.Cell(Neighbour(c, p, FUp)), c.Cell(Neighbour(c, p, FLeft)),
                             c.Cell(Neighbour(c, p, FRight)), c.Cell(Neighbour(c, p, FDown))};
  bool dummy = false, delvin = false, amoeba = false;
  for (uint8_t n : around) {
    dummy |= n == Dummy;
    delvin |= IsDelvin(n);
    amoeba |= n == Amoeba;
  }
  if (dummy) {
    Explode(c, p, k->explodesAs);
    c.g.dummyHit = true;
    return;
  }
  if (delvin) {
    c.g.sounds.delvinDied = 1;
    Explode(c, p, k->explodesAs);
    return;
  }
  if (amoeba) {
    Explode(c, p, k->explodesAs);
    return;
  }

  // A firefly facing left tries down first, then left, and if both are blocked turns to face up. A
  // butterfly facing left tries up, then left, then turns down.
  const Facing first = k->prefersLeft ? kLeftHand[f] : kRightHand[f];
  const Facing last = k->prefersLeft ? kRightHand[f] : kLeftHand[f];
  if (c.Cell(Neighbour(c, p, first)) == Space) {
    MoveCreature(c, p, *k, first);
  } else if (c.Cell(Neighbour(c, p, f)) == Space) {
    MoveCreature(c, p, *k, f);
  } else {
    // Turning takes the whole scan: the creature stays in its cell and tries to move from the new
    // facing next time.
    c.Cell(p) = k->code[last];
  }
}

}  // namespace gravlin::rules

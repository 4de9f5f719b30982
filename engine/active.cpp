// Amoeba, magic wall, acid and expanding walls.
#include "engine/elements.h"
#include "engine/move_hint.h"
#include "engine/rules.h"
#include "engine/sounds.h"

namespace gravlin::rules {

namespace {
bool Open(uint8_t code) { return code == Space || code == Dirt; }
}  // namespace

// Both conversions are decided before growth, from amoebaCountPrev and not from the running
// amoebaCount, so cells do not change the verdict for one another as they are visited. An amoeba
// that was never active is not converted as enclosed.
void AmoebaRule(Ctx& c, int p) {
  Game& g = c.g;
  if (g.amoebaCountPrev >= g.cave.amoebaMax) {
    c.Cell(p) = c.Result(TooBigAmoeba);
    return;
  }
  if (g.amoebaEnclosed && g.amoebaActive) {
    c.Cell(p) = c.Result(EnclosedAmoeba);
    return;
  }
  ++g.amoebaCount;
  if (!g.amoebaSoundOn && g.amoebaActive) {
    g.amoebaSoundOn = true;
    c.host.PlayLoopingSound(SoundAmoeba);
  }
  const int w = g.gridWidth;
  // Up, left, right, down.
  const int n[4] = {c.Wrap(p - w), c.Wrap(p - 1), c.Wrap(p + 1), c.Wrap(p + w)};
  // A cell without an open neighbour returns before any random draw. Moving the draws would shift
  // the sequence for every later user of g.rng.
  if (!Open(c.Cell(n[0])) && !Open(c.Cell(n[1])) && !Open(c.Cell(n[2])) && !Open(c.Cell(n[3]))) return;
  g.amoebaRoom = true;
  g.amoebaActive = true;
  g.amoebaDirection = static_cast<uint8_t>(g.rng.Draw(4));
  const int t = n[g.amoebaDirection];
  const uint8_t target = c.Cell(t);
  if (!Open(target)) return;
  if (!g.rng.Chance(g.amoebaProbability)) return;
  static constexpr MoveFrom kFrom[4] = {FromBelow, FromRight, FromLeft, FromAbove};
  // Up and left (0, 1) are behind the scan and get the plain code. Right and down (2, 3) are still
  // ahead, so the scanned code keeps the new cell from acting in this scan.
  c.Cell(t) = g.amoebaDirection < 2 ? Amoeba : AmoebaScanned;
  c.Hint(t) = MoveHint(kFrom[g.amoebaDirection], target == Dirt ? GroupDirt : GroupPlain);
  g.sounds.grow = 1;
  ++g.amoebaCount;
}

void MagicWallRule(Ctx& c, int /*p*/) {
  if (c.g.magicState == MagicRunning && !c.g.magicSoundOn) {
    c.g.magicSoundOn = true;
    c.host.PlayLoopingSound(SoundMagicWall);
  }
}

void ActivateMagicWall(Ctx& c) {
  if (c.g.magicState != MagicDormant) return;
  c.g.magicState = MagicRunning;
  MagicWallActivated(c);
}

void MagicWallActivated(Ctx& c) {
  Game& g = c.g;
  // Only sets the flag; AmoebaRule then converts the cells one by one.
  if (g.cave.amoebaTime > 0 && g.amoebaActive && g.cave.magicStopsAmoeba == 0) g.amoebaEnclosed = true;
}

void AcidRule(Ctx& c, int p) {
  Game& g = c.g;
  if (!g.rng.Chance(g.cave.acidSpeed)) return;
  const uint8_t eats = c.Result(AcidEats);
  const int w = g.gridWidth;
  const int n[4] = {c.Wrap(p - w), c.Wrap(p - 1), c.Wrap(p + 1), c.Wrap(p + w)};
  static constexpr MoveFrom kFrom[4] = {FromBelow, FromRight, FromLeft, FromAbove};
  for (int i = 0; i < 4; ++i) {
    const uint8_t code = c.Cell(n[i]);
    // Neighbouring acid is rewritten as well as food, so acid to the right or below becomes
    // AcidScanned.
    if (code != Acid && code != eats) continue;
    c.Cell(n[i]) = i < 2 ? Acid : AcidScanned;
    c.Hint(n[i]) = kFrom[i];
  }
  // Reached even when nothing was eaten, so the acid cell is used up either way.
  c.Cell(p) = Explosion2;
  g.sounds.acidWall = 1;
}

void ExpandingWallRule(Ctx& c, int p) {
  const int w = c.g.gridWidth;
  const uint8_t code = c.Cell(p);
  const bool horizontal = code == HorizExpWall || code == BothDirExpWall;
  const bool vertical = code == VertExpWall || code == BothDirExpWall;
  const uint8_t scanned = code == HorizExpWall ? HorizExpWallScanned
                          : code == VertExpWall ? VertExpWallScanned
                                                : BothDirExpWallScanned;
  // Walls grow into Space only, not into Dirt as amoeba does. A HorizExpWall between two spaces
  // leaves HorizExpWall on its left and HorizExpWallScanned on its right.
  auto grow = [&](int q, uint8_t into, uint8_t hint) {
    if (c.Cell(q) != Space) return;
    c.Cell(q) = into;
    c.Hint(q) = hint;
    c.g.sounds.wall = 1;
  };
  if (vertical) grow(c.Wrap(p - w), code, FromBelow);
  if (horizontal) {
    grow(c.Wrap(p - 1), code, FromRight);
    grow(c.Wrap(p + 1), scanned, FromLeft);
  }
  if (vertical) grow(c.Wrap(p + w), scanned, FromAbove);
}

}  // namespace gravlin::rules

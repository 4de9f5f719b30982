// Boulders, diamonds and solid bombs at rest and falling, and falling walls.
#include "engine/elements.h"
#include "engine/move_hint.h"
#include "engine/rules.h"

namespace gravlin::rules {

namespace {

// The values index kCodes through CodesOf, so their order must stay that of its rows.
enum class Kind { Boulder, Diamond, Bomb };

struct Codes {
  uint8_t rest, falling, fallingScanned, slimeBlocking, slimeHint, fallSound;
};

// rest / falling / falling scanned, the SlimePenetrated value that stops it,
// its hint through slime and its fall sound at rest.
constexpr Codes kCodes[] = {
    {BoulderStationary, BoulderFalling, BoulderFallingScanned, SlimeAllWithoutBoulders, HintThroughSlime, 2},
    {DiamondStationary, DiamondFalling, DiamondFallingScanned, SlimeAllWithoutDiamonds, HintThroughSlime, 1},
    {BombSolid, BombFalling, BombFallingScanned, SlimeAllWithoutBombs, HintBombThroughSlime, 2},
};

const Codes& CodesOf(Kind k) { return kCodes[static_cast<int>(k)]; }

// Moves the object from p to q as code with the hint; a boulder's look goes along.
void MoveObject(Ctx& c, int p, int q, uint8_t code, uint8_t hint, bool moveVariant) {
  c.Cell(p) = Space;
  c.Cell(q) = code;
  c.Hint(q) = hint;
  if (moveVariant) c.Var(q) = c.Var(p);
}

// Rolls off to the left (preferred) or right; false when neither side is free.
bool Roll(Ctx& c, int p, const Codes& k, bool moveVariant) {
  // The side cell and the one below it must both be free: at width 40, an object at 100 rolls left
  // to 99 only if 99 and 139 are Space.
  const int w = c.g.gridWidth;
  const int l = c.Wrap(p - 1), bl = c.Wrap(p - 1 + w);
  if (c.Cell(l) == Space && c.Cell(bl) == Space) {
    MoveObject(c, p, l, k.falling, FromRight, moveVariant);
    return true;
  }
  const int r = c.Wrap(p + 1), br = c.Wrap(p + 1 + w);
  if (c.Cell(r) == Space && c.Cell(br) == Space) {
    // Right, like below, gets the Scanned code, which FallingObjectRule passes over, so the object
    // isn't moved a second time in the same pass. A roll to the left writes the plain code.
    MoveObject(c, p, r, k.fallingScanned, FromLeft, moveVariant);
    return true;
  }
  return false;
}

// Says what a resting object tries to roll off. Cells not listed, such as Dirt, hold it still, and
// a bomb also stays on a glued boulder or diamond.
bool BlocksRolling(uint8_t b, Kind kind) {
  switch (b) {
    case Wall: case BoulderStationary: case DiamondStationary: case BombSolid: case BombGlued:
      return true;
    case BoulderGlued: case DiamondGlued:
      return kind != Kind::Bomb;
    default:
      return false;
  }
}

// Starts an object at rest if it can drop, roll or seep through slime; otherwise nothing is
// written, not even a sound.
void RestingObject(Ctx& c, int p, Kind kind) {
  const Codes& k = CodesOf(kind);
  const int w = c.g.gridWidth;
  const int b = c.Wrap(p + w);
  const uint8_t below = c.Cell(b);
  const bool boulder = kind == Kind::Boulder;
  if (below == Space) {
    MoveObject(c, p, b, k.fallingScanned, FromAbove, boulder);
    c.g.sounds.fall = k.fallSound;
  } else if (BlocksRolling(below, kind)) {
    if (Roll(c, p, k, boulder)) c.g.sounds.fall = k.fallSound;
  } else if (below == Slime) {
    // A kind the slime stops returns before Chance, and Chance is asked before the cell beyond is
    // checked. Reordering these tests changes how often the random generator is called and could
    // shift later random results, also in a demo, which replays only inputs.
    if (c.g.cave.slimePenetrated == k.slimeBlocking) return;
    if (!c.g.rng.Chance(c.g.cave.slimePermeability)) return;
    // The object jumps over the slime, which stays: at width 40, from 100 past slime at 140 to
    // 180.
    const int bb = c.Wrap(p + 2 * w);
    if (c.Cell(bb) != Space) return;
    MoveObject(c, p, bb, k.fallingScanned, k.slimeHint, boulder);
    c.g.sounds.grow = 2;
  }
}

// A falling boulder or diamond meets an active, dormant or expired magic wall at b.
void MagicWallPass(Ctx& c, int p, int b, Kind kind) {
  // Kept because the next line changes the state: the object that wakes the wall is already
  // converted by it, and MagicWallActivated must still run at the end.
  const bool wasDormant = c.g.magicState == MagicDormant;
  if (wasDormant) c.g.magicState = MagicRunning;
  const bool boulder = kind == Kind::Boulder;
  c.Cell(p) = Space;
  const int bb = c.Wrap(b + c.g.gridWidth);
  if (c.g.magicState == MagicRunning && c.Cell(bb) == Space) {
    if (boulder) {
      c.Cell(bb) = DiamondFallingScanned;
      c.Hint(bb) = HintMagicChanged;
    } else {
      // What a diamond becomes is looked up by Result. The resting and falling codes listed are
      // written in Scanned form, so FallingObjectRule leaves the new object alone in this pass;
      // another code goes in as it is, with the hint on the wall cell instead.
      const uint8_t t = c.Result(DiamondInMagic);
      switch (t) {
        case BoulderStationary: c.Cell(bb) = BoulderStationaryScanned; c.Hint(bb) = HintMagicChanged; break;
        case BoulderFalling: c.Cell(bb) = BoulderFallingScanned; c.Hint(bb) = HintMagicChanged; break;
        case DiamondStationary: c.Cell(bb) = DiamondStationaryScanned; c.Hint(bb) = HintMagicDiamond; break;
        case DiamondFalling: c.Cell(bb) = DiamondFallingScanned; c.Hint(bb) = HintMagicDiamond; break;
        case BombSolid: c.Cell(bb) = BombSolidScanned; c.Hint(bb) = 0; break;
        case BombFalling: c.Cell(bb) = BombFallingScanned; c.Hint(bb) = 0; break;
        default:
          c.Cell(bb) = t;
          c.Hint(bb) = 0;
          c.Hint(b) = HintDiamondIntoMagic;
          break;
      }
    }
  } else {
    // Expired, or nothing can come out below: the object is gone.
    c.Hint(b) = boulder ? HintBoulderIntoMagic : HintDiamondIntoMagic;
  }
  if (wasDormant) MagicWallActivated(c);
}

// The code left at p comes from Result for the kind, so it need not be the resting one.
void Land(Ctx& c, int p, Kind kind) {
  c.Cell(p) = c.Result(kind == Kind::Boulder ? FallingBoulder : FallingDiamonds);
  c.g.sounds.fall = kind == Kind::Boulder ? 3 : 1;
}

// Acts by the cell below. When a creature, Delvin or a bomb is hit, only that cell changes; the
// object stays at p in its falling code and can go on in a later scan.
void FallingBoulderOrDiamond(Ctx& c, int p, Kind kind) {
  const Codes& k = CodesOf(kind);
  const int w = c.g.gridWidth;
  const int b = c.Wrap(p + w);
  const uint8_t below = c.Cell(b);
  const bool boulder = kind == Kind::Boulder;
  const uint8_t landSound = boulder ? 3 : 1;
  switch (below) {
    case Space:
      MoveObject(c, p, b, k.fallingScanned, FromAbove, boulder);
      return;
    case Wall: case BoulderStationary: case DiamondStationary: case BoulderGlued: case DiamondGlued:
      // Solid and glued bombs are not in this list as they are in BlocksRolling: a falling object
      // sets them off. The landing sound comes whether it rolls or stops.
      if (!Roll(c, p, k, boulder)) c.Cell(p) = c.Result(boulder ? FallingBoulder : FallingDiamonds);
      c.g.sounds.fall = landSound;
      return;
    case Dirt: case ExitClosed: case ExitOpen: case 6: case SteelWall: case HorizExpWall:
    case ExplosionStart: case ExplosionNew: case Explosion: case Explosion2: case Explosion3: case Explosion4:
    case ButterflyExplStart: case DiamondBirthNew: case DiamondBirth: case DiamondBirth2: case DiamondBirth3:
    case DiamondBirth4: case Amoeba: case Clock: case InBox: case DelvinBirth: case DelvinBirth2:
    case DelvinBirth3: case VertExpWall: case BothDirExpWall: case WallFalling: case Acid: case Bomb:
      Land(c, p, kind);
      return;
    case Dummy:
      if (boulder) {
        Land(c, p, kind);
      } else {
        c.Cell(p) = Space;
        c.Hint(b) = HintDiamondIntoDummy;
        c.g.sounds.move = 3;
        TakeDiamond(c.g, c.host);
      }
      return;
    case FireflyRightScanned: case FireflyDownScanned: case FireflyLeft: case FireflyUp: case FireflyRight:
    case FireflyDown: case AltButterflyDownScanned: case AltButterflyRightScanned: case AltButterflyDown:
    case AltButterflyLeft: case AltButterflyUp: case AltButterflyRight:
      c.Cell(b) = ExplosionStart;
      return;
    case ButterflyDownScanned: case ButterflyRightScanned: case ButterflyDown: case ButterflyLeft:
    case ButterflyUp: case ButterflyRight: case AltFireflyRightScanned: case AltFireflyDownScanned:
    case AltFireflyLeft: case AltFireflyUp: case AltFireflyRight: case AltFireflyDown:
      c.Cell(b) = ButterflyExplStart;
      return;
    case Delvin: case DelvinWithBomb:
      c.Cell(b) = ExplosionStart;
      c.g.sounds.delvinDied = 1;
      return;
    case BombSolid: case BombFalling: case BombGlued:
      c.Cell(b) = SolidBombExplStart;
      return;
    case MagicWall:
      MagicWallPass(c, p, b, kind);
      // The reverse of the fallSound values in kCodes: 1 for a boulder, 2 for a diamond, also when
      // nothing comes out below.
      c.g.sounds.fall = boulder ? 1 : 2;
      return;
    case Slime: {
      if (c.g.cave.slimePenetrated == k.slimeBlocking) return;  // waits on the slime
      // A failed chance or a blocked cell beyond makes the object land, where RestingObject would
      // just leave it as it is.
      const bool pass = c.g.rng.Chance(c.g.cave.slimePermeability);
      const int bb = c.Wrap(p + 2 * w);
      if (pass && c.Cell(bb) == Space) {
        MoveObject(c, p, bb, k.fallingScanned, HintThroughSlime, boulder);
        c.g.sounds.grow = 2;
      } else {
        Land(c, p, kind);
      }
      return;
    }
    default:
      return;  // another falling object, a Scanned code, ...: waits
  }
}

// The bomb explodes at its own cell p, not at the cell it hits. Space, Dirt and Slime are the only
// cells below that don't set it off.
void FallingBomb(Ctx& c, int p) {
  const int w = c.g.gridWidth;
  const int b = c.Wrap(p + w);
  switch (c.Cell(b)) {
    case Space:
      MoveObject(c, p, b, BombFallingScanned, FromAbove, true);
      return;
    case Dirt:
      c.Cell(p) = BombSolid;
      c.g.sounds.fall = 3;
      return;
    case Slime: {
      if (c.g.cave.slimePenetrated == SlimeAllWithoutBombs) return;
      const bool pass = c.g.rng.Chance(c.g.cave.slimePermeability);
      const int bb = c.Wrap(p + 2 * w);
      if (pass && c.Cell(bb) == Space) {
        MoveObject(c, p, bb, BombFallingScanned, HintBombThroughSlime, false);
        c.g.sounds.grow = 2;
      } else {
        c.Cell(p) = BombSolid;
        c.g.sounds.fall = 3;
      }
      return;
    }
    case MagicWall:
      Explode(c, p, ExplosionKind::SolidBomb);
      ActivateMagicWall(c);
      return;
    case Dummy:
      Explode(c, p, ExplosionKind::SolidBomb);
      c.g.dummyHit = true;
      return;
    default:
      Explode(c, p, ExplosionKind::SolidBomb);
      return;
  }
}

}  // namespace

void FallingObjectRule(Ctx& c, int p) {
  switch (c.Cell(p)) {
    case BoulderStationary: RestingObject(c, p, Kind::Boulder); break;
    case DiamondStationary: RestingObject(c, p, Kind::Diamond); break;
    case BombSolid: RestingObject(c, p, Kind::Bomb); break;
    case BoulderFalling: FallingBoulderOrDiamond(c, p, Kind::Boulder); break;
    case DiamondFalling: FallingBoulderOrDiamond(c, p, Kind::Diamond); break;
    case BombFalling: FallingBomb(c, p); break;
    default: break;
  }
}

// Handles a wall at rest (WallFalling) and takes any other code at p as a wall in motion, so the
// caller must pass only those.
void FallingWallRule(Ctx& c, int p) {
  const int w = c.g.gridWidth;
  const int b = c.Wrap(p + w);
  if (c.Cell(p) == WallFalling) {
    // The cell directly below must be free, so a wall with Delvin right under it stays put.
    if (c.Cell(b) != Space) return;
    // Looks at up to 20 cells past b for the first that isn't Space and starts only if it is
    // Delvin. At width 40, from 100, it checks 180, 220 and on to 940. Anything in between hides
    // him, and an empty column leaves the wall at rest.
    for (int k = 2; k <= 21; ++k) {
      const uint8_t seen = c.Cell(c.Wrap(p + k * w));
      if (seen == Space) continue;
      if (IsDelvin(seen)) {
        c.Cell(p) = Space;
        c.Cell(b) = WallFallingFallingScanned;
        c.Hint(b) = FromAbove;
        c.g.sounds.acidWall = 2;
      }
      return;
    }
    return;
  }
  // In motion.
  const uint8_t below = c.Cell(b);
  if (below == Space) {
    c.Cell(p) = Space;
    c.Cell(b) = WallFallingFallingScanned;
    c.Hint(b) = FromAbove;
  } else if (IsDelvin(below)) {
    // The wall itself stays at p in its motion code, so a later scan decides by what is then
    // below.
    c.Cell(b) = ExplosionStart;
    c.g.sounds.delvinDied = 1;
  } else if (below == BombSolid || below == BombGlued) {
    c.Cell(b) = SolidBombExplStart;
  } else {
    // Any other cell stops the wall; back at WallFalling, it must see Delvin again before it
    // falls.
    c.Cell(p) = WallFalling;
    c.g.sounds.acidWall = 2;
  }
}

}  // namespace gravlin::rules

// Delvin: walking, digging, collecting, pushing, snapping, bombs, clocks and
// the exit.
#include <algorithm>

#include "engine/elements.h"
#include "engine/move_hint.h"
#include "engine/rules.h"

namespace gravlin::rules {

namespace {

// These values index kFrom and the flags array in DelvinRule, so all three must keep the same
// order.
enum Dir { DRight = 0, DLeft = 1, DDown = 2, DUp = 3 };

// Where Delvin comes from, by direction (right, left, down, up).
constexpr MoveFrom kFrom[4] = {FromLeft, FromRight, FromAbove, FromBelow};
// The hint of a step in direction d over what the group names.
constexpr uint8_t StepHint(Dir d, MoveGroup over) { return MoveHint(kFrom[d], over); }

// Right and down raise the cell index, so their target is still to come in the running scan. What
// is written there needs its scanned code, or it would be handled a second time in the same scan.
bool Forward(Dir d) { return d == DRight || d == DDown; }

// Delvin standing still, tapping his foot, blinking or both.
DelvinPose IdlePose(bool tapping, bool blinking) {
  if (tapping) return blinking ? DelvinPose::TappingAndBlinking : DelvinPose::Tapping;
  return blinking ? DelvinPose::Blinking : DelvinPose::Standing;
}

// One attempt to act from cell p in direction d. The carrying member is this step's own copy:
// picking up a bomb sets it so that DelvinCode gives the form with the bomb.
struct Step {
  Ctx& c;
  int p;
  Dir d;
  bool carrying;

  // The result is not yet wrapped at the grid's edges; callers pass the sum through Wrap.
  int Offset() const {
    switch (d) {
      case DRight: return 1;
      case DLeft: return -1;
      case DDown: return c.g.gridWidth;
      default: return -c.g.gridWidth;
    }
  }
  uint8_t DelvinCode(bool scanned) const {
    if (carrying) return scanned ? DelvinWithBombScanned : DelvinWithBomb;
    return scanned ? DelvinScanned : Delvin;
  }
  // DelvinRule has already set the coordinates from p, so one step is added here.
  void FollowDelvin() const {
    switch (d) {
      case DRight: ++c.g.delvinX; break;
      case DLeft: --c.g.delvinX; break;
      case DDown: ++c.g.delvinY; break;
      case DUp: --c.g.delvinY; break;
    }
  }
  // Delvin moves from p to t with the code given.
  void MoveTo(int t, uint8_t code, uint8_t hint) const {
    c.Cell(p) = Space;
    c.Cell(t) = code;
    c.Hint(t) = hint;
    FollowDelvin();
  }
};

// Delvin stays where he is, as only the clock's cell changes.
void TakeClock(Step& s, int t) {
  Ctx& c = s.c;
  c.Cell(t) = ClockTaken;
  if (Forward(s.d)) c.Hint(t) = HintClockTaken;
  // The sum is clamped as an int before it is narrowed: 250 left plus 20 extra gives 255, where a
  // plain byte would wrap to 14.
  c.g.timeLeft = static_cast<uint8_t>(std::clamp(c.g.timeLeft + c.g.cave.extraTime, 0, 255));
  c.g.sounds.move = 5;
}

// Pushes the boulder or solid bomb at t towards t2 (right or left only).
// Returns whether it moved.
bool Push(Step& s, int t) {
  Ctx& c = s.c;
  // Only the cell beyond is written here. The pushed object still stands at t until the caller
  // overwrites it, with Delvin in StepWithoutFire or with Space in StepWithFire.
  const int t2 = c.Wrap(t + s.Offset());
  if (c.Cell(t2) != Space) return false;
  // Chance is asked only once the cell beyond is known to be free. Asking earlier would use random
  // numbers for blocked pushes too and shift all later draws.
  if (!c.g.rng.Chance(c.g.cave.pushing)) return false;
  const bool boulder = c.Cell(t) == BoulderStationary;
  const bool right = s.d == DRight;
  if (boulder) {
    c.Cell(t2) = right ? BoulderStationaryScanned : BoulderStationary;
    c.Var(t2) = c.Var(t);
  } else {
    c.Cell(t2) = right ? BombSolidScanned : BombSolid;
  }
  c.Hint(t2) = right ? FromLeft : FromRight;
  c.g.sounds.move = 4;
  return true;
}

void StepWithoutFire(Step& s) {
  Ctx& c = s.c;
  const int t = c.Wrap(s.p + s.Offset());
  // Copied because MoveTo overwrites the cell, while the hint and the sound still depend on what
  // was there.
  const uint8_t target = c.Cell(t);
  const bool forward = Forward(s.d);
  switch (target) {
    case Space:
    case Dirt: {
      // Up from the top row or left from cell 0 wraps to a cell still to come.
      const bool scanned = forward || t > s.p;
      s.MoveTo(t, s.DelvinCode(scanned), target == Space ? StepHint(s.d, GroupPlain) : StepHint(s.d, GroupDirt));
      c.g.sounds.move = target == Space ? 1 : 2;
      return;
    }
    case DiamondStationary:
      s.MoveTo(t, s.DelvinCode(forward), StepHint(s.d, GroupDiamond));
      TakeDiamond(c.g, c.host);
      c.g.sounds.move = 3;
      return;
    case ExitOpen:
      // The exit codes have no form with a bomb, so a carried one disappears here.
      s.MoveTo(t, forward ? DelvinInExitScanned : DelvinInExit, StepHint(s.d, GroupPlain));
      return;
    case Clock:
      TakeClock(s, t);
      return;
    case Bomb:
      if (s.carrying) return;
      // Must be set before DelvinCode is called, or the bomb would vanish from the grid without
      // being carried.
      s.carrying = true;
      s.MoveTo(t, s.DelvinCode(forward), StepHint(s.d, GroupBomb));
      c.g.sounds.move = 6;
      return;
    case BoulderStationary:
    case BombSolid:
      if (s.d != DRight && s.d != DLeft) return;
      if (!Push(s, t)) return;
      s.MoveTo(t, s.DelvinCode(forward), StepHint(s.d, GroupPlain));
      if (s.d == DRight) c.g.pushFallFlag = true;
      return;
    default:
      return;
  }
}

// Acts on the neighbouring cell while Delvin keeps his own, so MoveTo is not used and his
// coordinates stay.
void StepWithFire(Step& s) {
  Ctx& c = s.c;
  const int t = c.Wrap(s.p + s.Offset());
  const bool forward = Forward(s.d);
  switch (c.Cell(t)) {
    case Space:
    case Dirt:
      // Lays the carried bomb, already ignited, and turns Delvin's own cell back to his plain
      // form. Empty space without a bomb in hand changes nothing.
      if (s.carrying) {
        c.Cell(s.p) = Delvin;
        c.Cell(t) = forward ? BombIgnitedScanned : BombIgnited;
        c.g.sounds.move = 7;
      } else if (c.Cell(t) == Dirt) {
        c.Cell(t) = Space;
        c.Hint(t) = HintDirtTaken;
        c.g.sounds.move = 2;
      }
      return;
    case DiamondStationary:
      c.Cell(t) = Space;
      c.Hint(t) = HintDiamondTaken;
      TakeDiamond(c.g, c.host);
      c.g.sounds.move = 3;
      return;
    case ExitOpen:
      c.Cell(t) = Space;
      c.Cell(s.p) = DelvinInExit;
      return;
    case Clock:
      TakeClock(s, t);
      return;
    case Bomb:
      if (s.carrying) return;
      c.Cell(s.p) = DelvinWithBomb;
      c.Cell(t) = Space;
      c.Hint(t) = HintBombTaken;
      c.g.sounds.move = 6;
      return;
    case BoulderStationary:
    case BombSolid:
      if (s.d != DRight && s.d != DLeft) return;
      if (Push(s, t)) c.Cell(t) = Space;
      return;
    default:
      return;
  }
}

}  // namespace

void DelvinRule(Ctx& c, int p) {
  Game& g = c.g;
  // Comes before delvinSeen is set, so a Delvin who blows up here is not counted as seen by this
  // call.
  if (g.dummyHit) {
    g.sounds.delvinDied = 1;
    Explode(c, p, ExplosionKind::Regular);
    return;
  }
  const bool carrying = c.Cell(p) == DelvinWithBomb;
  if (carrying) g.delvinHasBomb = true;
  g.delvinSeen = true;
  g.moved = false;
  g.delvinX = static_cast<uint8_t>(p % g.gridWidth);
  g.delvinY = static_cast<uint8_t>(p / g.gridWidth);

  // ApplyKeys leaves one direction set at a time, so with its flags the loop makes a single step.
  const uint8_t flags[4] = {g.input.right, g.input.left, g.input.down, g.input.up};
  for (int d = 0; d < 4; ++d) {
    if (!flags[d]) continue;
    g.moved = true;
    g.blinkFlag = false;
    if (d == DRight) g.faceRight = true;
    else if (d == DLeft) g.faceRight = false;
    // Up and down leave faceRight alone, so he walks vertically facing the way he last went
    // sideways.
    g.delvinPose = g.faceRight ? DelvinPose::WalkingRight : DelvinPose::WalkingLeft;
    Step s{c, p, static_cast<Dir>(d), carrying};
    if (g.input.fire) StepWithFire(s);
    else StepWithoutFire(s);
  }

  if (!g.moved) {
    // Tapping is drawn afresh in each idle scan, whereas blinking is toggled and lasts until the
    // next toggle or a move. Both draws are made whatever the first one gives.
    g.tapFlag = false;
    if (g.rng.Draw(4) == 0) g.tapFlag = true;
    if (g.rng.Draw(16) == 0) g.blinkFlag = !g.blinkFlag;
    g.delvinPose = IdlePose(g.tapFlag, g.blinkFlag);
  }
}

}  // namespace gravlin::rules

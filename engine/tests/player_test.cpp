// Delvin's rule: steps, digging, taking things, pushing, fire, bombs, the
// clock, the exit, idle animation and the Dummy.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

struct Dir {
  // Used only to label failures.
  const char* name;
  int dx, dy;
  KeyState keys;
  bool forward;  // right or down: the target is still to come
};

// The order right, left, down, up is relied on below: hint lists are indexed by it, entries 0 and
// 1 serve as the sideways directions and 2 and 3 as the vertical ones.
const Dir kDirs[] = {
    {"right", 1, 0, Keys(true, false, false, false), true},
    {"left", -1, 0, Keys(false, true, false, false), false},
    {"down", 0, 1, Keys(false, false, true, false), true},
    {"up", 0, -1, Keys(false, false, false, true), false},
};

// Works on a copy, so the entry in kDirs keeps its keys without fire.
KeyState WithFire(KeyState k) {
  k.button1 = true;
  return k;
}

// Puts Delvin at a fixed spot with a known floor, so that a test only has to set the cells around
// him and the keys. Build starts again from a new arena, which lets loops call it for each case.
class PlayerTest : public EngineTest {
 protected:
  static constexpr int X = 10, Y = 10;
  // Delvin at (10,10) on a floor of dirt (nothing rolls off it), open below him only.
  void Build(uint8_t delvin = Delvin) {
    Arena();
    for (int x = 1; x < 39; ++x) At(x, Y + 1) = Dirt;
    At(X, Y + 1) = Space;
    At(X, Y) = delvin;
    // With 1 a push that is possible succeeds at the first try, so tests do not depend on the
    // random numbers. Tests about the chance itself set their own value after Build.
    g.cave.pushing = 1;
  }
  // The cell k steps away in direction d. It is a reference, so tests use it both to set up and to
  // check; k = 2 is the cell behind the target, where a pushed object lands.
  uint8_t& Target(const Dir& d, int k = 1) { return At(X + k * d.dx, Y + k * d.dy); }
  uint8_t TargetHint(const Dir& d) const { return HintAt(X + d.dx, Y + d.dy); }
};

TEST_F(PlayerTest, StepsOntoSpaceDirtAndDiamonds) {
  struct Kind {
    uint8_t code;
    // One hint for each direction, in the order of kDirs.
    uint8_t hints[4];
    uint8_t sound;
  };
  const Kind kinds[] = {{Space, {2, 3, 1, 4}, 1}, {Dirt, {6, 7, 5, 8}, 2}, {DiamondStationary, {10, 11, 9, 12}, 3}};
  for (const Kind& k : kinds) {
    for (int i = 0; i < 4; ++i) {
      const Dir& d = kDirs[i];
      SCOPED_TRACE(std::string(d.name) + " onto " + std::to_string(k.code));
      Build();
      Target(d) = k.code;
      Target(d, 2) = Space;  // he must not go on in the same scan
      keys.keys = d.keys;
      Step();
      EXPECT_EQ(At(X, Y), Space);
      EXPECT_EQ(Target(d), Delvin);
      EXPECT_EQ(Target(d, 2), Space);
      EXPECT_EQ(TargetHint(d), k.hints[i]);
      // The sound depends on what was stepped on, not on the direction.
      EXPECT_EQ(g.sounds.move, k.sound);
      EXPECT_EQ(g.delvinX, X + d.dx);
      EXPECT_EQ(g.delvinY, Y + d.dy);
      EXPECT_EQ(g.diamondsCollected, k.code == DiamondStationary ? 1 : 0);
      EXPECT_TRUE(g.moved);
    }
  }
}

TEST_F(PlayerTest, FacingAndWalkingAnimation) {
  Build();
  keys.keys = Keys(true, false, false, false);
  Step();
  EXPECT_TRUE(g.faceRight);
  EXPECT_EQ(g.delvinPose, DelvinPose::WalkingRight);
  // Down and up have no pose of their own: the walking pose keeps the side of the last left or
  // right press.
  keys.keys = Keys(false, false, true, false);
  Step();
  EXPECT_EQ(g.delvinPose, DelvinPose::WalkingRight);
  keys.keys = Keys(false, true, false, false);
  Step();
  EXPECT_FALSE(g.faceRight);
  EXPECT_EQ(g.delvinPose, DelvinPose::WalkingLeft);
  keys.keys = Keys(false, false, false, true);
  Step();
  EXPECT_EQ(g.delvinPose, DelvinPose::WalkingLeft);
}

TEST_F(PlayerTest, PressingAgainstAWallIsNotIdle) {
  Build();
  At(X + 1, Y) = Wall;
  // Set beforehand so that the check below shows the key press clearing it.
  g.blinkFlag = true;
  keys.keys = Keys(true, false, false, false);
  // The two idle draws are skipped while he presses against the wall, so the random sequence does
  // not advance.
  EXPECT_EQ(StepCountingDraws(), 0);
  EXPECT_EQ(At(X, Y), Delvin);
  EXPECT_EQ(g.delvinPose, DelvinPose::WalkingRight);
  EXPECT_FALSE(g.blinkFlag);
  EXPECT_TRUE(g.moved);
}

TEST_F(PlayerTest, IdleTapsAndBlinksWithTwoDrawsEachScan) {
  Build();
  bool sawTap = false, sawBlink = false;
  for (int i = 0; i < 400; ++i) {
    // A copy of the generator, so looking ahead does not use up the game's own numbers. The order
    // of the two draws matters: the tap comes first, then the blink.
    Random predict = g.rng;
    const bool tap = predict.Draw(4) == 0;
    const bool blinkToggles = predict.Draw(16) == 0;
    // Tapping is decided afresh in each scan, but blinking is a state that a draw of 0 flips: if
    // it was on and the draw says toggle, it goes off and stays off until the next toggle.
    const bool blink = g.blinkFlag != blinkToggles;
    EXPECT_EQ(StepCountingDraws(), 2);
    EXPECT_EQ(g.tapFlag, tap);
    EXPECT_EQ(g.blinkFlag, blink);
    EXPECT_EQ(g.delvinPose, tap ? (blink ? DelvinPose::TappingAndBlinking : DelvinPose::Tapping)
                                 : (blink ? DelvinPose::Blinking : DelvinPose::Standing));
    sawTap |= tap;
    sawBlink |= blink;
  }
  // Shows that the loop really met both cases, so the checks above did not pass on standing still
  // alone.
  EXPECT_TRUE(sawTap);
  EXPECT_TRUE(sawBlink);
}

TEST_F(PlayerTest, EntersTheOpenExitFromEverySideAndWinsNextScan) {
  for (const Dir& d : kDirs) {
    SCOPED_TRACE(d.name);
    Build();
    Target(d) = ExitOpen;
    keys.keys = d.keys;
    Step();
    EXPECT_EQ(At(X, Y), Space);
    EXPECT_EQ(Target(d), DelvinInExit);
    // Stepping in only changes the cell. The win follows when DelvinInExit is itself scanned,
    // which waits for the next scan even where the exit lies right or below and is still to come.
    EXPECT_EQ(g.caveState, StatePlay);
    keys.Release();
    g.input.Clear();
    Step();
    EXPECT_EQ(g.caveState, StateBonusCount);
    EXPECT_EQ(g.sounds.exit, 1);
    EXPECT_FALSE(g.gameRunning);
  }
  // Snapping the exit with fire.
  for (const Dir& d : kDirs) {
    Build();
    Target(d) = ExitOpen;
    // With fire he stays where he is: the exit cell is emptied and his own cell becomes the one
    // that wins.
    keys.keys = WithFire(d.keys);
    Step();
    EXPECT_EQ(Target(d), Space);
    EXPECT_EQ(At(X, Y), DelvinInExit);
    Step();
    EXPECT_EQ(g.caveState, StateBonusCount);
  }
}

TEST_F(PlayerTest, LowTimeExitSound) {
  // The two sides of the limit: 50 gives the sound, 51 does not.
  for (int time : {50, 51}) {
    Build();
    At(X, Y) = DelvinInExit;
    g.timeLeft = static_cast<uint8_t>(time);
    Step();
    EXPECT_EQ(g.sounds.lowTimeExit, time < 51 ? 1 : 0);
  }
}

TEST_F(PlayerTest, TakesAClockWithoutMoving) {
  for (const Dir& d : kDirs) {
    for (const bool fire : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (fire ? " fire" : ""));
      Build();
      Target(d) = Clock;
      g.timeLeft = 20;
      g.cave.extraTime = 5;
      keys.keys = fire ? WithFire(d.keys) : d.keys;
      Step();
      EXPECT_EQ(At(X, Y), Delvin);
      // A cell still to come turns to dirt in the same scan.
      EXPECT_EQ(Target(d), d.forward ? Dirt : ClockTaken);
      // The hint comes with the change to dirt. To the left or above, the scan has already passed
      // the cell, so it stays ClockTaken without a hint until the next scan.
      EXPECT_EQ(TargetHint(d), d.forward ? 1 : 0);
      // 20 + 5: the time is added once, with or without fire.
      EXPECT_EQ(g.timeLeft, 25);
      EXPECT_EQ(g.sounds.move, 5);
    }
  }
}

TEST_F(PlayerTest, ClockTimeIsClamped) {
  struct Case {
    int extra, before, after;
  };
  // The sum is clamped at both ends before it goes back into a byte: 5 - 10 gives 0, and 250 + 10
  // gives 255 where plain byte arithmetic would wrap to 4.
  for (Case c : {Case{-10, 5, 0}, Case{10, 250, 255}, Case{0, 7, 7}, Case{100, 200, 255}}) {
    Build();
    At(X + 1, Y) = Clock;
    g.cave.extraTime = c.extra;
    g.timeLeft = static_cast<uint8_t>(c.before);
    keys.keys = Keys(true, false, false, false);
    Step();
    EXPECT_EQ(g.timeLeft, c.after) << c.extra << " " << c.before;
  }
}

TEST_F(PlayerTest, PicksUpABombOnlyWhenNotCarrying) {
  const uint8_t hints[4] = {18, 19, 17, 20};
  for (int i = 0; i < 4; ++i) {
    const Dir& d = kDirs[i];
    SCOPED_TRACE(d.name);
    Build();
    Target(d) = Bomb;
    keys.keys = d.keys;
    Step();
    EXPECT_EQ(Target(d), DelvinWithBomb);
    EXPECT_EQ(TargetHint(d), hints[i]);
    EXPECT_EQ(g.sounds.move, 6);
    keys.Release();
    // Polling sets the input flags but does not clear them, so letting go of the keys is not
    // enough: the press already read has to be cleared as well.
    g.input.Clear();
    Step();
    EXPECT_TRUE(g.delvinHasBomb);  // seen once his cell is scanned

    // When he already carries one, the bomb blocks him like a wall and both cells stay as they
    // were.
    Build(DelvinWithBomb);
    Target(d) = Bomb;
    keys.keys = d.keys;
    Step();
    EXPECT_EQ(At(X, Y), DelvinWithBomb);
    EXPECT_EQ(Target(d), Bomb);
  }
}

TEST_F(PlayerTest, CarriesTheBombWhileWalking) {
  for (const Dir& d : kDirs) {
    Build(DelvinWithBomb);
    keys.keys = d.keys;
    Step();
    EXPECT_EQ(Target(d), DelvinWithBomb) << d.name;
  }
}

TEST_F(PlayerTest, NothingElseCanBeEntered) {
  for (uint8_t code : {Wall, SteelWall, ExitClosed, BoulderFalling, DiamondFalling, BoulderGlued, DiamondGlued,
                       BombGlued, BombFalling, MagicWall, Slime, Amoeba, Acid, Dummy, WallFalling}) {
    for (const Dir& d : kDirs) {
      // Falling things behind him in the scan would move before he acts.
      const bool moves = code == BoulderFalling || code == DiamondFalling || code == BombFalling;
      if (moves && !d.forward) continue;
      if (moves) At(X + 1, Y + 1) = Space;
      SCOPED_TRACE(std::to_string(code) + " " + d.name);
      Build();
      Target(d) = code;
      // Free space behind the target, so a refusal comes from the code itself and not from a lack
      // of room.
      Target(d, 2) = Space;
      keys.keys = d.keys;
      Step();
      EXPECT_EQ(At(X, Y), Delvin);
    }
  }
  // Boulders and solid bombs are not pushed up or down.
  for (uint8_t code : {BoulderStationary, BombSolid}) {
    for (int i = 2; i < 4; ++i) {
      Build();
      Target(kDirs[i]) = code;
      Target(kDirs[i], 2) = Space;
      if (i == 2) At(X, Y + 2) = Space;
      keys.keys = kDirs[i].keys;
      // The state must be the same afterwards: a vertical attempt is refused without drawing for
      // the push.
      const uint32_t before = g.rng.state;
      Step();
      EXPECT_EQ(At(X, Y), Delvin);
      EXPECT_EQ(g.rng.state, before);
    }
  }
}

TEST_F(PlayerTest, PushesBouldersAndSolidBombsSideways) {
  for (uint8_t object : {BoulderStationary, BombSolid}) {
    // Right: the object arrives Scanned; floor below keeps it at rest.
    Build();
    At(X + 1, Y) = object;
    // A marker in the boulder's extra value, to see that it travels along with the push.
    VarAt(X + 1, Y) = 3;
    At(X + 2, Y + 1) = Wall;
    keys.keys = Keys(true, false, false, false);
    // The draw for the push is made even when pushing is 1 and the result is certain.
    EXPECT_EQ(StepCountingDraws(), 1);
    EXPECT_EQ(At(X, Y), Space);
    EXPECT_EQ(At(X + 1, Y), Delvin);
    EXPECT_EQ(At(X + 2, Y), object);
    // The cell he enters and the cell the object enters get the same hint: 2 for a push to the
    // right, 3 to the left.
    EXPECT_EQ(HintAt(X + 1, Y), 2);
    EXPECT_EQ(HintAt(X + 2, Y), 2);
    EXPECT_EQ(g.sounds.move, 4);
    if (object == BoulderStationary) {
      EXPECT_EQ(VarAt(X + 2, Y), 3);
    }
    EXPECT_TRUE(g.pushFallFlag);  // nothing consumed it

    // Left.
    Build();
    At(X - 1, Y) = object;
    At(X - 2, Y + 1) = Wall;
    keys.keys = Keys(false, true, false, false);
    Step();
    EXPECT_EQ(At(X - 1, Y), Delvin);
    EXPECT_EQ(At(X - 2, Y), object);
    EXPECT_EQ(HintAt(X - 1, Y), 3);
    EXPECT_EQ(HintAt(X - 2, Y), 3);
    // A push to the left does not leave the flag set: the object lands in a cell the scan has
    // already passed.
    EXPECT_FALSE(g.pushFallFlag);

    // Nothing behind it free: no draw.
    Build();
    At(X + 1, Y) = object;
    At(X + 2, Y) = Dirt;
    keys.keys = Keys(true, false, false, false);
    // A chance of one in four would need a draw, so a count of 0 shows that the room behind the
    // object is checked first.
    g.cave.pushing = 4;
    EXPECT_EQ(StepCountingDraws(), 0);
    EXPECT_EQ(At(X, Y), Delvin);
  }
}

TEST_F(PlayerTest, BoulderPushedOverAGap) {
  // Right: already falling when the scan ends. Left: still at rest.
  Build();
  At(X + 1, Y) = BoulderStationary;
  At(X + 2, Y + 1) = Space;
  keys.keys = Keys(true, false, false, false);
  Step();
  // The boulder lands in a cell still to come, so the same scan finds the space below it, uses up
  // the flag and starts the fall.
  EXPECT_EQ(At(X + 2, Y), BoulderFalling);
  EXPECT_FALSE(g.pushFallFlag);
  keys.Release();
  g.input.Clear();
  Step();
  EXPECT_EQ(At(X + 2, Y + 1), BoulderFalling);

  Build();
  At(X - 1, Y) = BoulderStationary;
  At(X - 2, Y + 1) = Space;
  keys.keys = Keys(false, true, false, false);
  Step();
  // This cell was passed before the push, so nothing looks below the boulder until the next scan.
  // That scan starts the fall and moves it down at once, so both sides reach the next row after
  // two scans.
  EXPECT_EQ(At(X - 2, Y), BoulderStationary);
  keys.Release();
  g.input.Clear();
  Step();
  EXPECT_EQ(At(X - 2, Y + 1), BoulderFalling);
}

TEST_F(PlayerTest, PushFallFlagWaitsForAScannedObjectWithRoomBelow) {
  Build();
  At(X + 1, Y) = BombSolid;
  // The wall keeps the pushed bomb from using up the flag, which therefore outlasts the scan.
  At(X + 2, Y + 1) = Wall;
  keys.keys = Keys(true, false, false, false);
  Step();
  EXPECT_TRUE(g.pushFallFlag);
  keys.Release();
  g.input.Clear();
  // A boulder that arrives Scanned later, with space below, takes the flag.
  At(5, 15) = BoulderStationaryScanned;
  Step();
  // It only changes to falling here and does not move yet.
  EXPECT_EQ(At(5, 15), BoulderFalling);
  EXPECT_FALSE(g.pushFallFlag);
}

TEST_F(PlayerTest, PushingProbability) {
  for (int pushing : {0, 1}) {
    Build();
    g.cave.pushing = static_cast<uint8_t>(pushing);
    At(X + 1, Y) = BoulderStationary;
    for (int x = X + 2; x < 39; ++x) At(x, Y + 1) = Wall;
    keys.keys = Keys(true, false, false, false);
    for (int i = 0; i < 20; ++i) Step();
    // Both 0 and 1 push in each scan: 20 scans take him from x = 10 to 30, with the boulder just
    // ahead at 31.
    EXPECT_EQ(At(X + 20, Y), Delvin) << pushing;
    EXPECT_EQ(At(X + 21, Y), BoulderStationary);
  }
  // Pushing 4: about one scan in four; a failed push leaves him facing it.
  Build();
  g.cave.pushing = 4;
  keys.keys = Keys(true, false, false, false);
  int pushes = 0, tries = 0;
  for (int i = 0; i < 400; ++i) {
    // The scene is laid out again for each try, so an earlier push does not affect the next one.
    At(X, Y) = Delvin;
    At(X + 1, Y) = BoulderStationary;
    At(X + 2, Y) = Space;
    At(X + 2, Y + 1) = Wall;
    At(X + 3, Y) = Wall;
    Step();
    ++tries;
    if (At(X + 1, Y) == Delvin) {
      ++pushes;
    } else {
      EXPECT_EQ(At(X, Y), Delvin);
      EXPECT_TRUE(g.faceRight);
      EXPECT_EQ(g.delvinPose, DelvinPose::WalkingRight);
    }
  }
  // 400 tries at one in four give about 100 pushes. The margin of 40 is more than four standard
  // deviations (about 8.7).
  EXPECT_GT(pushes, tries / 4 - 40);
  EXPECT_LT(pushes, tries / 4 + 40);
}

TEST_F(PlayerTest, FireWithoutABomb) {
  for (const Dir& d : kDirs) {
    SCOPED_TRACE(d.name);
    Build();
    Target(d) = Dirt;
    keys.keys = WithFire(d.keys);
    Step();
    EXPECT_EQ(At(X, Y), Delvin);
    EXPECT_EQ(Target(d), Space);
    // The hint in the emptied cell tells what was taken from it: 2 for dirt, 1 for a diamond, 3
    // for a bomb.
    EXPECT_EQ(TargetHint(d), 2);
    EXPECT_EQ(g.sounds.move, 2);

    Build();
    Target(d) = DiamondStationary;
    keys.keys = WithFire(d.keys);
    Step();
    EXPECT_EQ(At(X, Y), Delvin);
    EXPECT_EQ(Target(d), Space);
    EXPECT_EQ(TargetHint(d), 1);
    EXPECT_EQ(g.diamondsCollected, 1);
    EXPECT_EQ(g.sounds.move, 3);

    Build();
    keys.keys = WithFire(d.keys);
    Step();
    EXPECT_EQ(At(X, Y), Delvin);
    EXPECT_EQ(Target(d), Space);

    Build();
    Target(d) = Bomb;
    keys.keys = WithFire(d.keys);
    Step();
    // The bomb comes to him: his own cell changes code while the target is emptied.
    EXPECT_EQ(At(X, Y), DelvinWithBomb);
    EXPECT_EQ(Target(d), Space);
    EXPECT_EQ(TargetHint(d), 3);
    EXPECT_EQ(g.sounds.move, 6);
  }
}

TEST_F(PlayerTest, FirePlacesTheBombInSpaceOrDirt) {
  for (const Dir& d : kDirs) {
    for (uint8_t ground : {Space, Dirt}) {
      SCOPED_TRACE(std::string(d.name) + " " + std::to_string(ground));
      Build(DelvinWithBomb);
      Target(d) = ground;
      keys.keys = WithFire(d.keys);
      Step();
      EXPECT_EQ(At(X, Y), Delvin);
      // The bomb is still in its first stage at the end of the scan, also when it was put into a
      // cell still to come.
      EXPECT_EQ(Target(d), BombIgnited);
      EXPECT_EQ(g.sounds.move, 7);
    }
  }
}

TEST_F(PlayerTest, PushWithFireLeavesDelvinInPlace) {
  for (const Dir& d : {kDirs[0], kDirs[1]}) {
    Build();
    Target(d) = BoulderStationary;
    At(X + 2 * d.dx, Y + 1) = Wall;
    keys.keys = WithFire(d.keys);
    Step();
    EXPECT_EQ(At(X, Y), Delvin);
    EXPECT_EQ(Target(d), Space);
    EXPECT_EQ(Target(d, 2), BoulderStationary);
    EXPECT_EQ(HintAt(X + 2 * d.dx, Y), d.forward ? 2 : 3);
    EXPECT_EQ(g.sounds.move, 4);
    // Unlike a plain push to the right, one with fire leaves the flag unset, so the boulder over
    // the gap below is still at rest when the scan ends.
    EXPECT_FALSE(g.pushFallFlag);
  }
  // Pushed right with fire over a gap: not falling yet.
  Build();
  At(X + 1, Y) = BoulderStationary;
  At(X + 2, Y + 1) = Space;
  keys.keys = WithFire(Keys(true, false, false, false));
  Step();
  EXPECT_EQ(At(X + 2, Y), BoulderStationary);
}

TEST_F(PlayerTest, WrapsUpFromTheTopRowToACellStillToCome) {
  Arena();
  // Clears the border too; otherwise he could not leave row 0 upwards and come in again at row 21,
  // the last of the 22 rows.
  g.grid.fill(Space);
  At(10, 0) = Delvin;
  keys.keys = Keys(false, false, false, true);
  Step();
  EXPECT_EQ(At(10, 21), Delvin);
  EXPECT_EQ(At(10, 20), Space);  // did not walk on in that scan
  EXPECT_EQ(HintAt(10, 21), 4);
}

TEST_F(PlayerTest, ExplodesOnceTheDummyWasHit) {
  Build();
  g.dummyHit = true;
  keys.keys = Keys(true, false, false, false);
  Step();
  // The hit is acted on before the key: he does not step right, and the explosion covers the
  // neighbouring cell as well as his own.
  EXPECT_EQ(At(X, Y), Explosion);
  EXPECT_EQ(At(X + 1, Y), Explosion);
  EXPECT_EQ(g.sounds.delvinDied, 1);
  EXPECT_FALSE(g.gameRunning);
}

TEST_F(PlayerTest, DiamondWorthValueThenBonus) {
  Build();
  g.cave.diamondsNeeded = 2;
  g.cave.value = 3;
  g.cave.bonus = 11;
  for (int x = X + 1; x <= X + 3; ++x) At(x, Y) = DiamondStationary;
  keys.keys = Keys(true, false, false, false);
  Step();
  EXPECT_EQ(g.score, 3);
  EXPECT_FALSE(Events().flashStarted);
  Step();
  // The second diamond reaches the number needed but still counts the plain value, 3 + 3 = 6. The
  // flash and the crack come with it, and only the third earns the bonus: 6 + 11 = 17.
  EXPECT_EQ(g.score, 6);
  EXPECT_TRUE(Events().flashStarted);
  EXPECT_EQ(g.sounds.crack, 1);
  Step();
  EXPECT_EQ(g.score, 17);
}

}  // namespace
}  // namespace gravlin::test

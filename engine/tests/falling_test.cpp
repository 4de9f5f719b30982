// Boulders, diamonds and solid bombs at rest and falling, slime, the magic
// wall in its three states, and falling walls.
#include <set>

#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

bool In(int c, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), c) != list.end(); }
bool Between(int c, int lo, int hi) { return c >= lo && c <= hi; }

// The object stands well inside the 40 x 22 arena, so the border never takes part. Arena() swaps
// in a fresh Game, so tests that go through several cases call it before each one and set cave
// variables only after it.
class FallingTest : public EngineTest {
 protected:
  // The object at (10,5), the cell below it at (10,6).
  static constexpr int X = 10, Y = 5;
};

// One scan must move the object exactly one cell. The variant is set to 3 because Arena() zeroes
// that grid, so a 3 in the new cell can only have travelled with the object.
TEST_F(FallingTest, AtRestOntoSpaceStartsFalling) {
  struct Row {
    uint8_t rest, landed;
    uint8_t sound;
    // False means the variant is not checked for that kind, not that it has to stay behind.
    bool variantMoves;
  };
  const Row rows[] = {{BoulderStationary, BoulderFalling, 2, true},
                      {DiamondStationary, DiamondFalling, 1, false},
                      {BombSolid, BombFalling, 2, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.rest));
    Arena();
    At(X, Y) = r.rest;
    VarAt(X, Y) = 3;
    const uint32_t before = g.rng.state;
    Step();
    EXPECT_EQ(At(X, Y), Space);
    EXPECT_EQ(At(X, Y + 1), r.landed);  // Scanned, turned back by the pass
    EXPECT_EQ(At(X, Y + 2), Space);     // and not moved on in the same scan
    EXPECT_EQ(HintAt(X, Y + 1), 1);
    EXPECT_EQ(g.sounds.fall, r.sound);
    if (r.variantMoves) {
      EXPECT_EQ(VarAt(X, Y + 1), 3);
    }
    // Starting to fall may not use the generator; an extra draw here would shift the result of
    // every later one.
    EXPECT_EQ(g.rng.state, before);
  }
}

// A side is open only when both the cell beside the object and the cell below that one are Space.
// The three arenas cover both sides open, left closed, and both closed, the last closing one side
// by each of the two cells.
TEST_F(FallingTest, AtRestRollsLeftFirstThenRight) {
  struct Kind {
    uint8_t rest, falling;
    uint8_t sound;
  };
  for (Kind k : {Kind{BoulderStationary, BoulderFalling, 2}, Kind{DiamondStationary, DiamondFalling, 1},
                 Kind{BombSolid, BombFalling, 2}}) {
    SCOPED_TRACE(int(k.rest));
    // Both sides free: left.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Wall;
    VarAt(X, Y) = 2;
    Step();
    EXPECT_EQ(At(X - 1, Y), k.falling);
    EXPECT_EQ(HintAt(X - 1, Y), 3);
    EXPECT_EQ(At(X + 1, Y), Space);
    EXPECT_EQ(g.sounds.fall, k.sound);
    if (k.rest == BoulderStationary) {
      EXPECT_EQ(VarAt(X - 1, Y), 2);
    }
    // Left blocked below: right, arriving Scanned so it waits for the next scan.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Wall;
    // (9,5) stays empty; dirt at (9,6) alone is enough to close the left side.
    At(X - 1, Y + 1) = Dirt;
    Step();
    EXPECT_EQ(At(X + 1, Y), k.falling);
    // A second move in the same scan would have dropped the object into this cell.
    EXPECT_EQ(At(X + 1, Y + 1), Space);
    EXPECT_EQ(HintAt(X + 1, Y), 2);
    EXPECT_EQ(g.sounds.fall, k.sound);
    // Neither side: stays, and no sound.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Wall;
    // Left is closed by the side cell itself, right by the cell under it.
    At(X - 1, Y) = Dirt;
    At(X + 1, Y + 1) = Dirt;
    Step();
    EXPECT_EQ(At(X, Y), k.rest);
    EXPECT_EQ(g.sounds.fall, 0);
  }
}

// Starts at 1 because 0 is Space, where the object drops instead of rolling.
TEST_F(FallingTest, AtRestWhatItRollsOffByCodeBelow) {
  // Both sides open: a code it rolls off sends it left, anything else keeps it.
  for (int below = 1; below < 256; ++below) {
    // Slime has its own test; an explosion starting below takes the object along.
    if (In(below, {Slime, ExplosionStart, ButterflyExplStart, SolidBombExplStart, BombIgnited6})) continue;
    for (uint8_t rest : {BoulderStationary, DiamondStationary, BombSolid}) {
      SCOPED_TRACE(std::to_string(below) + " under " + std::to_string(rest));
      Arena();
      At(X, Y) = rest;
      At(X, Y + 1) = static_cast<uint8_t>(below);
      Step();
      // A resting solid bomb stays on 84 and 86, while boulders and diamonds roll off them.
      const bool rolls = rest == BombSolid ? In(below, {2, 24, 28, 70, 82}) : In(below, {2, 24, 28, 70, 82, 84, 86});
      if (rolls) {
        EXPECT_EQ(At(X, Y), Space);
        EXPECT_NE(At(X - 1, Y), Space);
      } else {
        EXPECT_EQ(At(X - 1, Y), Space);
        EXPECT_EQ(At(X + 1, Y), Space);
        EXPECT_EQ(At(X, Y), rest);
      }
    }
  }
}

// The order under test is: is this kind stopped, then one draw, then is the cell beneath the slime
// free. Moving the draw to another place would change the random sequence even where the object
// ends up in the same cell.
TEST_F(FallingTest, AtRestOnSlime) {
  struct Kind {
    // `through` is the code that comes out under the slime, `blocking` the slimePenetrated value
    // that stops this kind, and `hint` the move hint left in the exit cell.
    uint8_t rest, through, blocking, hint;
  };
  for (Kind k : {Kind{BoulderStationary, BoulderFalling, 2, 9}, Kind{DiamondStationary, DiamondFalling, 3, 9},
                 Kind{BombSolid, BombFalling, 1, 17}}) {
    SCOPED_TRACE(int(k.rest));
    // Permeability 0: always passes to the cell below the slime.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Slime;
    g.cave.slimePermeability = 0;
    EXPECT_EQ(StepCountingDraws(), 1);
    EXPECT_EQ(At(X, Y), Space);
    EXPECT_EQ(At(X, Y + 1), Slime);
    EXPECT_EQ(At(X, Y + 2), k.through);
    EXPECT_EQ(HintAt(X, Y + 2), k.hint);
    EXPECT_EQ(g.sounds.grow, 2);
    // Cell under the slime taken: the draw is still made, nothing moves.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Slime;
    At(X, Y + 2) = SteelWall;
    g.cave.slimePermeability = 0;
    EXPECT_EQ(StepCountingDraws(), 1);
    EXPECT_EQ(At(X, Y), k.rest);
    // The kind that slime stops: no draw at all.
    Arena();
    At(X, Y) = k.rest;
    At(X, Y + 1) = Slime;
    // Permeability 0 would let the object through, so only slimePenetrated can be what holds it.
    g.cave.slimePermeability = 0;
    g.cave.slimePenetrated = k.blocking;
    EXPECT_EQ(StepCountingDraws(), 0);
    EXPECT_EQ(At(X, Y), k.rest);
  }
}

TEST_F(FallingTest, SlimeWithPermeability32PassesAboutOnceIn32) {
  int passes = 0;
  // Arena() seeds the generator, so it must stay outside the loop; inside, each round would repeat
  // the same first draw. With the fixed seed the count is the same on every run.
  Arena();
  g.cave.slimePermeability = 32;
  for (int i = 0; i < 3200; ++i) {
    At(X, Y) = BoulderStationary;
    At(X, Y + 1) = Slime;
    // A boulder that got through in the last round is still in this cell and would block the next
    // one.
    At(X, Y + 2) = Space;
    At(X, Y + 3) = SteelWall;
    Step();
    if (At(X, Y) == Space) ++passes;
  }
  // 3200 scans at one in 32 give about 100 passes; the limits accept 61 to 149.
  EXPECT_GT(passes, 60);
  EXPECT_LT(passes, 150);
}

// What a falling boulder or diamond does by the code below it (both sides
// open, so the codes it rolls off show as a roll).
TEST_F(FallingTest, FallingBoulderAndDiamondByCodeBelow) {
  for (const bool boulder : {true, false}) {
    const uint8_t falling = boulder ? BoulderFalling : DiamondFalling;
    for (int below = 0; below < 256; ++below) {
      SCOPED_TRACE(std::string(boulder ? "boulder on " : "diamond on ") + std::to_string(below));
      Arena();
      g.cave.transform[FallingBoulder] = 28;     // wall falling, to tell the landing apart
      g.cave.transform[FallingDiamonds] = 13;    // closed exit
      g.cave.slimePermeability = 0;
      At(X, Y) = falling;
      At(X, Y + 1) = static_cast<uint8_t>(below);
      if (below != Slime) At(X, Y + 2) = Dirt;  // keeps an object below from moving itself
      At(X, Y + 3) = SteelWall;
      const uint32_t before = g.rng.state;
      Step();
      const uint8_t landed = boulder ? WallFalling : ExitClosed;
      const uint8_t landSound = boulder ? 3 : 1;
      // Code 60 separates the two kinds: a boulder lands on it, a diamond does not.
      const bool lands = In(below, {1, 48, 58, 62, 64, 68, 104}) || Between(below, 4, 8) ||
                         Between(below, 32, 44) || Between(below, 50, 53) || (boulder && below == 60);
      if (In(below, {ExplosionStart, ButterflyExplStart, SolidBombExplStart, BombIgnited6})) {
        // The explosion below takes the object along; only the sound tells landing from waiting.
        EXPECT_EQ(g.sounds.fall, lands ? landSound : 0);
      } else if (below == Space) {
        EXPECT_EQ(At(X, Y + 1), falling);
        EXPECT_EQ(At(X, Y), Space);
        EXPECT_EQ(g.sounds.fall, 0);
      } else if (In(below, {2, 24, 28, 84, 86})) {
        // 70 and 82 make a resting object roll but are absent here, because a falling one sets
        // them off, as a later branch checks. The roll sounds like a landing: 3 for a boulder,
        // against 2 when it rolls from rest.
        EXPECT_EQ(At(X - 1, Y), falling);
        EXPECT_EQ(g.sounds.fall, landSound);
      } else if (lands) {
        EXPECT_EQ(At(X, Y), landed);
        EXPECT_EQ(g.sounds.fall, landSound);
      } else if (below == Dummy) {
        EXPECT_EQ(At(X, Y), Space);
        EXPECT_EQ(g.diamondsCollected, 1);
        EXPECT_EQ(g.sounds.move, 3);
        EXPECT_EQ(HintAt(X, Y + 1), 1);
      } else if (Between(below, 10, 15) || Between(below, 96, 101)) {
        EXPECT_EQ(At(X, Y), Explosion);  // inside the 3 x 3 block
        EXPECT_EQ(At(X, Y + 1), Explosion);
      } else if (Between(below, 16, 21) || Between(below, 90, 95)) {
        EXPECT_EQ(At(X, Y), DiamondBirth);
        EXPECT_EQ(At(X, Y + 1), DiamondBirth);
      } else if (below == Delvin || below == DelvinWithBomb) {
        EXPECT_EQ(At(X, Y), Explosion);
        EXPECT_EQ(g.sounds.delvinDied, 1);
      } else if (In(below, {70, 72, 82})) {
        EXPECT_EQ(At(X, Y), SolidBombExpl);
      } else if (below == MagicWall) {
        // Dirt at (10,7) blocks the exit, so the object is lost, yet the dormant wall still wakes.
        EXPECT_EQ(At(X, Y), Space);
        EXPECT_EQ(g.magicState, 1);
        EXPECT_EQ(g.sounds.fall, boulder ? 1 : 2);
      } else if (below == Slime) {
        EXPECT_EQ(At(X, Y + 2), falling);
        EXPECT_EQ(g.sounds.grow, 2);
      } else {
        // Waits: another falling object, a Scanned code, 74..80, codes above 104.
        EXPECT_EQ(At(X, Y), falling);
        EXPECT_EQ(At(X - 1, Y), Space);
        EXPECT_EQ(g.rng.state, before);
        // A falling object below reaches the dirt at (10,7) in the same scan and makes its own
        // landing sound, so silence cannot be asked for there.
        if (!In(below, {BoulderFalling, DiamondFalling, BombFalling})) {
          EXPECT_EQ(g.sounds.fall, 0);
        }
      }
    }
  }
}

// The boulder below would normally be rolled off, but dirt at (9,5) and (11,6) closes both sides.
// With the default transforms the object comes to rest as its own stationary kind.
TEST_F(FallingTest, FallingOntoAFullSideLands) {
  for (const bool boulder : {true, false}) {
    Arena();
    At(X, Y) = boulder ? BoulderFalling : DiamondFalling;
    At(X, Y + 1) = BoulderStationary;
    At(X, Y + 2) = Dirt;
    At(X - 1, Y) = Dirt;
    At(X + 1, Y + 1) = Dirt;
    Step();
    EXPECT_EQ(At(X, Y), boulder ? BoulderStationary : DiamondStationary);
    EXPECT_EQ(g.sounds.fall, boulder ? 3 : 1);
  }
}

// With one diamond needed, this single catch fills the quota, so it scores the cave's value of 7
// and starts the flash as well. The dummy survives and does not count as hit.
TEST_F(FallingTest, FallingDiamondOntoDummyCountsForDelvin) {
  Arena();
  g.cave.diamondsNeeded = 1;
  g.cave.value = 7;
  At(X, Y) = DiamondFalling;
  At(X, Y + 1) = Dummy;
  Step();
  EXPECT_EQ(g.diamondsCollected, 1);
  EXPECT_EQ(g.score, 7);
  EXPECT_TRUE(Events().flashStarted);
  EXPECT_EQ(At(X, Y + 1), Dummy);
  EXPECT_FALSE(g.dummyHit);
}

// Differs from the resting case when the cell under the slime is taken: after its draw the falling
// object lands, with the sound and change of code that go with it. A blocked kind keeps its
// falling code and waits.
TEST_F(FallingTest, FallingThroughSlime) {
  for (const bool boulder : {true, false}) {
    SCOPED_TRACE(boulder);
    const uint8_t falling = boulder ? BoulderFalling : DiamondFalling;
    // Blocked kind waits without a draw.
    Arena();
    At(X, Y) = falling;
    At(X, Y + 1) = Slime;
    g.cave.slimePenetrated = boulder ? 2 : 3;
    EXPECT_EQ(StepCountingDraws(), 0);
    EXPECT_EQ(At(X, Y), falling);
    // Passing: two cells down, hint 9.
    Arena();
    At(X, Y) = falling;
    VarAt(X, Y) = 1;
    At(X, Y + 1) = Slime;
    g.cave.slimePermeability = 1;
    EXPECT_EQ(StepCountingDraws(), 1);
    EXPECT_EQ(At(X, Y + 2), falling);
    EXPECT_EQ(HintAt(X, Y + 2), 9);
    if (boulder) {
      EXPECT_EQ(VarAt(X, Y + 2), 1);
    }
    // Cell under the slime taken: the draw is made and it lands.
    Arena();
    At(X, Y) = falling;
    At(X, Y + 1) = Slime;
    At(X, Y + 2) = Dirt;
    g.cave.slimePermeability = 1;
    EXPECT_EQ(StepCountingDraws(), 1);
    EXPECT_EQ(At(X, Y), boulder ? BoulderStationary : DiamondStationary);
    EXPECT_EQ(g.sounds.fall, boulder ? 3 : 1);
  }
}

// A falling solid bomb survives on Space, Dirt and Slime only; every other code below sets it off,
// including those a boulder would roll off or wait on.
TEST_F(FallingTest, FallingSolidBombByCodeBelow) {
  for (int below = 0; below < 256; ++below) {
    SCOPED_TRACE(below);
    Arena();
    g.cave.slimePermeability = 0;
    At(X, Y) = BombFalling;
    VarAt(X, Y) = 2;
    At(X, Y + 1) = static_cast<uint8_t>(below);
    Step();
    if (below == Space) {
      EXPECT_EQ(At(X, Y + 1), BombFalling);
      EXPECT_EQ(HintAt(X, Y + 1), 1);
      EXPECT_EQ(VarAt(X, Y + 1), 2);
    } else if (below == Dirt) {
      EXPECT_EQ(At(X, Y), BombSolid);
      EXPECT_EQ(g.sounds.fall, 3);
    } else if (below == Slime) {
      EXPECT_EQ(At(X, Y + 2), BombFalling);
      EXPECT_EQ(HintAt(X, Y + 2), 17);
      EXPECT_EQ(g.sounds.grow, 2);
    } else {
      EXPECT_EQ(At(X, Y), SolidBombExpl);
      EXPECT_EQ(g.sounds.explosion, 1);
      // The blast also has side effects on what was hit: a dummy is marked as hit, and a dormant
      // magic wall is woken.
      EXPECT_EQ(g.dummyHit, below == Dummy);
      EXPECT_EQ(g.magicState, below == MagicWall ? 1 : 0);
    }
  }
}

// Slime never sets the bomb off. A blocked bomb waits in its falling code without a draw; one that
// finds the cell beneath taken makes its draw and comes to rest.
TEST_F(FallingTest, FallingSolidBombOnSlime) {
  Arena();
  At(X, Y) = BombFalling;
  At(X, Y + 1) = Slime;
  g.cave.slimePenetrated = 1;
  EXPECT_EQ(StepCountingDraws(), 0);
  EXPECT_EQ(At(X, Y), BombFalling);
  Arena();
  At(X, Y) = BombFalling;
  At(X, Y + 1) = Slime;
  At(X, Y + 2) = Wall;
  g.cave.slimePermeability = 0;
  EXPECT_EQ(StepCountingDraws(), 1);
  EXPECT_EQ(At(X, Y), BombSolid);
  EXPECT_EQ(g.sounds.fall, 3);
}

class MagicWallTest : public FallingTest {
 protected:
  // Falling object at (10,4), magic wall at (10,5), exit cell (10,6).
  void Build(uint8_t object, uint8_t state) {
    // Has to come before the magic state is set, since it replaces the whole Game.
    Arena();
    At(X, 4) = object;
    At(X, 5) = MagicWall;
    g.magicState = state;
  }
};

TEST_F(MagicWallTest, ActiveWallTurnsBoulderIntoDiamond) {
  Build(BoulderFalling, 1);
  Step();
  EXPECT_EQ(At(X, 4), Space);
  EXPECT_EQ(At(X, 5), MagicWall);
  EXPECT_EQ(At(X, 6), DiamondFalling);
  EXPECT_EQ(At(X, 7), Space);  // has not moved on in that scan
  EXPECT_EQ(HintAt(X, 6), 5);
  EXPECT_EQ(g.sounds.fall, 1);
}

// The transform holds an element index, and `code` is what must appear under the wall for it. The
// hint goes to the exit cell, to the wall cell or to neither, depending on the result: Dirt leaves
// 2 on the wall, BombSolid leaves none.
TEST_F(MagicWallTest, ActiveWallTurnsDiamondIntoItsTransform) {
  struct Case {
    uint8_t index, code, hintBelow, hintWall;
  };
  const Case cases[] = {
      {4, BoulderFalling, 5, 0},   {3, BoulderStationary, 5, 0}, {6, DiamondStationary, 13, 0},
      {7, DiamondFalling, 13, 0},  {37, BombSolid, 0, 0},        {38, BombFalling, 0, 0},
      {1, Dirt, 0, 2},             {2, Space, 0, 2},             {23, Wall, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.index));
    Build(DiamondFalling, 1);
    g.cave.transform[DiamondInMagic] = c.index;
    Step();
    EXPECT_EQ(At(X, 4), Space);
    EXPECT_EQ(At(X, 6), c.code);
    EXPECT_EQ(At(X, 7), Space);
    EXPECT_EQ(HintAt(X, 6), c.hintBelow);
    EXPECT_EQ(HintAt(X, 5), c.hintWall);
    // The sound follows what fell in, not what came out, so it is 2 for each result.
    EXPECT_EQ(g.sounds.fall, 2);
  }
}

// The scan that wakes the wall also converts the object; the first one is not used up by the
// waking.
TEST_F(MagicWallTest, DormantWallWakesAndPasses) {
  Build(DiamondFalling, 0);
  Step();
  EXPECT_EQ(g.magicState, 1);
  EXPECT_EQ(At(X, 6), BoulderFalling);
  EXPECT_EQ(HintAt(X, 6), 5);
}

// An active wall with a blocked exit and an expired wall with a free one both swallow the object.
// The hint then stays on the wall cell and tells a boulder (1) from a diamond (2).
TEST_F(MagicWallTest, ObjectIsGoneWhenBlockedBelowOrExpired) {
  for (const bool boulder : {true, false}) {
    Build(boulder ? BoulderFalling : DiamondFalling, 1);
    At(X, 6) = Dirt;
    Step();
    EXPECT_EQ(At(X, 4), Space);
    EXPECT_EQ(At(X, 6), Dirt);
    EXPECT_EQ(HintAt(X, 5), boulder ? 1 : 2);

    Build(boulder ? BoulderFalling : DiamondFalling, 2);
    Step();
    EXPECT_EQ(At(X, 4), Space);
    EXPECT_EQ(At(X, 6), Space);
    EXPECT_EQ(HintAt(X, 5), boulder ? 1 : 2);
    // An expired wall is not woken again by another object.
    EXPECT_EQ(g.magicState, 2);
  }
}

TEST_F(MagicWallTest, LoopingSoundWhileActive) {
  Build(BoulderFalling, 0);
  g.cave.magicStopsAmoeba = 1;
  Step();  // wakes the wall; the wall cell itself is reached after that
  EXPECT_EQ(FakeHost::Count(host.looped, SoundMagicWall), 1);
  Step();
  // The host's log adds up over the steps, so a count still at 1 means the loop was not started a
  // second time.
  EXPECT_EQ(FakeHost::Count(host.looped, SoundMagicWall), 1);
  // Expires the wall by hand instead of running its time down; the next scan has to stop the loop.
  g.magicState = 2;
  Step();
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundMagicWall), 1);
  EXPECT_FALSE(g.magicSoundOn);
}

TEST_F(MagicWallTest, FallingSolidBombExplodesAndWakesTheWall) {
  Build(BombFalling, 0);
  Step();
  EXPECT_EQ(g.magicState, 1);
  EXPECT_EQ(At(X, 4), SolidBombExpl);
  // The blast replaces the wall cell itself, but the magic state stays active.
  EXPECT_EQ(At(X, 5), SolidBombExpl);
}

class FallingWallTest : public FallingTest {};

// The wall looks down its column through Space and starts only if the first other thing is Delvin,
// with or without a bomb. It changes to its moving code and drops one cell in that same scan.
TEST_F(FallingWallTest, StartsWhenDelvinIsTheFirstThingBelow) {
  for (uint8_t d : {Delvin, DelvinWithBomb}) {
    Arena();
    At(X, 2) = WallFalling;
    At(X, 4) = d;  // one cell of space between
    Step();
    EXPECT_EQ(At(X, 2), Space);
    EXPECT_EQ(At(X, 3), WallFallingFalling);
    EXPECT_EQ(HintAt(X, 3), 1);
    EXPECT_EQ(g.sounds.acidWall, 2);
  }
  // From far above: 19 cells of space.
  Arena();
  // Clears the border too, so the wall can stand in row 0 with rows 1 to 19 empty above Delvin in
  // row 20.
  g.grid.fill(Space);
  At(X, 0) = WallFalling;
  At(X, 20) = Delvin;
  Step();
  EXPECT_EQ(At(X, 1), WallFallingFalling);
}

TEST_F(FallingWallTest, StaysWhenSomethingElseIsInBetweenOrBelow) {
  Arena();
  At(X, 2) = WallFalling;
  // The boulder is the first thing met and hides Delvin behind it; the wall under Delvin closes
  // off the column below.
  At(X, 4) = BoulderStationary;
  At(X, 5) = Delvin;
  At(X, 6) = Wall;
  Step();
  EXPECT_EQ(At(X, 2), WallFalling);
  Arena();
  At(X, 2) = WallFalling;
  At(X, 3) = Delvin;  // directly below: B is not Space
  Step();
  EXPECT_EQ(At(X, 2), WallFalling);
}

// Once moving, the wall no longer needs Delvin beneath it: it falls on through Space without a
// sound, explodes on Delvin, sets off either bomb, and on dirt turns back into its waiting code.
TEST_F(FallingWallTest, InMotion) {
  Arena();
  At(X, 2) = WallFallingFalling;
  Step();
  EXPECT_EQ(At(X, 3), WallFallingFalling);
  EXPECT_EQ(HintAt(X, 3), 1);
  EXPECT_EQ(g.sounds.acidWall, 0);

  Arena();
  At(X, 2) = WallFallingFalling;
  At(X, 3) = Delvin;
  Step();
  EXPECT_EQ(At(X, 3), Explosion);
  EXPECT_EQ(At(X, 2), Explosion);
  EXPECT_EQ(g.sounds.delvinDied, 1);

  for (uint8_t bomb : {BombSolid, BombGlued}) {
    Arena();
    At(X, 2) = WallFallingFalling;
    At(X, 3) = bomb;
    Step();
    EXPECT_EQ(At(X, 3), SolidBombExpl);
  }

  Arena();
  At(X, 2) = WallFallingFalling;
  At(X, 3) = Dirt;
  Step();
  EXPECT_EQ(At(X, 2), WallFalling);
  EXPECT_EQ(g.sounds.acidWall, 2);
}

}  // namespace
}  // namespace gravlin::test

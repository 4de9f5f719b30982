// Amoeba, acid and expanding walls.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

class AmoebaTest : public EngineTest {
 protected:
  static constexpr int X = 10, Y = 10;
  int CountCells(uint8_t code) const {
    // Stops at cellCount() because the grid array can hold more cells than the cave uses.
    return static_cast<int>(std::count(g.grid.begin(), g.grid.begin() + g.cellCount(), code));
  }
};

TEST_F(AmoebaTest, GrowsIntoTheDrawnDirection) {
  // Every direction and both kinds of room, with hints and codes.
  const int dx[4] = {0, -1, 1, 0}, dy[4] = {-1, 0, 0, 1};
  for (int dir = 0; dir < 4; ++dir)
    for (uint8_t room : {Space, Dirt}) {
      SCOPED_TRACE(std::to_string(dir) + " into " + std::to_string(room));
      Arena(40, 22, SteelWall);
      At(X, Y) = Amoeba;
      for (int d = 0; d < 4; ++d) At(X + dx[d], Y + dy[d]) = room;
      g.amoebaProbability = 1;
      // Find a seed whose first draw of range 4 picks this direction.
      uint32_t seed = 1;
      // The direction is the amoeba's first draw, so trying seeds on a separate generator makes
      // the growth predictable without touching the game's own.
      for (;; ++seed) {
        Random r;
        r.Seed(seed);
        if (r.Draw(4) == static_cast<uint32_t>(dir)) break;
      }
      g.rng.Seed(seed);
      // The direction takes one draw and the growth chance another. With P = 1 the second always
      // succeeds, as Draw(4) is below 4, but it is still made.
      EXPECT_EQ(StepCountingDraws(), 2);
      EXPECT_EQ(g.amoebaDirection, dir);
      EXPECT_EQ(At(X + dx[dir], Y + dy[dir]), Amoeba);
      // In the order up, left, right, down; growth into dirt adds 4, so down into dirt gives 5.
      const uint8_t hints[4] = {4, 3, 2, 1};
      EXPECT_EQ(HintAt(X + dx[dir], Y + dy[dir]), hints[dir] + (room == Dirt ? 4 : 0));
      EXPECT_EQ(g.sounds.grow, 1);
      // The total is the same in all four directions, although cells above and to the left are
      // behind the scan and the others ahead of it.
      EXPECT_EQ(g.amoebaCount, 2u);  // the cell itself and the one grown
      EXPECT_EQ(CountCells(Amoeba), 2);
      EXPECT_TRUE(g.amoebaActive);
    }
}

TEST_F(AmoebaTest, ChosenNeighbourTakenMeansOneDraw) {
  Arena(40, 22, SteelWall);
  At(X, Y) = Amoeba;
  At(X + 1, Y) = Space;  // only the right side open
  g.amoebaProbability = 1;
  int growths = 0;
  // Growth needs the one open side to be drawn, a chance of 1 in 4 per scan, so 200 scans are
  // ample. A blocked direction ends the rule before the chance is drawn.
  for (int i = 0; i < 200 && growths == 0; ++i) {
    const int n = StepCountingDraws();
    if (At(X + 1, Y) == Amoeba) {
      ++growths;
      EXPECT_EQ(n, 2);
    } else {
      EXPECT_EQ(n, 1);
    }
  }
  EXPECT_EQ(growths, 1);
}

TEST_F(AmoebaTest, WithoutRoomNoDrawAndNeverStarts) {
  Arena(40, 22, SteelWall);
  At(X, Y) = Amoeba;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(StepCountingDraws(), 0);
  EXPECT_EQ(At(X, Y), Amoeba);
  // Never having had room, the amoeba stays inactive, and Scan marks only an active one as
  // enclosed.
  EXPECT_FALSE(g.amoebaActive);
  EXPECT_FALSE(g.amoebaEnclosed);
  EXPECT_EQ(g.amoebaCountPrev, 1u);
}

TEST_F(AmoebaTest, SlowAndFastProbabilities) {
  // Growth chance per scan with one free side is 1/4 x 1/P.
  for (int p : {1, 4}) {
    int grown = 0;
    Arena(40, 22, SteelWall);
    g.amoebaProbability = static_cast<uint8_t>(p);
    for (int i = 0; i < 4000; ++i) {
      // Both cells are put back before each scan, so every trial starts with the same single open
      // side and the amoeba never becomes enclosed.
      At(X, Y) = Amoeba;
      At(X + 1, Y) = Space;
      Step();
      if (At(X + 1, Y) == Amoeba) ++grown;
    }
    // P = 1 expects 1000 growths and accepts 801 to 1199; P = 4 expects 250 and accepts 201 to
    // 299.
    const int expected = 4000 / (4 * p);
    EXPECT_GT(grown, expected * 8 / 10) << p;
    EXPECT_LT(grown, expected * 12 / 10) << p;
  }
}

TEST_F(AmoebaTest, TooBigTurnsIntoItsTransformInTheNextScan) {
  Arena();
  g.cave.amoebaMax = 4;
  for (int x = 10; x < 14; ++x) At(x, Y) = Amoeba;
  g.amoebaProbability = 200;  // practically no growth
  // This scan only counts the four cells. The size rule reads amoebaCountPrev, so the change comes
  // one scan later.
  Step();
  EXPECT_EQ(g.amoebaCountPrev, 4u);
  EXPECT_EQ(CountCells(Amoeba), 4);
  Step();
  EXPECT_EQ(CountCells(Amoeba), 0);
  // Both codes are counted because a new boulder may already be falling.
  EXPECT_EQ(CountCells(BoulderStationary) + CountCells(BoulderFalling), 4);
}

TEST_F(AmoebaTest, EnclosedAfterGrowingTurnsIntoDiamonds) {
  Arena(40, 22, SteelWall);
  At(X, Y) = Amoeba;
  At(X + 1, Y) = Space;
  g.amoebaProbability = 1;
  while (At(X + 1, Y) != Amoeba) Step();
  EXPECT_TRUE(g.amoebaActive);
  EXPECT_FALSE(g.amoebaEnclosed);
  // Scan sets amoebaEnclosed after its last cell, too late for the amoeba cells of this pass; they
  // turn into diamonds in the next.
  Step();  // no cell has room now
  EXPECT_TRUE(g.amoebaEnclosed);
  EXPECT_EQ(CountCells(Amoeba), 2);
  Step();
  EXPECT_EQ(At(X, Y), DiamondStationary);
  EXPECT_EQ(At(X + 1, Y), DiamondStationary);
}

TEST_F(AmoebaTest, ActivatedMagicWallStopsASlowAmoeba) {
  // With 0 the wall stops the amoeba; with 255 it leaves it alone.
  for (uint8_t magicStops : {uint8_t{0}, uint8_t{255}}) {
    SCOPED_TRACE(int(magicStops));
    Arena();
    for (int x = 1; x < 39; ++x) At(x, 15) = Dirt;
    At(X, 16) = Amoeba;
    At(X, 17) = Dirt;  // room to grow, and a floor for what it turns into
    At(30, 4) = BoulderFalling;
    At(30, 5) = MagicWall;
    g.cave.magicStopsAmoeba = magicStops;
    g.cave.amoebaTime = 10;
    // Set by hand so that the amoeba already counts as growing when the falling boulder activates
    // the wall.
    g.amoebaActive = true;
    g.amoebaProbability = 200;
    Step();
    EXPECT_EQ(g.magicState, 1);
    EXPECT_EQ(g.amoebaEnclosed, magicStops == 0);
    Step();
    EXPECT_EQ(At(X, 16), magicStops == 0 ? DiamondStationary : Amoeba);
  }
  // Once the amoeba time has run out the wall does not stop it.
  Arena();
  At(X, 16) = Amoeba;
  At(30, 4) = BoulderFalling;
  At(30, 5) = MagicWall;
  g.amoebaProbability = 200;
  // The same set-up as the stopping case apart from the time, so the time alone must keep the
  // amoeba going.
  g.cave.amoebaTime = 0;
  g.amoebaActive = true;
  Step();
  EXPECT_FALSE(g.amoebaEnclosed);
}

TEST_F(AmoebaTest, LoopingSoundStartsWhenActiveAndStopsWhenGone) {
  Arena(40, 22, SteelWall);
  At(X, Y) = Amoeba;
  At(X + 1, Y) = Space;
  g.amoebaProbability = 200;
  Step();  // becomes active during this scan, after the sound check
  EXPECT_EQ(FakeHost::Count(host.looped, SoundAmoeba), 0);
  Step();
  EXPECT_EQ(FakeHost::Count(host.looped, SoundAmoeba), 1);
  Step();
  EXPECT_EQ(FakeHost::Count(host.looped, SoundAmoeba), 1);
  // With no amoeba cell left, the count of the next scan is 0, and Scan stops the loop and clears
  // the flag.
  At(X, Y) = Dirt;
  Step();
  EXPECT_EQ(FakeHost::Count(host.stopped, SoundAmoeba), 1);
  EXPECT_FALSE(g.amoebaSoundOn);
}

class AcidTest : public EngineTest {
 protected:
  static constexpr int X = 10, Y = 10;
};

TEST_F(AcidTest, EatsItsNeighboursAndBurnsAway) {
  Arena();
  g.cave.acidSpeed = 1;
  At(X, Y) = Acid;
  At(X, Y - 1) = Dirt;
  At(X - 1, Y) = Dirt;
  At(X + 1, Y) = Dirt;
  At(X, Y + 1) = Acid;      // an acid neighbour below is rewritten and waits
  At(X, Y + 2) = Dirt;
  At(X + 1, Y + 1) = Dirt;  // diagonal: untouched
  // Only the acid at the centre draws. The cells to the right and below lie ahead of the scan and
  // are turned back from their Scanned codes without acting.
  EXPECT_EQ(StepCountingDraws(), 1);
  EXPECT_EQ(At(X, Y), Explosion2);
  EXPECT_EQ(At(X, Y - 1), Acid);
  EXPECT_EQ(HintAt(X, Y - 1), 4);
  EXPECT_EQ(At(X - 1, Y), Acid);
  EXPECT_EQ(HintAt(X - 1, Y), 3);
  EXPECT_EQ(At(X + 1, Y), Acid);  // Scanned, turned back, did not act
  EXPECT_EQ(HintAt(X + 1, Y), 2);
  EXPECT_EQ(At(X, Y + 1), Acid);
  EXPECT_EQ(HintAt(X, Y + 1), 1);
  EXPECT_EQ(At(X, Y + 2), Dirt);
  EXPECT_EQ(At(X + 1, Y + 1), Dirt);
  EXPECT_EQ(g.sounds.acidWall, 1);
  // The burnt cell began at Explosion2, so three more scans take it through stages 3 and 4 to its
  // result.
  Step();
  EXPECT_EQ(At(X, Y), Explosion3);
  Step();
  Step();
  EXPECT_EQ(At(X, Y), Space);
}

TEST_F(AcidTest, EatsOnlyWhatItIsSetToEat) {
  Arena();
  g.cave.acidSpeed = 1;
  g.cave.transform[AcidEats] = 23;  // wall
  At(X, Y) = Acid;
  At(X + 1, Y) = Dirt;
  At(X - 1, Y) = Wall;
  Step();
  EXPECT_EQ(At(X + 1, Y), Dirt);
  EXPECT_EQ(At(X - 1, Y), Acid);
}

TEST_F(AcidTest, SpeedOneEatsADirtRowOneStepPerScan) {
  Arena();
  g.cave.acidSpeed = 1;
  for (int x = 2; x < 38; ++x) At(x, Y) = Dirt;
  for (int x = 1; x < 39; ++x) At(x, Y - 1) = Wall;
  for (int x = 1; x < 39; ++x) At(x, Y + 1) = Wall;
  At(1, Y) = Acid;
  // The scan runs left to right, along with the acid. Without the Scanned code the front would eat
  // the whole row in one pass instead of one cell per scan.
  for (int s = 1; s <= 10; ++s) {
    Step();
    EXPECT_EQ(At(1 + s, Y), Acid) << s;
    EXPECT_EQ(At(2 + s, Y), Dirt) << s;
  }
  // Cell 10 burnt in scan 10, cell 9 in scan 9 and so on, so the trail shows one explosion stage
  // per scan of age; cell 7 is finished after three.
  EXPECT_EQ(At(10, Y), Explosion2);
  EXPECT_EQ(At(9, Y), Explosion3);
  EXPECT_EQ(At(8, Y), Explosion4);
  EXPECT_EQ(At(7, Y), Space);
}

TEST_F(AcidTest, FailedDrawDoesNothing) {
  Arena();
  // A draw of range 1020 must come below 4, which is a chance of 1 in 255. The loop's limit keeps
  // a broken rule from hanging the test.
  g.cave.acidSpeed = 255;
  At(X, Y) = Acid;
  At(X + 1, Y) = Dirt;
  int idle = 0;
  while (At(X, Y) == Acid && idle < 5000) {
    EXPECT_EQ(StepCountingDraws(), 1);
    if (At(X, Y) == Acid) {
      ++idle;
      EXPECT_EQ(At(X + 1, Y), Dirt);
    }
  }
  EXPECT_GT(idle, 50);  // one success in about 255 scans
  EXPECT_EQ(At(X + 1, Y), Acid);
}

class ExpandingWallTest : public EngineTest {};

TEST_F(ExpandingWallTest, HorizontalFillsTheRowBothWays) {
  Arena();
  At(20, 10) = HorizExpWall;
  At(20, 9) = Space;
  Step();
  // The left cell is behind the scan and the right one ahead of it, yet the wall grows by one cell
  // on each side: the right one is turned back and waits.
  EXPECT_EQ(At(19, 10), HorizExpWall);
  EXPECT_EQ(HintAt(19, 10), 3);
  EXPECT_EQ(At(21, 10), HorizExpWall);
  EXPECT_EQ(HintAt(21, 10), 2);
  EXPECT_EQ(At(18, 10), Space);
  EXPECT_EQ(At(22, 10), Space);
  EXPECT_EQ(At(20, 9), Space);
  EXPECT_EQ(g.sounds.wall, 1);
  // One cell per side and scan: after scan 5 the wall reaches from 15 to 25.
  for (int s = 2; s <= 5; ++s) {
    Step();
    EXPECT_EQ(At(20 - s, 10), HorizExpWall);
    EXPECT_EQ(At(20 + s, 10), HorizExpWall);
    EXPECT_EQ(At(20 - s - 1, 10), Space);
    EXPECT_EQ(At(20 + s + 1, 10), Space);
  }
}

TEST_F(ExpandingWallTest, VerticalAndBothWays) {
  Arena();
  At(20, 10) = VertExpWall;
  Step();
  EXPECT_EQ(At(20, 9), VertExpWall);
  EXPECT_EQ(HintAt(20, 9), 4);
  EXPECT_EQ(At(20, 11), VertExpWall);
  EXPECT_EQ(HintAt(20, 11), 1);
  // The new wall at row 11 is reached later in the same scan and must not grow on into row 12.
  EXPECT_EQ(At(20, 12), Space);
  EXPECT_EQ(At(19, 10), Space);

  Arena();
  At(20, 10) = BothDirExpWall;
  Step();
  EXPECT_EQ(At(20, 9), BothDirExpWall);
  EXPECT_EQ(At(19, 10), BothDirExpWall);
  EXPECT_EQ(At(21, 10), BothDirExpWall);
  EXPECT_EQ(At(20, 11), BothDirExpWall);
  EXPECT_EQ(HintAt(19, 10), 3);
  EXPECT_EQ(HintAt(21, 10), 2);
  EXPECT_EQ(At(22, 10), Space);
  EXPECT_EQ(At(20, 12), Space);
}

TEST_F(ExpandingWallTest, GrowsOnlyIntoSpace) {
  Arena(40, 22, Dirt);
  At(20, 10) = BothDirExpWall;
  Step();
  EXPECT_EQ(At(19, 10), Dirt);
  EXPECT_EQ(At(20, 11), Dirt);
  // The sound belongs to actual growth, so a blocked wall stays silent.
  EXPECT_EQ(g.sounds.wall, 0);
}

}  // namespace
}  // namespace gravlin::test

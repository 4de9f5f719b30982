// Fireflies, butterflies and their alternatives; explosions and the Dummy.
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

enum Face { L = 0, U = 1, R = 2, D = 3 };
const int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, -1, 0, 1};
const uint8_t kHint[4] = {3, 4, 2, 1};

struct Kind {
  const char* name;
  uint8_t code[4];  // by facing L, U, R, D
  bool butterflyTable;
  uint8_t explosionStage;  // first stage of the explosion it makes
};
const Kind kKinds[] = {
    {"firefly", {12, 13, 14, 15}, false, Explosion},
    {"butterfly", {19, 20, 21, 18}, true, DiamondBirth},
    {"alt firefly", {92, 93, 94, 95}, false, DiamondBirth},
    {"alt butterfly", {99, 100, 101, 98}, true, Explosion},
};

// facing -> first choice, second choice (ahead), facing when blocked both ways
struct Turn {
  Face first, second, blocked;
};
const Turn kFireflyTurns[4] = {{D, L, U}, {L, U, R}, {U, R, D}, {R, D, L}};
const Turn kButterflyTurns[4] = {{U, L, D}, {R, U, L}, {D, R, U}, {L, D, R}};

class CreatureTest : public EngineTest {
 protected:
  static constexpr int X = 10, Y = 10;
  void Build(uint8_t code) {
    Arena(40, 22, SteelWall);
    At(X, Y) = code;
  }
  void Open(Face f) { At(X + kDx[f], Y + kDy[f]) = Space; }
};

TEST_F(CreatureTest, TurningTables) {
  for (const Kind& k : kKinds) {
    const Turn* turns = k.butterflyTable ? kButterflyTurns : kFireflyTurns;
    for (int f = 0; f < 4; ++f) {
      const Turn& t = turns[f];
      SCOPED_TRACE(std::string(k.name) + " facing " + std::to_string(f));
      // Everything open: the first choice.
      Build(k.code[f]);
      for (Face o : {L, U, R, D}) Open(o);
      Step();
      EXPECT_EQ(At(X, Y), Space);
      EXPECT_EQ(At(X + kDx[t.first], Y + kDy[t.first]), k.code[t.first]);
      EXPECT_EQ(HintAt(X + kDx[t.first], Y + kDy[t.first]), kHint[t.first]);
      // Only ahead open.
      Build(k.code[f]);
      Open(t.second);
      Step();
      EXPECT_EQ(At(X, Y), Space);
      EXPECT_EQ(At(X + kDx[t.second], Y + kDy[t.second]), k.code[t.second]);
      EXPECT_EQ(HintAt(X + kDx[t.second], Y + kDy[t.second]), kHint[t.second]);
      // Both blocked (the other two sides open): turns in place.
      Build(k.code[f]);
      for (Face o : {L, U, R, D})
        if (o != t.first && o != t.second) Open(o);
      Step();
      EXPECT_EQ(At(X, Y), k.code[t.blocked]);
      for (Face o : {L, U, R, D}) {
        if (o != t.first && o != t.second) {
          EXPECT_EQ(At(X + kDx[o], Y + kDy[o]), Space);
        }
      }
    }
  }
}

TEST_F(CreatureTest, MovesOnlyIntoSpace) {
  Build(FireflyLeft);
  At(X, Y + 1) = Dirt;
  At(X - 1, Y) = Dirt;
  Step();
  EXPECT_EQ(At(X, Y), FireflyUp);
  EXPECT_EQ(At(X, Y + 1), Dirt);
}

TEST_F(CreatureTest, DeadEndOfACorridor) {
  Arena(40, 22, SteelWall);
  for (int x = 5; x <= 15; ++x) At(x, Y) = Space;
  At(5, Y) = FireflyLeft;
  Step();
  EXPECT_EQ(At(5, Y), FireflyUp);
  Step();
  EXPECT_EQ(At(5, Y), FireflyRight);
  Step();
  EXPECT_EQ(At(6, Y), FireflyRight);
}

TEST_F(CreatureTest, ExplodesOnContact) {
  struct Contact {
    uint8_t code;
    bool delvinDied, dummyHit;
  };
  for (const Kind& k : kKinds) {
    for (Contact c : {Contact{Dummy, false, true}, Contact{Delvin, true, false}, Contact{DelvinWithBomb, true, false},
                      Contact{Amoeba, false, false}}) {
      for (Face side : {L, U, R, D}) {
        SCOPED_TRACE(std::string(k.name) + " touching " + std::to_string(c.code) + " side " + std::to_string(side));
        Arena();
        At(X, Y) = k.code[L];
        At(X + kDx[side], Y + kDy[side]) = c.code;
        g.cave.amoebaMax = 255;
        Step();
        EXPECT_EQ(At(X, Y), k.explosionStage);
        EXPECT_EQ(At(X - 1, Y - 1), k.explosionStage);
        EXPECT_EQ(At(X + 1, Y + 1), k.explosionStage);
        EXPECT_EQ(g.sounds.delvinDied, c.delvinDied ? 1 : 0);
        EXPECT_EQ(g.dummyHit, c.dummyHit);
      }
    }
  }
}

TEST_F(CreatureTest, DiagonalDelvinIsSafe) {
  for (const Kind& k : kKinds) {
    Arena(40, 22, SteelWall);
    At(X, Y) = k.code[U];
    At(X + 1, Y + 1) = Delvin;
    At(X + 1, Y - 1) = Dummy;
    At(X - 1, Y + 1) = Amoeba;
    Step();
    EXPECT_NE(At(X, Y), k.explosionStage) << k.name;
    EXPECT_EQ(At(X + 1, Y + 1), Delvin);
  }
}

class ExplosionTest : public EngineTest {
 protected:
  static constexpr int X = 10, Y = 10;
};

TEST_F(ExplosionTest, ThreeByThreeShapesAndTheirStages) {
  struct Case {
    uint8_t trigger;
    std::vector<uint8_t> stages;
    Transform result;
  };
  const Case cases[] = {
      {ExplosionStart, {34, 35, 36, 37}, RegularExplosion},
      {ButterflyExplStart, {40, 41, 42, 43}, ButterflyExplosion},
      {SolidBombExplStart, {77, 78, 79, 80}, SolidBombExplosion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.trigger));
    Arena();
    g.cave.transform[static_cast<size_t>(c.result)] = 1;  // dirt
    At(X, Y) = c.trigger;
    At(X + 1, Y - 1) = SteelWall;
    for (size_t n = 0; n < c.stages.size(); ++n) {
      if (n == 0) {
        Step();
        EXPECT_EQ(g.sounds.explosion, 1);
      } else {
        Step();
      }
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 1 && dy == -1) continue;
          EXPECT_EQ(At(X + dx, Y + dy), c.stages[n]) << "scan N+" << n << " at " << dx << "," << dy;
        }
      EXPECT_EQ(At(X + 1, Y - 1), SteelWall);
      EXPECT_EQ(At(X + 2, Y), Space);
      EXPECT_EQ(At(X, Y + 2), Space);
    }
    Step();
    EXPECT_EQ(At(X, Y), Dirt);
    EXPECT_EQ(At(X - 1, Y + 1), Dirt);
    EXPECT_EQ(At(X + 1, Y - 1), SteelWall);
  }
}

TEST_F(ExplosionTest, PlacedBombCountsDownAndExplodesAsAPlus) {
  Arena();
  for (int x = 1; x < 39; ++x) At(x, Y + 1) = Dirt;
  At(X, Y) = DelvinWithBomb;
  At(X + 1, Y) = Space;
  keys.keys = Keys(true, false, false, false, true);
  Step();  // scan N: placed to the right
  EXPECT_EQ(At(X + 1, Y), BombIgnited);
  keys.Release();
  g.input.Clear();
  // Delvin steps away diagonally: up and left of the bomb is (X, Y-1).
  At(X, Y) = Space;
  At(X, Y - 1) = Delvin;
  const uint8_t countdown[] = {BombIgnited2, BombIgnited3, BombIgnited4, BombIgnited5, BombIgnited6};
  for (uint8_t code : countdown) {
    Step();
    EXPECT_EQ(At(X + 1, Y), code);
  }
  Step();  // N+6
  EXPECT_EQ(At(X + 1, Y), BombExpl);
  EXPECT_EQ(At(X, Y), BombExpl);
  EXPECT_EQ(At(X + 1, Y - 1), BombExpl);
  EXPECT_EQ(At(X + 2, Y), BombExpl);
  EXPECT_EQ(At(X + 1, Y + 1), BombExpl);
  EXPECT_EQ(At(X, Y - 1), Delvin);  // diagonal: survives
  EXPECT_EQ(At(X + 2, Y + 1), Dirt);
  EXPECT_EQ(g.sounds.explosion, 1);
  Step();
  EXPECT_EQ(At(X + 1, Y), BombExpl2);
  Step();
  EXPECT_EQ(At(X + 2, Y), BombExpl3);
  Step();
  EXPECT_EQ(At(X + 1, Y + 1), Space);  // default bomb explosion result
}

TEST_F(ExplosionTest, WhatTheBlastDoesToEachNeighbour) {
  Arena();
  At(X, Y) = ExplosionStart;
  At(X - 1, Y - 1) = Delvin;
  At(X, Y - 1) = BombSolid;       // passed: starts at once next scan
  At(X + 1, Y - 1) = SolidBombExpl2;
  At(X - 1, Y) = BombIgnited3;    // a placed bomb is destroyed
  At(X + 1, Y) = BombGlued;       // still to come: waits a scan
  At(X - 1, Y + 1) = Dummy;
  At(X, Y + 1) = ExitClosed;
  At(X + 1, Y + 1) = SolidBombExplDelay;
  Step();
  EXPECT_EQ(At(X - 1, Y - 1), Explosion);
  EXPECT_EQ(g.sounds.delvinDied, 1);
  EXPECT_EQ(At(X, Y - 1), SolidBombExplStart);
  EXPECT_EQ(At(X + 1, Y - 1), SolidBombExpl3);  // its own stage went on, the blast left it
  EXPECT_EQ(At(X - 1, Y), Explosion);
  EXPECT_EQ(At(X + 1, Y), SolidBombExplStart);  // 74, turned 75 by the pass
  EXPECT_EQ(At(X - 1, Y + 1), Explosion);
  EXPECT_TRUE(g.dummyHit);
  EXPECT_EQ(At(X, Y + 1), Explosion);
  EXPECT_EQ(At(X + 1, Y + 1), SolidBombExplStart);
  Step();
  // Both caught bombs explode in the next scan.
  EXPECT_EQ(At(X, Y - 2), SolidBombExpl);
  EXPECT_EQ(At(X + 2, Y), SolidBombExpl);
}

TEST_F(ExplosionTest, ChainOfSolidBombs) {
  // A butterfly explosion next to a solid bomb sets it off one scan later;
  // the bomb's own blast is not overwritten by the first one.
  Arena();
  At(X, Y) = ButterflyExplStart;
  At(X + 1, Y) = BombSolid;
  Step();
  EXPECT_EQ(At(X, Y), DiamondBirth);
  EXPECT_EQ(At(X + 1, Y), SolidBombExplStart);
  Step();
  EXPECT_EQ(At(X + 1, Y), SolidBombExpl);
  EXPECT_EQ(At(X + 2, Y), SolidBombExpl);
  EXPECT_EQ(At(X, Y), SolidBombExpl);  // the butterfly cells inside get the bomb's stage
  EXPECT_EQ(At(X - 1, Y), DiamondBirth2);
  Step();
  Step();
  Step();
  // Butterfly result on its own cells, the bomb's result (space) on its block.
  EXPECT_EQ(At(X - 1, Y), DiamondStationary);
  Step();
  EXPECT_EQ(At(X + 2, Y), Space);
  EXPECT_EQ(At(X + 1, Y), Space);
}

TEST_F(ExplosionTest, BombBlastCatchesSolidBombs) {
  Arena();
  At(X, Y) = BombIgnited6;
  At(X, Y - 1) = BombSolid;
  At(X, Y + 1) = BombFalling;
  At(X + 1, Y + 1) = Delvin;  // diagonal
  Step();
  EXPECT_EQ(At(X, Y - 1), SolidBombExplStart);
  EXPECT_EQ(At(X, Y + 1), SolidBombExplStart);
  EXPECT_EQ(At(X - 1, Y), BombExpl);
  EXPECT_EQ(At(X + 1, Y + 1), Delvin);
}

TEST_F(ExplosionTest, BlownUpDummyKillsDelvinWhereverHeIs) {
  // Delvin above the blast is scanned before it and dies in the next scan;
  // one below it dies in the same scan.
  Arena();
  At(X, Y) = ExplosionStart;
  At(X + 1, Y) = Dummy;
  At(30, 3) = Delvin;
  Step();
  EXPECT_TRUE(g.dummyHit);
  EXPECT_EQ(At(30, 3), Delvin);
  Step();
  EXPECT_EQ(At(30, 3), Explosion);
  EXPECT_EQ(g.sounds.delvinDied, 1);

  Arena();
  At(X, Y) = ExplosionStart;
  At(X + 1, Y) = Dummy;
  At(30, 15) = Delvin;
  Step();
  EXPECT_EQ(At(30, 15), Explosion);
  EXPECT_FALSE(g.gameRunning);
}

TEST_F(ExplosionTest, FallingBoulderOntoButterflyMakesDiamonds) {
  Arena();
  At(X, Y - 1) = BoulderFalling;
  At(X, Y) = ButterflyDown;
  At(X + 1, Y + 1) = SteelWall;
  Step();
  for (int i = 0; i < 4; ++i) Step();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const uint8_t expected = (dx == 1 && dy == 1) ? SteelWall : DiamondStationary;
      EXPECT_EQ(At(X + dx, Y + dy), expected) << dx << "," << dy;
    }
}

}  // namespace
}  // namespace gravlin::test

#include "shell/play_frame.h"

#include <gtest/gtest.h>

#include "engine/elements.h"
#include "shell/tests/test_pack.h"
#include "shell/tile_pictures.h"

namespace gravlin {
namespace {

using enum Zoom;

using test::FindColor;
using test::ImageAt;
using test::ImageColor;

struct PlayFrameFixture : ::testing::Test {
  std::unique_ptr<Game> game = test::PlayingGame();
  Game& g = *game;
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  ScreenState st;
  void SetUp() override { g.store = set.get(); }
  Graphics gr32 = test::TestGraphics(32);
  Graphics gr40 = test::TestGraphics(40);
  Surface s;

  // Cell (5, 5) of the view, with the origin at 0, 0.
  static constexpr int CX = 5, CY = 5;
  int Left() const { return CX * st.tileSize; }
  int Top() const { return CY * st.tileSize + 24; }

  void Place(int x, int y, uint8_t code, uint8_t hint = 0, uint8_t variant = 0) {
    const auto p = static_cast<size_t>(y * g.gridWidth + x);
    g.grid[p] = code;
    g.moveHint[p] = hint;
    g.variant[p] = variant;
  }
  void Draw(Zoom zoom, int subFrame = 0) {
    SetZoom(st, zoom);
    g.subFrame = static_cast<uint8_t>(subFrame);
    DrawPlayFrame(s, g, st, zoom == Large ? gr40 : gr32);
  }
  // Tile picture at a pixel relative to the test cell's corner.
  std::optional<int> At(int dx, int dy) const { return ImageAt(s, Left() + dx, Top() + dy); }
};

TEST(Animation, AnimStepAndStageStep) {
  EXPECT_EQ(AnimStep(0, 0), 0);
  EXPECT_EQ(AnimStep(7, 0), 3);
  EXPECT_EQ(AnimStep(0, 1), 4);
  EXPECT_EQ(AnimStep(5, 1), 6);
  EXPECT_EQ(AnimStep(7, 1), 7);
  EXPECT_EQ(StageStep(3), 0);
  EXPECT_EQ(StageStep(4), 1);
}

TEST_F(PlayFrameFixture, SurfaceSizeFollowsTheZoom) {
  Draw(Small);
  EXPECT_EQ(s.width, 640);
  EXPECT_EQ(s.height, 408);
  Draw(Large);
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 504);
}

TEST_F(PlayFrameFixture, SlideOffsetsAtBothZooms) {
  // A firefly is drawn slid by its move hint; every group of hints counts.
  struct Dir { std::vector<int> hints; int sx, sy; };
  const Dir dirs[] = {{{1, 5, 9, 13, 17}, 0, -1}, {{4, 8, 12, 16, 20}, 0, 1}, {{2, 6, 10, 14, 18}, -1, 0},
                      {{3, 7, 11, 15, 19}, 1, 0}, {{0, 21, 22, 255}, 0, 0}};
  for (Zoom zoom : {Small, Large}) {
    const int step = zoom == Large ? 5 : 4;
    for (const Dir& d : dirs)
      for (int h : d.hints)
        for (int f = 0; f < 8; ++f) {
          Place(CX, CY, FireflyLeft, static_cast<uint8_t>(h));
          Draw(zoom, f);
          const test::Box b = FindColor(s, ImageColor(img::Firefly + AnimStep(f, 0)));
          ASSERT_FALSE(b.Empty());
          SCOPED_TRACE(::testing::Message() << "zoom " << ZoomNumber(zoom) << " hint " << h << " frame " << f);
          ASSERT_EQ(b.left, Left() + d.sx * (7 - f) * step);
          ASSERT_EQ(b.top, Top() + d.sy * (7 - f) * step);
          ASSERT_EQ(b.Width(), st.tileSize);
        }
  }
}

TEST_F(PlayFrameFixture, FallingBoulderApproachesItsCell) {
  // 28, 24, ... 0 pixels above at Zoom 1; 35, 30, ... 0 at Zoom 2.
  for (Zoom zoom : {Small, Large})
    for (int f = 0; f < 8; ++f) {
      Place(CX, CY, BoulderFalling, 1);
      Draw(zoom, f);
      const test::Box b = FindColor(s, ImageColor(img::Boulder));
      EXPECT_EQ(Top() - b.top, (7 - f) * (zoom == Large ? 5 : 4));
      EXPECT_EQ(b.left, Left());
    }
}

TEST_F(PlayFrameFixture, RollingBoulderPictures) {
  g.cave.graphics[BoulderSet] = 2;
  for (int f = 0; f < 8; ++f) {
    Place(CX, CY, BoulderStationary, 2);  // rolled right
    Draw(Small, f);
    EXPECT_EQ(At(-(7 - f) * 4 + 16, 16), img::Boulder + 8 + f / 2) << f;
    Place(CX, CY, BoulderStationary, 3);  // rolled left
    Draw(Small, f);
    EXPECT_EQ(At((7 - f) * 4 + 16, 16), img::Boulder + 8 + 3 - f / 2) << f;
  }
  // BoulderSet 4: the design of each boulder follows its Variant.
  g.cave.graphics[BoulderSet] = 4;
  Place(CX, CY, BoulderGlued, 0, 3);
  Draw(Small);
  EXPECT_EQ(At(0, 0), img::Boulder + 12);
}

TEST_F(PlayFrameFixture, ShrinkingPicturesAreInsetByTwicePerFrame) {
  g.cave.graphics[DiamondSet] = 1;
  g.cave.graphics[DirtSet] = 3;
  struct Case { uint8_t code, hint, variant; int picture; };
  const Case cases[] = {
      {Space, 1, 0, img::Diamond + 8},            // a diamond vanishing, not animated
      {Space, 2, 2, img::Dirt + 12 + 2},          // dirt snapped away
      {Space, 3, 0, img::Bomb},                   // a bomb picked up
      {Dirt, 1, 1, img::Clock},                   // a clock taken, over dirt
      {ClockTaken, 0, 1, img::Clock},
  };
  for (Zoom zoom : {Small, Large})
    for (const Case& c : cases)
      for (int f = 0; f < 8; ++f) {
        Place(CX, CY, c.code, c.hint, c.variant);
        g.halfToggle = 1;
        Draw(zoom, f);
        const test::Box b = FindColor(s, ImageColor(c.picture));
        ASSERT_FALSE(b.Empty());
        EXPECT_EQ(b.left, Left() + 2 * f) << int(c.code) << " frame " << f;
        EXPECT_EQ(b.top, Top() + 2 * f);
        EXPECT_EQ(b.Width(), st.tileSize - 4 * f);
        EXPECT_EQ(b.Height(), st.tileSize - 4 * f);
        if (c.code != Space && f > 0) {
          EXPECT_EQ(At(0, 0), img::Dirt + 12 + c.variant) << "dirt under the clock";
        }
      }
  // Other hints on a space draw nothing.
  Place(CX, CY, Space, 4);
  Draw(Small, 3);
  EXPECT_FALSE(At(16, 16));
}

TEST_F(PlayFrameFixture, ObjectsPassingThroughWallsAreDrawnAboveAndCovered) {
  const int T = 32;
  g.halfToggle = 0;
  // A boulder out of slime (hint 9) at SubFrame 0: the boulder above slides
  // down from 28 pixels up, the slime is drawn over the cell above.
  Place(CX, CY, BoulderFalling, 9);
  Draw(Small, 0);
  EXPECT_EQ(At(16, -T - 28), img::Boulder);       // the part above the slime
  EXPECT_EQ(At(16, -T - 1), img::Boulder);
  EXPECT_EQ(At(16, -T), img::Slime);               // slime covers the cell above
  EXPECT_EQ(At(16, -1), img::Slime);
  EXPECT_EQ(At(16, 2), img::Boulder);              // the new boulder's last 4 rows
  EXPECT_FALSE(At(16, 5));

  // A diamond that became a boulder in the magic wall (hint 5).
  g.magicState = 1;
  Place(CX, CY, BoulderFalling, 5);
  Draw(Small, 0);
  EXPECT_EQ(At(16, -T - 28), img::Diamond);
  EXPECT_EQ(At(16, -16), img::MagicWall);

  // Diamonds: hint 5 a boulder above, 9 and 13 a diamond; magic wall for 5
  // and 13, slime for 9.
  struct Case { uint8_t hint; int above, cover; };
  for (const Case c : {Case{5, img::Boulder, img::MagicWall}, Case{9, img::Diamond, img::Slime},
                       Case{13, img::Diamond, img::MagicWall}}) {
    Place(CX, CY, DiamondFalling, c.hint);
    Draw(Small, 0);
    EXPECT_EQ(At(16, -T - 28), c.above) << int(c.hint);
    EXPECT_EQ(At(16, -16), c.cover) << int(c.hint);
    EXPECT_EQ(At(16, 2), img::Diamond);
  }

  // A solid bomb out of slime (hint 17).
  Place(CX, CY, BombFalling, 17);
  Draw(Small, 0);
  EXPECT_EQ(At(16, -T - 28), img::SolidBomb);
  EXPECT_EQ(At(16, -16), img::Slime);

  // Entering a magic wall from above: the falling object shows above the wall.
  for (int state : {0, 1, 2}) {
    g.magicState = static_cast<uint8_t>(state);
    Place(CX, CY, MagicWall, 1);
    Draw(Small, 0);
    EXPECT_EQ(At(16, -28), img::Boulder);
    EXPECT_EQ(At(16, 16), state == 0 ? img::Wall : img::MagicWall) << state;
    Place(CX, CY, MagicWall, 2);
    Draw(Small, 2);
    EXPECT_EQ(At(16, -20), img::Diamond + 1);
  }
  g.magicState = 1;
  Place(CX, CY, MagicWall, 0);
  Draw(Small, 6);
  EXPECT_EQ(At(16, 16), img::MagicWall + 3);
  g.magicState = 2;
  Draw(Small, 6);
  EXPECT_EQ(At(16, 16), img::MagicWall) << "an expired wall stands still";

  // A dummy taking a diamond from above.
  Place(CX, CY, Dummy, 1);
  Draw(Small, 0);
  EXPECT_EQ(At(16, -28), img::Diamond);
  EXPECT_EQ(At(16, 16), img::DelvinStill);
}

TEST_F(PlayFrameFixture, DelvinStandsOnWhatHeIsTaking) {
  g.cave.graphics[ExitSet] = 2;
  g.halfToggle = 1;
  struct Case { uint8_t hint; int under; };
  for (const Case c : {Case{6, img::Dirt + 1}, Case{10, img::Diamond + 4 + 2}, Case{14, img::Exit + 2 + 4},
                       Case{18, img::Bomb}}) {
    g.delvinPose = DelvinPose::WalkingRight;
    Place(CX, CY, Delvin, c.hint, 1);
    Draw(Small, 4);
    // He slides in from the left: what he takes shows to his right.
    EXPECT_EQ(At(0, 0), 41 + 4 + 2) << int(c.hint);
    EXPECT_EQ(At(19, 16), 41 + 4 + 2) << int(c.hint);
    EXPECT_EQ(At(20, 16), c.under) << int(c.hint);
  }
  g.delvinPose = DelvinPose::Standing;
  Place(CX, CY, DelvinWithBomb, 0);
  Draw(Small, 4);
  EXPECT_EQ(At(0, 0), img::DelvinStill);
  g.delvinPose = DelvinPose::Blinking;
  Draw(Small, 4);
  EXPECT_EQ(At(0, 0), 17 + 6);

  // In the exit: the exit, then his walking row unless the curtain closes.
  g.delvinPose = DelvinPose::WalkingLeft;
  Place(CX, CY, DelvinInExit, 3);
  Draw(Small, 0);
  EXPECT_EQ(At(0, 16), img::Exit + 2 + 4);
  EXPECT_EQ(At(31, 16), 33 + 4);
  g.caveState = StateClosingCurtain;
  Draw(Small, 0);
  EXPECT_EQ(At(31, 16), img::Exit + 2 + 4);
}

TEST_F(PlayFrameFixture, CellTable) {
  g.cave.graphics = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  g.halfToggle = 1;
  const int f = 5;  // AnimStep 6, StageStep 1
  struct Case { uint8_t code; std::optional<int> picture; };
  const Case cases[] = {
      {Dirt, img::Dirt + 8 + 1}, {Wall, img::Wall + 3}, {HorizExpWall, img::Wall + 3}, {WallFallingFalling, img::Wall + 3},
      {ExitClosed, img::Steel + 16}, {SteelWall, img::Steel + 16}, {ExitOpen, img::Exit + 3 + 4}, {InBox, img::Exit + 3 + 4},
      {FireflyDown, img::Firefly + 24 + 6}, {AltButterflyRight, img::Firefly + 24 + 6},
      {ButterflyLeft, img::Butterfly + 8 + 6}, {AltFireflyUp, img::Butterfly + 8 + 6},
      {DiamondGlued, img::Diamond + 16 + 6}, {BoulderStationary, img::Boulder + 4},
      {Explosion, 74}, {SolidBombExplStart, 74}, {SolidBombExpl, 74}, {BombExpl, 74},
      {Explosion2, 76}, {BombExpl3, 78}, {SolidBombExpl4, 80},
      {DiamondBirth, img::DiamondBirth + 16 + 1}, {DiamondBirth4, img::DiamondBirth + 16 + 7},
      {Amoeba, img::Amoeba + 6}, {Slime, img::Slime + 6}, {Acid, img::Acid + 6}, {Clock, img::Clock},
      {DelvinBirth, 3}, {DelvinBirth3, 7}, {Cover, img::Steel + 16 + 6}, {Dummy, img::DelvinStill},
      {BombSolid, img::SolidBomb}, {BombGlued, img::SolidBomb}, {Bomb, img::Bomb}, {BombIgnitedScanned, img::Bomb},
      {BombIgnited6, img::Bomb},
      // Transient, never produced and unknown codes draw nothing.
      {Space, std::nullopt}, {ExplosionStart, std::nullopt}, {DelvinScanned, std::nullopt},
      {BoulderFallingScanned, std::nullopt}, {6, std::nullopt}, {47, std::nullopt}, {117, std::nullopt},
      {200, std::nullopt}, {255, std::nullopt},
  };
  for (const Case& c : cases) {
    Place(CX, CY, c.code, 0, 1);
    Draw(Small, f);
    EXPECT_EQ(At(16, 16), c.picture) << "code " << int(c.code);
  }
}

TEST_F(PlayFrameFixture, AmoebaGrowingIntoDirtKeepsTheDirtUnderIt) {
  Place(CX, CY, Amoeba, 7, 2);  // grew to the left into dirt
  Draw(Small, 0);
  EXPECT_EQ(At(0, 16), img::Dirt + 2);
  EXPECT_EQ(At(31, 16), img::Amoeba);
}

// The flash clears the frames drawn at SubFrame 0..4 to white; the frame of
// a tick drawn at SubFrame 4 is its last.
TEST_F(PlayFrameFixture, WhiteFlashLastsUntilTheFrameAtSubFrameFour) {
  st.whiteFlash = true;
  Draw(Small, 5);
  EXPECT_EQ(s.At(300, 300), White);
  EXPECT_TRUE(st.whiteFlash) << "drawing alone leaves the flag";
  for (int f = 0; f < 8; ++f) {
    g.subFrame = static_cast<uint8_t>(f);
    ShowPlayFrame(s, g, st, gr32);
    EXPECT_EQ(s.At(300, 300), f <= 4 ? White : Black) << "SubFrame " << f;
  }
  EXPECT_FALSE(st.whiteFlash);
}

TEST_F(PlayFrameFixture, ViewOriginOffsetsAndTheGridEdge) {
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) Place(x, y, SteelWall);
  Place(23, 12, Wall);
  st.view.originX = 19;
  st.view.originY = 9;
  st.view.offsetX = -8;
  st.view.offsetY = -12;
  Draw(Small);
  // Cave cell (23, 12) is view cell (4, 3).
  EXPECT_EQ(ImageAt(s, 4 * 32 - 8, 3 * 32 + 24 - 12), img::Wall);
  EXPECT_EQ(ImageAt(s, 4 * 32 - 9, 3 * 32 + 24 - 12), img::Steel);
  // The 21st column and the 13th row show while the view is offset.
  EXPECT_EQ(ImageAt(s, 639, 407), img::Steel);

  // An intermission: nothing beyond its 20 x 12 cells.
  g.gridWidth = 20;
  g.gridHeight = 12;
  st.view = Viewport{};
  g.grid.fill(SteelWall);
  Draw(Large);
  EXPECT_EQ(ImageAt(s, 799, 24 + 479), img::Steel);
  st.view.offsetX = -20;
  st.view.offsetY = -20;
  Draw(Large);
  EXPECT_FALSE(ImageAt(s, 799, 100)) << "column 20 does not exist";
  EXPECT_FALSE(ImageAt(s, 100, 503)) << "row 12 does not exist";
}

TEST_F(PlayFrameFixture, OutOfRangeStateDrawsSafely) {
  // Graphics-set choices beyond their ranges show design 0.
  g.cave.graphics = {5, 9, 4, 2, 4, 4, 4, 4, 4};
  Place(0, 1, BoulderStationary);
  Place(1, 1, Dirt, 0, 3);
  Place(2, 1, Wall);
  Place(3, 1, SteelWall);
  Place(4, 1, FireflyLeft);
  Place(5, 1, ButterflyLeft);
  Place(6, 1, DiamondStationary);
  Place(7, 1, InBox);
  Place(8, 1, MagicWall);
  g.magicState = 1;
  Draw(Small, 0);
  const int want[] = {img::Boulder, img::Dirt + 3, img::Wall, img::Steel, img::Firefly, img::Butterfly, img::Diamond,
                      img::Exit, img::MagicWall};
  for (int x = 0; x < 9; ++x) EXPECT_EQ(ImageAt(s, x * 32 + 16, 56 + 16), want[x]) << x;

  // Odd variants, grid sizes and view origins stay inside the lists and the buffer.
  Place(6, 5, Dirt, 0, 255);
  Draw(Large, 7);
  EXPECT_EQ(ImageAt(s, 6 * 40 + 20, 5 * 40 + 44), img::Dirt + 3);
  g.gridWidth = 300;
  Draw(Small);
  g.gridWidth = 40;
  st.view.originX = -5;
  st.view.originY = 100;
  st.view.offsetX = 10000;
  Draw(Small);
}

}  // namespace
}  // namespace gravlin

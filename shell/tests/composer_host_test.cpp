#include "shell/composer_host.h"

#include <gtest/gtest.h>

#include "engine/elements.h"
#include "engine/engine.h"
#include "shell/tests/test_pack.h"

namespace gravlin {
namespace {

// The engine drives the view through the host: 40-wide caves scroll towards
// Delvin's start during the curtain, intermissions stay at 0, 0.
struct HostFixture : ::testing::Test {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
  ScreenState st;
  Graphics gr = test::TestGraphics(32);
  Surface s;
  ComposerHost host{g, st, gr, s};
  NoInput keys;

  void SetUp() override {
    g.caveSetPresent = true;
    for (int cave : {0, 16}) {
      const int w = cave == 16 ? 20 : 40, h = cave == 16 ? 12 : 22;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.caveSet[CellIndex(x, cave, 0, y)] = Dirt;
    }
    g.caveSet[CellIndex(2, 0, 0, 1)] = InBox;
    g.caveSet[CellIndex(18, 16, 0, 10)] = InBox;
  }
  void Start(int cave) {
    g.currentCave = cave;
    g.currentLevel = 0;
    g.lives = 3;
    SetUpCave(g, host);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) GameTimerTick(g, host, keys);
  }
};

TEST_F(HostFixture, ANewCaveScrollsFromWhereTheLastOneEndedDuringTheCurtain) {
  for (int zoom : {1, 2}) {
    SetZoom(st, zoom);
    g.view.originX = 20;
    g.view.originY = 10;
    Start(0);
    EXPECT_EQ(g.view.originX, 20);
    Frames(1);
    EXPECT_EQ(g.view.originX, 19) << "the first frame already moves left";
    EXPECT_EQ(g.view.originY, 9);
    EXPECT_EQ(g.view.offsetX, zoom == 2 ? -36 : -28);
    // Five scrolls of four columns: 160 frames at Zoom 1 (the two
    // curtains), 200 at Zoom 2.
    Frames(zoom == 2 ? 198 : 158);
    EXPECT_EQ(g.view.originX, 0);
    EXPECT_EQ(g.view.offsetX, -4);
    Frames(1);
    EXPECT_EQ(g.view.originX, 0);
    EXPECT_EQ(g.view.originY, 0);
    EXPECT_EQ(g.view.offsetX, 0);
    EXPECT_EQ(s.width, zoom == 2 ? 800 : 640);
  }
}

TEST_F(HostFixture, IntermissionsNeverScroll) {
  g.view.originX = 20;
  g.view.originY = 10;
  Start(16);
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    ASSERT_EQ(g.view.originX, 0);
    ASSERT_EQ(g.view.originY, 0);
    ASSERT_EQ(g.view.offsetX, 0);
  }
  // The next ordinary cave starts from 0, 0.
  Start(0);
  Frames(1);
  EXPECT_EQ(g.view.originX, 0);
  EXPECT_EQ(g.view.counterX, 0);
}

}  // namespace
}  // namespace gravlin

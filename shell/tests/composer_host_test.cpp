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
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  ScreenState st;
  Graphics gr = test::TestGraphics(32);
  Surface s;
  ComposerHost host{g, st, gr, s};
  NoInput keys;

  void SetUp() override {
    g.store = set.get();
    for (int cave : {0, 16}) {
      const int w = cave == 16 ? 20 : 40, h = cave == 16 ? 12 : 22;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) set->bytes[CellIndex(x, cave, 0, y)] = Dirt;
    }
    set->bytes[CellIndex(2, 0, 0, 1)] = InBox;
    set->bytes[CellIndex(18, 16, 0, 10)] = InBox;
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
  for (Zoom zoom : {Zoom::Small, Zoom::Large}) {
    SetZoom(st, zoom);
    const bool large = zoom == Zoom::Large;
    st.view.originX = 20;
    st.view.originY = 10;
    Start(0);
    EXPECT_EQ(st.view.originX, 20);
    Frames(1);
    EXPECT_EQ(st.view.originX, 19) << "the first frame already moves left";
    EXPECT_EQ(st.view.originY, 9);
    EXPECT_EQ(st.view.offsetX, large ? -36 : -28);
    // Five scrolls of four columns: 160 frames at the small zoom (the two
    // curtains), 200 at the large.
    Frames(large ? 198 : 158);
    EXPECT_EQ(st.view.originX, 0);
    EXPECT_EQ(st.view.offsetX, -4);
    Frames(1);
    EXPECT_EQ(st.view.originX, 0);
    EXPECT_EQ(st.view.originY, 0);
    EXPECT_EQ(st.view.offsetX, 0);
    EXPECT_EQ(s.width, large ? 800 : 640);
  }
}

TEST_F(HostFixture, IntermissionsNeverScroll) {
  st.view.originX = 20;
  st.view.originY = 10;
  Start(16);
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    ASSERT_EQ(st.view.originX, 0);
    ASSERT_EQ(st.view.originY, 0);
    ASSERT_EQ(st.view.offsetX, 0);
  }
  // The next ordinary cave starts from 0, 0.
  Start(0);
  Frames(1);
  EXPECT_EQ(st.view.originX, 0);
  EXPECT_EQ(st.view.counterX, 0);
}

// The flow tells the host when the needed diamonds are reached and when a
// bonus life is won; the screen state keeps the flash (five frames from the
// scan's SubFrame 0) and the banner, and a new cave ends the flash at once.
TEST_F(HostFixture, FlashAndBannerComeThroughTheHost) {
  Start(0);
  for (int i = 0; i < 400 && (g.caveState != StatePlay || g.subFrame != 0); ++i) Frames(1);
  ASSERT_EQ(g.caveState, StatePlay);
  g.cave.diamondsNeeded = 1;
  g.cave.value = 250;
  g.score = 400;
  g.nextBonusLife = 500;
  TakeDiamond(g, host);  // as the scan of the next frame would
  EXPECT_EQ(st.lifeBanner, LifeBannerFrames);
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(st.whiteFlash, f <= 4) << "before the frame at SubFrame " << f;
    Frames(1);
  }
  g.diamondsCollected = 0;
  TakeDiamond(g, host);
  ASSERT_TRUE(st.whiteFlash);
  Start(0);
  EXPECT_FALSE(st.whiteFlash);
}

}  // namespace
}  // namespace gravlin

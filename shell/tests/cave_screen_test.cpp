#include "shell/cave_screen.h"

#include <gtest/gtest.h>

#include "engine/elements.h"
#include "engine/engine.h"
#include "shell/tests/test_pack.h"

namespace gravlin {
namespace {

// The screen follows the engine's frames: 40-wide caves scroll towards
// Delvin's start during the curtain, intermissions stay at 0, 0.
struct HostFixture : ::testing::Test {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  ScreenState st;
  Graphics gr = test::TestGraphics(32);
  Surface s;
  HeadlessHost host;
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
    for (int i = 0; i < n; ++i) PlayTick(g, host, keys, st, s, gr);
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

// The frame reports when the needed diamonds are reached and when a bonus
// life is won; the screen state keeps the flash (the frames drawn at the
// scan's SubFrame 0 to 4) and the banner, and a new cave ends the flash with
// its first frame, before that frame is drawn.
TEST_F(HostFixture, FlashAndBannerComeWithTheFrameReport) {
  Start(0);
  for (int i = 0; i < 400 && (g.caveState != StatePlay || g.subFrame != 0); ++i) Frames(1);
  ASSERT_EQ(g.caveState, StatePlay);
  g.grid.fill(Space);  // the background shows everywhere
  g.cave.diamondsNeeded = 1;
  g.cave.value = 250;
  g.score = 400;
  g.nextBonusLife = 500;
  TakeDiamond(g, host);  // as the scan of the next frame would
  EXPECT_EQ(st.lifeBanner, 0) << "the screen learns it from the frame";
  EXPECT_FALSE(st.whiteFlash);
  for (int f = 0; f < 8; ++f) {
    const int sub = g.subFrame;
    Frames(1);
    EXPECT_EQ(s.At(300, 300), sub <= 4 ? White : Black) << "the frame at SubFrame " << sub;
    EXPECT_EQ(st.whiteFlash, sub < 4) << "after the frame at SubFrame " << sub;
    if (f == 0) {
      EXPECT_EQ(st.lifeBanner, LifeBannerFrames);
    }
  }
  g.diamondsCollected = 0;
  TakeDiamond(g, host);
  Frames(1);
  ASSERT_TRUE(st.whiteFlash);
  Start(0);
  EXPECT_TRUE(st.whiteFlash) << "until the next frame";
  Frames(1);
  EXPECT_FALSE(st.whiteFlash);
}

// A flash raised before a cave is set up ends with the set-up, as the
// screen took the set-up after it.
TEST_F(HostFixture, ASetUpAfterTheFlashEndsIt) {
  Start(0);
  for (int i = 0; i < 400 && g.caveState != StatePlay; ++i) Frames(1);
  g.cave.diamondsNeeded = 1;
  TakeDiamond(g, host);
  Start(0);
  const FrameReport r = PlayTick(g, host, keys, st, s, gr);
  EXPECT_TRUE(r.ran);
  EXPECT_TRUE(r.events.caveSetUp);
  EXPECT_FALSE(r.events.flashStarted);
  EXPECT_FALSE(st.whiteFlash);
}

// Outside playing mode a tick runs nothing and draws nothing.
TEST_F(HostFixture, NothingOutsidePlayingMode) {
  Start(0);
  host.mode = ShellMode::Title;
  const uint8_t sub = g.subFrame;
  const FrameReport r = PlayTick(g, host, keys, st, s, gr);
  EXPECT_FALSE(r.ran);
  EXPECT_EQ(g.subFrame, sub);
  EXPECT_EQ(s.width, 0);
}

}  // namespace
}  // namespace gravlin

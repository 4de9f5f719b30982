/*
 * Checks the title screen frame by frame through ShowTitleFrame, which draws and also moves the
 * animation state on, so each call counts as one step. Depending on the state it shows the intro
 * over a creeping steel field, the title picture with a cave preview, or the high score table.
 * Pictures are recognised by the colour at chosen pixels. UseZoom must run before a frame is
 * drawn, because it sets the screen state and fills the picture lists to match.
 */
#include "shell/title_frame.h"

#include <gtest/gtest.h>

#include "engine/elements.h"
#include "shell/tests/test_pack.h"
#include "shell/tile_pictures.h"

namespace gravlin {
namespace {

using test::FontAt;
using test::ImageAt;

// This value lies below both picture colour ranges, so ImageAt and FontAt report nothing for it
// and it cannot pass for a picture.
constexpr uint32_t TopRowMark = 0x00ABCD;

struct TitleFixture : ::testing::Test {
  std::unique_ptr<Game> game = test::PlayingGame();
  Game& g = *game;
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  ScreenState st;
  Surface s;
  Graphics gr;

  void UseZoom(Zoom zoom) {
    // The zoom is set first because the tile pictures below are built with st.tileSize.
    SetZoom(st, zoom);
    // The steel picture's top row is marked, so the field's rows can be found.
    ImageList tiles = test::TilePack(st.tileSize);
    auto& steel = tiles[img::Steel].pixels;
    // The first tileSize pixels of a picture are its top row.
    for (int x = 0; x < st.tileSize; ++x) steel[static_cast<size_t>(x)] = TopRowMark;
    gr.images.Assign(tiles);
    gr.fonts.Assign(test::FontPack());
  }
  void SetUp() override {
    g.store = set.get();
    UseZoom(Zoom::Small);
  }
};

TEST_F(TitleFixture, IntroSteelFieldCreepsUpOnePixelPerFrame) {
  for (Zoom zoom : {Zoom::Small, Zoom::Large}) {
    UseZoom(zoom);
    st.introRunning = true;
    st.titleScroll = 0;
    const int t = st.tileSize;
    int seenMax = 0;
    // Three tile heights of frames take the scroll through its wrap: in small zoom frame 31 has
    // scroll 31 and frame 32 is back at 0.
    for (int frame = 0; frame < 3 * t; ++frame) {
      // Read before the call, since ShowTitleFrame draws with this value and then advances it.
      const int scroll = st.titleScroll;
      seenMax = std::max(seenMax, scroll);
      ASSERT_EQ(scroll, frame % t) << "zoom " << ZoomNumber(zoom);
      ShowTitleFrame(s, g, st, gr);
      // Marked rows at i x TileSize + 24 - scroll for i = -1..12, below the intro picture.
      std::vector<int> marks;
      // The rightmost column is used because the intro picture, only one tile wide in the test
      // pack, does not cover it.
      for (int y = 0; y < s.height; ++y)
        if (s.At(s.width - 1, y) == TopRowMark) marks.push_back(y);
      std::vector<int> want;
      for (int i = -1; i <= 12; ++i) {
        // In small zoom with scroll 10, row 0 is marked at 24 - 10 = 14 and row 1 at 46, while row
        // -1 falls at -18 and is left out.
        const int y = i * t + 24 - scroll;
        if (y >= 0 && y < s.height) want.push_back(y);
      }
      ASSERT_EQ(marks, want) << "zoom " << ZoomNumber(zoom) << " frame " << frame;
      ASSERT_EQ(ImageAt(s, 0, 0), img::Intro);
    }
    EXPECT_EQ(seenMax, zoom == Zoom::Large ? 39 : 31);
  }
  // A value set beyond 50 starts again at once.
  st.titleScroll = 60;
  ShowTitleFrame(s, g, st, gr);
  EXPECT_EQ(st.titleScroll, 0);
}

TEST_F(TitleFixture, IntroShowsWhenNoCaveSetIsPresent) {
  // With the intro switched off, the missing cave set alone has to bring it up.
  st.introRunning = false;
  set->present = false;
  ShowTitleFrame(s, g, st, gr);
  EXPECT_EQ(ImageAt(s, 0, 0), img::Intro);
  EXPECT_EQ(st.titleScroll, 1);
  set->present = true;
  ShowTitleFrame(s, g, st, gr);
  EXPECT_EQ(ImageAt(s, 0, 0), img::Title);
  EXPECT_EQ(st.titleScroll, 1) << "only the intro moves it";
}

TEST_F(TitleFixture, PreviewShowsTheMiddleOfTheChosenCave) {
  g.currentCave = 3;
  g.currentLevel = 1;
  auto cell = [&](int x, int y) -> uint8_t& { return set->bytes[CellIndex(x, 3, 1, y)]; };
  const uint8_t choices[] = {4, 2, 1, 1, 3, 2, 1, 3, 2};
  for (int i = 0; i < 9; ++i) Param(set->bytes, 3, 1, GraphicsColumn(i)) = choices[i];
  // Variants are stored by view cell in rows of 40, not by cave cell. Variant 3 is what separates
  // this dirt, at + 8 + 3, from the dirt in view cell (19, 11), at + 8.
  g.variant[static_cast<size_t>(1 * 40 + 2)] = 3;  // view cell (2, 1)
  g.variant[static_cast<size_t>(1 * 40 + 3)] = 2;  // view cell (3, 1)
  g.subFrame = 6;
  g.halfToggle = 0;
  // An empty picture means that no tile picture may be found at the middle of the cell.
  struct Case { int j, i; uint8_t code; std::optional<int> picture; };
  // After the frame's step SubFrame is 7 and AnimStep 3.
  const Case cases[] = {
      {2, 1, Dirt, img::Dirt + 8 + 3}, {3, 1, BoulderGlued, img::Boulder + 8}, {4, 1, MagicWall, img::Wall + 1},
      {5, 1, ExitClosed, img::Exit + 4 + 2}, {6, 1, InBox, img::Steel + 24}, {7, 1, SteelWall, img::Steel + 24},
      {8, 1, FireflyUp, img::Firefly + 16 + 3}, {9, 1, AltFireflyDown, img::Butterfly + 8 + 3},
      {10, 1, DiamondFalling, img::Diamond + 24 + 3}, {11, 1, Amoeba, img::Amoeba + 3}, {12, 1, Acid, img::Acid + 3},
      {13, 1, Slime, img::Slime + 3}, {14, 1, Clock, img::Clock}, {15, 1, BombFalling, img::SolidBomb},
      {16, 1, Bomb, img::Bomb}, {17, 1, Delvin, std::nullopt}, {18, 1, 200, std::nullopt},
      {0, 11, WallFalling, img::Wall + 1}, {19, 11, Dirt, img::Dirt + 8},
  };
  // The preview's top left cell is cave column 10, row 5, so view cell (19, 11) is cave cell (29,
  // 16).
  for (const Case& c : cases) cell(10 + c.j, 5 + c.i) = c.code;
  cell(9, 6) = Wall;   // outside the shown block
  cell(30, 6) = Wall;
  ShowTitleFrame(s, g, st, gr);
  EXPECT_EQ(g.subFrame, 7);
  // Sampling the middle of each 32-pixel tile, below the 24 rows of the status bar, keeps the
  // check clear of tile edges.
  for (const Case& c : cases) EXPECT_EQ(ImageAt(s, c.j * 32 + 16, c.i * 32 + 24 + 16), c.picture) << c.j << "," << c.i;
  EXPECT_FALSE(ImageAt(s, 16, 32 + 24 + 16));
  EXPECT_FALSE(ImageAt(s, 639, 32 + 24 + 16));

  // SubFrame wraps and HalfToggle flips: AnimStep 4 + 0.
  ShowTitleFrame(s, g, st, gr);
  EXPECT_EQ(g.subFrame, 0);
  EXPECT_EQ(g.halfToggle, 1);
  EXPECT_EQ(ImageAt(s, 11 * 32 + 16, 32 + 24 + 16), img::Amoeba + 4);
}

TEST_F(TitleFixture, StatusBarTitlePictureAndHighScoreTable) {
  g.currentCave = 4;
  g.currentLevel = 4;
  set->title = "AB";
  set->scores[0] = {"ZED", 4321, 3};
  set->scores[9] = {"", 7, 0};
  for (Zoom zoom : {Zoom::Small, Zoom::Large}) {
    UseZoom(zoom);
    st.titleToggle = 0;
    ShowTitleFrame(s, g, st, gr);
    EXPECT_EQ(FontAt(s, st.statusX + 4, 10), 1);
    EXPECT_EQ(FontAt(s, st.statusX + 424, 10), 5) << "E";
    EXPECT_EQ(FontAt(s, st.statusX + 444, 10), 38) << "/";
    // The slash is 9 wide, so the level digit starts at 444 + 9; level 4 is shown as 5.
    EXPECT_EQ(FontAt(s, st.statusX + 444 + 9, 10), 45) << "5";
    EXPECT_EQ(ImageAt(s, 0, 0), img::Title);
    EXPECT_FALSE(FontAt(s, 200, 200));

    st.titleToggle = 1;
    ShowTitleFrame(s, g, st, gr);
    EXPECT_EQ(ImageAt(s, 0, 0), img::HighScoreTable);
    const bool big = zoom == Zoom::Large;
    // The table has its own layout for each zoom, with entries 25 pixels apart below top.
    const int nameX = big ? 148 : 67, leaderEnd = big ? 518 : 436, scoreX = big ? 528 : 447, top = big ? 134 : 91;
    EXPECT_EQ(FontAt(s, nameX, top + 5), 26) << "Z";
    EXPECT_EQ(FontAt(s, nameX + 20, top + 5), 4) << "D";
    EXPECT_EQ(FontAt(s, leaderEnd - 1, top + 5), 37) << "dotted up to the leader end";
    // A dot that starts before the leader end may run past it, but by less than its width of 8.
    EXPECT_FALSE(FontAt(s, leaderEnd + 8, top + 5));
    for (int d = 0; d < 6; ++d)
      EXPECT_EQ(FontAt(s, scoreX + 13 * d, top + 5), 50 + (d < 2 ? 0 : 4 - (d - 2))) << d;  // 004321 in style 1
    const int last = top + 25 * 9;
    EXPECT_EQ(FontAt(s, nameX, last + 5), std::nullopt) << "an empty name";
    // In small zoom the leader starts at 67 / 8 x 8 + 10 = 74, which leaves the name's own column
    // empty.
    EXPECT_EQ(FontAt(s, (nameX / 8) * 8 + 10, last + 5), 37) << "only the leader";
    // 7 is padded to 000007, so its only other digit is the sixth, and index 57 is a 7 in style 1.
    EXPECT_EQ(FontAt(s, scoreX + 13 * 5, last + 5), 57);
  }
}

}  // namespace
}  // namespace gravlin

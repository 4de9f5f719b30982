/*
 * Draws the status line and reads it back from the pixels, which works because each font picture
 * has a flat colour that tells its index. The fixture sets up a game in play, draws into a freshly
 * cleared surface and looks things up by their distance from st.statusX. ExpectOnly compares the
 * text runs on row 10 with the full expected list, so stray text fails a test just as missing text
 * does. Tests change g or st and call Draw again, so later checks build on the state that earlier
 * ones left.
 */
#include "shell/status_line.h"

#include <gtest/gtest.h>

#include "shell/play_frame.h"
#include "shell/tests/test_pack.h"
#include "shell/tile_pictures.h"

namespace gravlin {
namespace {

using test::FontAt;

// The characters drawn from x along row y, read back from the font pictures
// until something else starts; digit styles are recorded per digit.
struct ReadBack {
  std::string text;
  std::string styles;  // for each character: '0'..'2' for digits, '-' otherwise
};

// Each step looks up the picture at x and moves on by that picture's width, so x must be the left
// edge of a character. Indices from 70 on hold no characters and end the text, as any other colour
// does. For example, index 53 reads as digit 3 in style 1 and moves x by 13.
ReadBack ReadText(const Surface& s, int x, int y) {
  static const char kSigns[] = "!#$%&'()+-./=";
  ReadBack r;
  for (;;) {
    const auto f = FontAt(s, x, y);
    if (!f || *f >= 70) break;
    const int i = *f;
    if (i == 0) r.text += ' ';
    else if (i <= 26) r.text += static_cast<char>('A' + i - 1);
    else if (i <= 39) r.text += kSigns[i - 27];
    else r.text += static_cast<char>('0' + (i - 40) % 10);
    r.styles += i >= 40 ? static_cast<char>('0' + (i - 40) / 10) : '-';
    x += test::FontWidth(i);
  }
  return r;
}

struct StatusFixture : ::testing::Test {
  std::unique_ptr<Game> game = test::PlayingGame();
  Game& g = *game;
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  ScreenState st;
  Graphics gr = test::TestGraphics(32);
  Surface s;

  void SetUp() override {
    // The game gets a raw pointer, so the fixture keeps ownership of the cave set.
    g.store = set.get();
    g.cave.diamondsNeeded = 12;
    g.cave.value = 5;
    g.cave.bonus = 8;
    g.cave.caveTime = 120;
    g.timeLeft = 99;
    g.diamondsCollected = 3;
    g.score = 150;
    g.highScore = 4321;
    g.lives = 3;
    g.currentCave = 2;
    g.currentLevel = 2;
    set->title = "Deep";
  }
  void Draw(Zoom zoom = Zoom::Small) {
    SetZoom(st, zoom);
    s.Resize(PlayWidth(zoom), PlayHeight(zoom));
    // Without clearing, glyphs of an earlier Draw could be read as part of this one.
    s.Fill(Black);
    DrawStatusLine(s, g, st, gr);
  }
  std::string Text(int x) const { return ReadText(s, st.statusX + x, 10).text; }
  std::string Styles(int x) const { return ReadText(s, st.statusX + x, 10).styles; }
  std::optional<int> Icon(int x) const { return FontAt(s, st.statusX + x, 2); }
  // Every run of text on the line, by its start relative to StatusX, must be
  // one of these and all of these must be there.
  void ExpectOnly(std::initializer_list<std::pair<int, std::string>> texts) {
    std::vector<std::pair<int, std::string>> found;
    bool inText = false;
    for (int x = 0; x < s.width; ++x) {
      const auto f = FontAt(s, x, 10);
      const bool glyph = f && *f < 70;
      // A run starts where a glyph follows a column without one. The blank is a glyph too, so a
      // text with spaces stays one run, while two texts that touch would merge.
      if (glyph && !inText) found.emplace_back(x - st.statusX, ReadText(s, x, 10).text);
      inText = glyph;
    }
    const std::vector<std::pair<int, std::string>> want(texts);
    EXPECT_EQ(found, want);
  }
};

TEST_F(StatusFixture, PlayLine) {
  Draw();
  EXPECT_EQ(FontAt(s, 0, 0), 71) << "background at the left edge, not at StatusX";
  ExpectOnly({{4, "012"}, {100, "05"}, {170, "003"}, {260, "099"}, {352, "000150"}});
  EXPECT_EQ(Styles(4), "000");
  EXPECT_EQ(Styles(170), "111");
  EXPECT_EQ(Styles(260), "222");
  EXPECT_EQ(Styles(352), "000000");
  g.halfToggle = 1;
  g.subFrame = 6;
  g.cave.graphics[DiamondSet] = 2;
  Draw();
  // Diamond choice 2 adds 2 x 8 = 16, and halfToggle 1 with subFrame 6 gives animation step 4 + 6
  // / 2 = 7.
  EXPECT_EQ(Icon(74), fnt::StatusDiamond + 16 + 7);
  EXPECT_EQ(Icon(48), 71);
  g.delvinHasBomb = true;
  Draw();
  EXPECT_EQ(Icon(74), fnt::StatusBomb);
}

TEST_F(StatusFixture, EnoughDiamondsShowThreeIconsAndTheBonus) {
  // Reaching the needed number exactly is enough: at 20 of 20 two more icons replace that number,
  // and the bonus 8 replaces the value 5.
  g.cave.diamondsNeeded = 20;
  g.diamondsCollected = 20;
  Draw();
  for (int x : {22, 48, 74}) EXPECT_EQ(Icon(x), fnt::StatusDiamond) << x;
  ExpectOnly({{100, "08"}, {170, "020"}, {260, "099"}, {352, "000150"}});
}

TEST_F(StatusFixture, TimeShowsTheCaveTimeBeforeTheFirstClockStep) {
  struct Case { uint8_t caveTime, timeLeft; const char* shown; };
  // The expected time is the smaller of the two values, so 121 left in a cave of 120 shows 120.
  for (const Case c : {Case{120, 121, "120"}, Case{120, 120, "120"}, Case{120, 7, "007"}, Case{255, 255, "255"},
                       Case{0, 1, "000"}}) {
    g.cave.caveTime = c.caveTime;
    g.timeLeft = c.timeLeft;
    Draw();
    EXPECT_EQ(Text(260), c.shown) << int(c.caveTime) << " " << int(c.timeLeft);
  }
}

TEST_F(StatusFixture, DemosReplaceTheScore) {
  g.demo.recording = true;
  g.demo.pos = 37;
  Draw();
  // Position 37 is shown as 563, the two adding up to 600.
  ExpectOnly({{4, "012"}, {100, "05"}, {170, "003"}, {260, "099"}, {348, "REC/"}, {414, "563"}});
  EXPECT_EQ(Styles(414), "222");
  g.demo.recording = false;
  g.demo.playing = true;
  Draw();
  ExpectOnly({{4, "012"}, {100, "05"}, {170, "003"}, {260, "099"}, {364, "DEMO"}});
}

TEST_F(StatusFixture, BeforeTheBirthLivesAndHighScoreThenTheCaveName) {
  g.delvinBorn = false;
  for (uint8_t state : {StatePlay, StateClosingCurtain, StateOpeningCurtain, StateBonusCount, StateNextCaveWait}) {
    g.caveState = state;
    // 12 is the last delay that shows lives and high score; from 13 on the cave name takes their
    // place. Both sides of that boundary are checked in each of these states.
    g.cave.inBoxDelay = 12;
    g.lives = 3;
    Draw();
    ExpectOnly({{4, "3"}, {34, "MEN     HIGH SCORE"}, {352, "004321"}});
    EXPECT_EQ(Styles(4), "1");
    g.lives = 1;
    Draw();
    EXPECT_EQ(Text(34), "MAN     HIGH SCORE");

    g.cave.inBoxDelay = 13;
    Draw();
    // Cave and level count from 0, so cave 2 is C and level 2 is shown as 3. The font has one
    // picture per letter, so "Deep" reads back in capitals.
    ExpectOnly({{4, "DEEP"}, {424, "C"}, {444, "/3"}});
  }

  // The delay is well above 12, so the cave name would be due here. Cave 17, or an intermission
  // flag on an ordinary cave, puts the banner there instead.
  g.cave.inBoxDelay = 200;
  g.currentCave = 17;
  Draw();
  ExpectOnly({{160, "BONUS LIFE"}});
  g.currentCave = 3;
  g.cave.bigIntermission = 1;
  Draw();
  ExpectOnly({{160, "BONUS LIFE"}});
  g.cave.bigIntermission = 0;

  g.demo.playing = true;
  Draw();
  ExpectOnly({{4, "PLAYING DEMO"}, {424, "D"}, {444, "/3"}});
  // During a demo even a delay of 0 keeps the demo heading, where a normal game would show lives
  // and high score.
  g.cave.inBoxDelay = 0;
  Draw();
  ExpectOnly({{4, "PLAYING DEMO"}, {424, "D"}, {444, "/3"}});
  g.demo.playing = false;
  g.demo.recording = true;
  Draw();
  ExpectOnly({{4, "RECORDING DEMO"}, {424, "D"}, {444, "/3"}});
}

TEST_F(StatusFixture, PauseOutOfTimeGameOverAndDemoEnd) {
  g.caveState = StatePaused;
  Draw();
  ExpectOnly({{4, "012"}, {100, "05"}, {170, "003"}, {246, "PAUSE"}, {352, "000150"}});
  g.delvinBorn = false;
  g.delvinHasBomb = true;
  Draw();
  EXPECT_EQ(Icon(74), fnt::StatusDiamond) << "the diamond icon, even with a bomb";

  g.delvinBorn = true;
  g.delvinHasBomb = false;
  g.caveState = StateOutOfTime;
  Draw();
  // The message is 9 x 10 + 2 x 7 = 104 wide and so ends at 364, beyond 352 where the score
  // starts; the score is therefore expected to be absent.
  ExpectOnly({{4, "012"}, {100, "05"}, {170, "003"}, {260, "OUT OF TIME"}});
  g.diamondsCollected = 12;
  Draw();
  ExpectOnly({{100, "08"}, {170, "012"}, {260, "OUT OF TIME"}});

  g.caveState = StateGameOverCurtain;
  Draw();
  ExpectOnly({{160, "GAME OVER"}});
  EXPECT_EQ(Icon(74), 71) << "the background covers the icons";
  g.caveState = StateDemoEndCurtain;
  Draw();
  ExpectOnly({{116, "GRAVLIN"}});
  g.caveState = 9;
  Draw();
  ExpectOnly({});
}

TEST_F(StatusFixture, BonusLifeBannerCoversTheLine) {
  st.lifeBanner = 1;
  Draw();
  ExpectOnly({{160, "BONUS LIFE"}});
  EXPECT_EQ(Icon(74), 71);
}

TEST_F(StatusFixture, LargeZoomUsesItsBackgroundAndOrigin) {
  // The bar starts at pixel 0 and is 800 x 24, so 799, 23 is its last pixel, while the texts shift
  // with statusX: 162 + 4 = 166.
  Draw(Zoom::Large);
  EXPECT_EQ(st.statusX, 162);
  EXPECT_EQ(FontAt(s, 0, 0), 72);
  EXPECT_EQ(FontAt(s, 799, 23), 72);
  EXPECT_EQ(ReadText(s, 166, 10).text, "012");
  EXPECT_EQ(ReadText(s, 162 + 352, 10).text, "000150");
}

TEST_F(StatusFixture, DrawnOverTheCaveInTheFrame) {
  Graphics both = test::TestGraphics(32);
  g.grid.fill(1);  // dirt under the status line must not show through it
  // Half a tile of vertical offset makes a cave tile straddle the border at row 24, so the status
  // line must be drawn after the cave to keep row 23.
  st.view.offsetY = -16;
  DrawPlayFrame(s, g, st, both);
  EXPECT_EQ(FontAt(s, 0, 23), 71);
  EXPECT_EQ(ReadText(s, 82 + 352, 10).text, "000150");
  EXPECT_TRUE(test::ImageAt(s, 0, 24));
}

}  // namespace
}  // namespace gravlin

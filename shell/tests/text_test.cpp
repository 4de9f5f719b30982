#include "shell/text.h"
#include "shell/name_entry_heading.h"

#include <gtest/gtest.h>

#include "shell/tests/test_pack.h"

namespace gravlin {
namespace {

using test::FontAt;
using test::FontPack;

struct TextFixture : ::testing::Test {
  PictureList fonts{FontPack()};
  Surface s;
  void SetUp() override { s.Resize(640, 40); }
  // Font pictures met along row y, each run once.
  std::vector<int> Run(int y, int from = 0, int to = 640) {
    std::vector<int> seq;
    int last = -1;
    for (int x = from; x < to; ++x) {
      const auto f = FontAt(s, x, y);
      const int v = f ? *f : -1;
      if (v != last && v >= 0) seq.push_back(v);
      last = v;
    }
    return seq;
  }
};

TEST(Text, FontIndexFollowsTheFontLayout) {
  struct Case { char c; int style; int index; };
  const Case cases[] = {
      {'A', 0, 1}, {'a', 0, 1}, {'Z', 0, 26}, {'z', 2, 26}, {'!', 0, 27}, {'#', 0, 28}, {'$', 0, 29},
      {'%', 0, 30}, {'&', 0, 31}, {'\'', 0, 32}, {'(', 0, 33}, {')', 0, 34}, {'+', 0, 35}, {'-', 0, 36},
      {'_', 0, 36}, {'.', 0, 37}, {',', 0, 37}, {';', 0, 37}, {'/', 0, 38}, {'=', 0, 39}, {'0', 0, 40},
      {'9', 0, 49}, {'0', 1, 50}, {'7', 2, 67}, {' ', 0, 0}, {'?', 0, 0}, {'@', 1, 0}, {'\xE9', 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(FontIndex(c.c, c.style), c.index) << "char " << c.c;
}

TEST_F(TextFixture, CharactersAdvanceByTheirPictureWidths) {
  // "MEN     HIGH SCORE": letters 10 wide, each space the 7-wide blank.
  const int end = DrawText(s, fonts, 5, 3, "MEN     HIGH SCORE");
  EXPECT_EQ(end, 5 + 3 * 10 + 5 * 7 + 4 * 10 + 7 + 5 * 10);
  EXPECT_EQ(FontAt(s, 5, 3), 13);   // M
  EXPECT_EQ(FontAt(s, 35, 3), 0);   // first space
  EXPECT_EQ(FontAt(s, 35 + 4 * 7, 3), 0);
  EXPECT_EQ(FontAt(s, 35 + 5 * 7, 3), 8);  // H
  EXPECT_FALSE(FontAt(s, 4, 3));
  EXPECT_FALSE(FontAt(s, end, 3));
  EXPECT_EQ(FontAt(s, 5, 2), std::nullopt) << "drawn from y";

  // Digit styles have their own pictures and widths.
  s.Fill(0);
  EXPECT_EQ(DrawText(s, fonts, 0, 0, "09", 0, 2), 2 * 14);
  EXPECT_EQ(Run(0), (std::vector<int>{60, 69}));
  s.Fill(0);
  DrawText(s, fonts, 0, 0, "aA");
  EXPECT_EQ(Run(0), (std::vector<int>{1}));  // one picture, twice
  EXPECT_EQ(FontAt(s, 19, 0), 1);
}

TEST_F(TextFixture, LeaderStartsAtTheNextDotStepPlusTenAndStopsBeforeItsEnd) {
  // "AB" from 67 ends at 87; the dot is 8 wide: (87 div 8) x 8 + 10 = 90.
  DrawText(s, fonts, 67, 0, "AB", 130);
  EXPECT_FALSE(FontAt(s, 87, 0));
  EXPECT_FALSE(FontAt(s, 89, 0));
  for (int x : {90, 98, 106, 114, 122}) EXPECT_EQ(FontAt(s, x, 0), 37) << x;
  EXPECT_EQ(FontAt(s, 129, 0), 37) << "the dot at 122 reaches to 129";
  EXPECT_FALSE(FontAt(s, 130, 0)) << "no dot starts at 130";

  // An empty name still gets its leader.
  s.Fill(0);
  DrawText(s, fonts, 67, 0, "", 436);
  EXPECT_EQ(FontAt(s, 74, 0), 37);  // 64 + 10
  EXPECT_FALSE(FontAt(s, 73, 0));
  EXPECT_EQ(FontAt(s, 435, 0), 37);

  // A name ending past the leader end draws no dots.
  s.Fill(0);
  DrawText(s, fonts, 400, 0, "ABCDEFG", 436);
  for (int x = 400 + 70; x < 640; ++x) ASSERT_FALSE(FontAt(s, x, 0)) << x;
  // Without a leader end nothing follows.
  s.Fill(0);
  DrawText(s, fonts, 0, 0, "A", 0);
  EXPECT_EQ(Run(0), (std::vector<int>{1}));
}

TEST_F(TextFixture, LeaderNeedsADotPicture) {
  ImageList shortPack = FontPack();
  shortPack.resize(30);  // no dot in this pack
  PictureList few(shortPack);
  DrawText(s, few, 0, 0, "AB", 600);
  EXPECT_EQ(Run(0), (std::vector<int>{1, 2}));
}

TEST(Text, ZeroPad) {
  EXPECT_EQ(ZeroPad(0, 6), "000000");
  EXPECT_EQ(ZeroPad(37, 3), "037");
  EXPECT_EQ(ZeroPad(563, 3), "563");
  EXPECT_EQ(ZeroPad(1234, 3), "1234") << "a longer number is not cut";
  EXPECT_EQ(ZeroPad(5, 1), "5");
  EXPECT_EQ(ZeroPad(5, 0), "5");
}

// The name entry's heading: the prompt over the score, each line centred.
TEST(Text, NameEntryHeadingPutsThePromptOverTheScore) {
  const PictureList fonts{FontPack()};
  const Surface s = NameEntryHeading(fonts, "New high", 777);
  // "New high": seven letters of 10 and a blank of 7; six digits of 13.
  const int promptWidth = 77, scoreWidth = 78;
  EXPECT_EQ(s.width, scoreWidth + 2 * HeadingMargin);
  EXPECT_EQ(s.height, 20 + 20 + 3 * HeadingMargin);
  const int top = HeadingMargin, bottom = 2 * HeadingMargin + 20;
  const int promptLeft = (s.width - promptWidth) / 2;
  EXPECT_EQ(FontAt(s, promptLeft, top), FontIndex('N', 0));
  EXPECT_EQ(FontAt(s, promptLeft + promptWidth - 1, top), FontIndex('h', 0));
  const int left = (s.width - scoreWidth) / 2;
  EXPECT_EQ(FontAt(s, left, bottom), FontIndex('0', 1));
  EXPECT_EQ(FontAt(s, left + scoreWidth - 1, bottom), FontIndex('7', 1));
  EXPECT_EQ(s.At(left - 1, bottom), Black);
  EXPECT_EQ(s.At(0, 0), Black);
}

}  // namespace
}  // namespace gravlin

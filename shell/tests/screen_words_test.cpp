// The words of the screen pictures: the pack's own in English, the plate and
// the language's words in another language, the pack's own again for a pack
// without plates.
#include "shell/screen_words.h"

#include <gtest/gtest.h>

#include "packs/screen_words.h"
#include "shell/tests/test_pack.h"
#include "shell/text.h"

namespace gravlin {
namespace {

using test::FontAt;

struct ScreenWordsFixture : ::testing::Test {
  Graphics gr;
  ScreenState st;
  Surface s;
  void SetUp() override {
    gr.fonts.Assign(test::FontPack());
    // The original 325 pictures, then the three plates at their sizes.
    ImageList images = test::TilePack(32);
    for (const PictureWords& w : PictureWordsFor(640, 408))
      images.push_back(test::Solid(w.width, w.height, test::ImageColor(w.plate)));
    gr.images.Assign(images);
    s.Resize(640, 408);
  }
};

TEST_F(ScreenWordsFixture, EnglishLeavesThePicturesWordsAsTheyAre) {
  for (int picture : {322, 323, 324}) DrawPictureWords(s, gr, st, picture);
  for (int y = 0; y < 408; y += 4)
    for (int x = 0; x < 640; x += 4) ASSERT_EQ(s.At(x, y), 0u) << x << "," << y;
}

TEST_F(ScreenWordsFixture, OtherWordsLieOnThePlateCentred) {
  st.texts.pictureWords = {"AB", "C", "SPACE", "HIGH"};
  const auto all = PictureWordsFor(640, 408);
  for (const PictureWords& w : all) {
    s.Fill(0);
    DrawPictureWords(s, gr, st, w.picture);
    EXPECT_EQ(s.At(w.x, w.y), test::ImageColor(w.plate));
    EXPECT_EQ(s.At(w.x + w.width - 1, w.y + w.height - 1), test::ImageColor(w.plate));
    EXPECT_EQ(s.At(w.x - 1, w.y), 0u) << "only the plate";
    for (int k = 0; k < w.wordCount; ++k) {
      const std::string& text = st.texts.pictureWords[static_cast<size_t>(w.firstWord + k)];
      const int left = (640 - TextWidth(gr.fonts, text)) / 2, top = w.textY[static_cast<size_t>(k)] - 4;
      EXPECT_EQ(FontAt(s, left, top), FontPicture(static_cast<unsigned char>(text[0]), 0, gr.fonts.size()))
          << text;
      EXPECT_FALSE(FontAt(s, left - 1, top)) << text;
    }
  }
  // The intro's two lines: one changed is enough to lay the plate for both.
  st.texts = ScreenState().texts;
  st.texts.pictureWords[1] = "C";
  s.Fill(0);
  DrawPictureWords(s, gr, st, 322);
  EXPECT_EQ(s.At(all[0].x, all[0].y), test::ImageColor(325));
  EXPECT_TRUE(FontAt(s, (640 - TextWidth(gr.fonts, st.texts.pictureWords[0])) / 2, all[0].textY[0] - 4));
}

TEST_F(ScreenWordsFixture, APackWithoutPlatesKeepsItsPicturesWords) {
  gr.images.Assign(test::TilePack(32));
  st.texts.pictureWords = {"AB", "C", "SPACE", "HIGH"};
  for (int picture : {322, 323, 324}) DrawPictureWords(s, gr, st, picture);
  for (int y = 0; y < 408; y += 4)
    for (int x = 0; x < 640; x += 4) ASSERT_EQ(s.At(x, y), 0u) << x << "," << y;
}

}  // namespace
}  // namespace gravlin

/*
 * Checks how pictures are copied onto a surface, at their own size and stretched: transparent
 * pixels, clipping, scaling and unusable input. Most tests draw a small striped picture whose
 * colours give the source column, so an expected pixel follows from simple arithmetic. The surface
 * is filled with a known colour first wherever a test looks for pixels that must stay untouched.
 */
#include "shell/surface.h"

#include <gtest/gtest.h>

#include "shell/tests/test_pack.h"

namespace gravlin {
namespace {

using test::Solid;

// Striped sets neither transparent nor transparentColor, so this has to equal the colour a Picture
// treats as transparent by default.
constexpr uint32_t Key = 0xFF00FF;

// A 4 x 3 picture: columns 0..3 coloured 1..4, column 2 of row 1 transparent.
Picture Striped() {
  Picture p = Solid(4, 3, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) p.pixels[static_cast<size_t>(y * 4 + x)] = static_cast<uint32_t>(x + 1);
  p.pixels[1 * 4 + 2] = Key;
  return p;
}

TEST(Surface, BlitDrawsAtOwnSizeAndLeavesKeyedPixelsOut) {
  PictureList list(ImageList{Striped()});
  Surface s;
  s.Resize(10, 8);
  s.Fill(0xABCDEF);
  Blit(s, list, 0, 3, 2);
  EXPECT_EQ(s.At(2, 2), 0xABCDEFu);
  EXPECT_EQ(s.At(3, 2), 1u);
  EXPECT_EQ(s.At(6, 4), 4u);
  EXPECT_EQ(s.At(7, 4), 0xABCDEFu);
  EXPECT_EQ(s.At(3, 5), 0xABCDEFu);
  EXPECT_EQ(s.At(5, 3), 0xABCDEFu) << "the keyed pixel keeps what was under it";
  EXPECT_EQ(s.At(6, 3), 4u);
}

TEST(Surface, KeyIsIgnoredWhenThePictureIsNotTransparent) {
  Picture p = Striped();
  p.transparent = false;
  PictureList list(ImageList{p});
  Surface s;
  s.Resize(10, 8);
  Blit(s, list, 0, 0, 0);
  EXPECT_EQ(s.At(2, 1), Key);
  Surface t;
  t.Resize(10, 8);
  StretchBlit(t, list, 0, 0, 0, 8, 6);
  // At double size the keyed source pixel (2, 1) covers columns 4 to 5 of rows 2 to 3.
  EXPECT_EQ(t.At(4, 2), Key);
}

TEST(Surface, KeyColourIsThePicturesOwn) {
  Picture p = Solid(2, 1, 5);
  p.pixels[1] = 7;
  p.transparentColor = 7;
  PictureList list(ImageList{p});
  Surface s;
  s.Resize(4, 1);
  s.Fill(9);
  Blit(s, list, 0, 0, 0);
  EXPECT_EQ(s.At(0, 0), 5u);
  EXPECT_EQ(s.At(1, 0), 9u);
}

TEST(Surface, BlitClipsAtEveryEdge) {
  PictureList list(ImageList{Striped()});
  struct Case { int x, y; };
  // The first six hang over an edge or corner; the last two lie just outside. At x = -2 screen
  // column 0 shows picture column 2, colour 3, except in row 1, where the key leaves the 0 of the
  // fill.
  for (const Case c : {Case{-2, 0}, Case{8, 0}, Case{0, -2}, Case{0, 6}, Case{-3, -2}, Case{9, 7}, Case{-4, 0}, Case{10, 8}}) {
    Surface s;
    s.Resize(10, 8);
    s.Fill(0);
    Blit(s, list, 0, c.x, c.y);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const int px = x - c.x, py = y - c.y;
        uint32_t want = 0;
        if (px >= 0 && px < 4 && py >= 0 && py < 3 && !(px == 2 && py == 1)) want = static_cast<uint32_t>(px + 1);
        ASSERT_EQ(s.At(x, y), want) << "picture at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
  }
}

TEST(Surface, StretchBlitUsesNearestNeighbourAndClips) {
  PictureList list(ImageList{Striped()});
  Surface s;
  s.Resize(10, 8);
  s.Fill(0);
  StretchBlit(s, list, 0, 0, 0, 8, 6);  // each source pixel becomes 2 x 2
  EXPECT_EQ(s.At(0, 0), 1u);
  EXPECT_EQ(s.At(1, 1), 1u);
  EXPECT_EQ(s.At(2, 0), 2u);
  EXPECT_EQ(s.At(7, 5), 4u);
  EXPECT_EQ(s.At(8, 0), 0u);
  EXPECT_EQ(s.At(4, 2), 0u) << "keyed pixel stretched stays out";
  EXPECT_EQ(s.At(5, 3), 0u);

  s.Fill(0);
  StretchBlit(s, list, 0, 0, 0, 2, 1);  // shrunk: every other column of row 0
  EXPECT_EQ(s.At(0, 0), 1u);
  // Target column 1 takes source column 1 * 4 / 2 = 2, whose colour is 3.
  EXPECT_EQ(s.At(1, 0), 3u);
  EXPECT_EQ(s.At(0, 1), 0u);

  s.Fill(0);
  StretchBlit(s, list, 0, -4, 5, 8, 6);  // hangs over the left and bottom edges
  // Clipping must not shift the sampling: screen column 0 is target column 4, so it takes source
  // column 4 * 4 / 8 = 2.
  EXPECT_EQ(s.At(0, 5), 3u);
  EXPECT_EQ(s.At(3, 7), 4u);
  EXPECT_EQ(s.At(4, 5), 0u);
}

TEST(Surface, MissingOrEmptyPicturesDrawNothing) {
  Picture empty;
  Picture broken = Solid(4, 4, 3);
  broken.pixels.resize(5);  // fewer pixels than its size says
  // Indexes 1 and 2 are the empty and the short picture, 3 is one past the end. The short one must
  // count as width 0 although it claims 4.
  PictureList list(ImageList{Solid(2, 2, 1), empty, broken});
  Surface s;
  s.Resize(6, 6);
  s.Fill(0);
  for (int index : {-1, 1, 2, 3, 1000}) {
    Blit(s, list, index, 0, 0);
    StretchBlit(s, list, index, 0, 0, 6, 6);
    EXPECT_EQ(PictureWidth(list, index), 0);
  }
  // Picture 0 is sound, so here the zero width and the negative height alone must stop the
  // drawing.
  StretchBlit(s, list, 0, 0, 0, 0, 5);
  StretchBlit(s, list, 0, 0, 0, 5, -1);
  for (uint32_t c : s.pixels) ASSERT_EQ(c, 0u);
  EXPECT_EQ(PictureWidth(list, 0), 2);
}

}  // namespace
}  // namespace gravlin

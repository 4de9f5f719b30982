/*
 * Checks the small picture DrawLevelPicture makes of one cave at one level, where a cell is a
 * square of a single colour taken from its element. The tests fill a cave set, draw, and compare
 * pixels with LevelPictureColor, so they hold whatever the actual colours are.
 */
#include "shell/level_pictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/elements.h"

namespace gravlin {
namespace {

struct LevelPictures : ::testing::Test {
  std::unique_ptr<CaveSet> set = std::make_unique<CaveSet>();
  Surface s;
  // Reads the pixel (dx, dy) inside a cell; without an offset it is the cell's top-left pixel.
  uint32_t At(int cellX, int cellY, int dx = 0, int dy = 0) const {
    return s.At(LevelPicturePixels * cellX + dx, LevelPicturePixels * cellY + dy);
  }
};

TEST_F(LevelPictures, EachLevelShowsItsOwnCellsInTheirElementsColours) {
  set->fill(Dirt);
  (*set)[CellIndex(5, 3, 0, 7)] = BoulderStationary;
  (*set)[CellIndex(5, 3, 2, 7)] = DiamondStationary;
  (*set)[CellIndex(39, 3, 4, 21)] = SteelWall;
  struct Case {
    int level, x, y;
    uint8_t code;
  };
  // The same cell is read at levels with and without the change: (5, 7) is a boulder at level 0
  // and still dirt at level 1, so a picture drawn from the wrong level fails.
  for (const Case c : {Case{0, 5, 7, BoulderStationary}, Case{1, 5, 7, Dirt}, Case{2, 5, 7, DiamondStationary},
                       Case{4, 39, 21, SteelWall}, Case{3, 39, 21, Dirt}}) {
    DrawLevelPicture(s, *set, 3, c.level);
    ASSERT_EQ(s.width, LevelPictureWidth);
    ASSERT_EQ(s.height, LevelPictureHeight);
    // One counter walks the whole square, the remainder giving the column and the quotient the
    // row.
    for (int d = 0; d < LevelPicturePixels * LevelPicturePixels; ++d)
      EXPECT_EQ(At(c.x, c.y, d % LevelPicturePixels, d / LevelPicturePixels), LevelPictureColor(c.code))
          << "level " << c.level << " cell " << c.x << "," << c.y;
  }
}

TEST_F(LevelPictures, ElementsThatLookDifferentGetDifferentColours) {
  const uint8_t codes[] = {Space, Dirt, Wall, SteelWall, BoulderStationary, DiamondStationary, FireflyLeft,
                           ButterflyDown, Amoeba, ExitClosed, InBox, Dummy, MagicWall};
  for (const uint8_t a : codes)
    for (const uint8_t b : codes)
      if (a != b) {
        EXPECT_NE(LevelPictureColor(a), LevelPictureColor(b)) << int(a) << " " << int(b);
      }
  EXPECT_EQ(LevelPictureColor(BoulderFalling), LevelPictureColor(BoulderStationary));
}

TEST_F(LevelPictures, AnIntermissionIsDarkOutsideItsArea) {
  // Dirt fills the bytes outside the area too, so the other colour found there must come from the
  // drawing.
  set->fill(Dirt);
  constexpr int intermission = 16;
  ASSERT_TRUE(IsIntermissionCave(intermission));
  DrawLevelPicture(s, *set, intermission, 0);
  // The area is 20 by 12 cells, so (19, 11) is its last cell and the next two points lie one step
  // outside it, to the right and below.
  EXPECT_EQ(At(19, 11), LevelPictureColor(Dirt));
  EXPECT_NE(At(20, 11), LevelPictureColor(Dirt));
  EXPECT_NE(At(19, 12), LevelPictureColor(Dirt));
  EXPECT_EQ(At(20, 11), At(39, 21));
}

}  // namespace
}  // namespace gravlin

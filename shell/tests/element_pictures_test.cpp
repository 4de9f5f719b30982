/*
 * Checks the two steps from an element code to a picture number. PicturesOf gives a code its looks
 * for play, editor and title and its mark, and PictureOf turns a look into a number using the
 * designs and animation steps held in TilePictures, or gives -1 for nothing.
 */
#include "shell/element_pictures.h"

#include <gtest/gtest.h>

#include "caves/editor/palette.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

TilePictures Frame() {
  const Designs d{.boulder = 2, .dirt = 3, .steel = 1, .firefly = 2, .butterfly = 3, .diamond = 1, .exit = 2};
  return TilePictures(d, 5, 1);  // AnimStep 6, StageStep 1, HalfToggle 1
}

TEST(ElementPictures, EveryPaletteElementIsPicturedInTheEditor) {
  const TilePictures tp = Frame();
  for (const PaletteEntry& slot : PaletteTable) {
    // Space has no picture in the editor, so it is the one palette element left out.
    if (slot.element == Space) continue;
    EXPECT_GE(PictureOf(PicturesOf(slot.element).editor, tp, 0), 0) << "code " << int(slot.element);
  }
}

TEST(ElementPictures, MarkersSitOnPicturesAndUnknownCodesShowNothing) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    const ElementPictures& e = PicturesOf(static_cast<uint8_t>(code));
    if (e.mark >= 0) {
      EXPECT_NE(e.editor, Look::None) << "code " << code;
    }
    if (code > LastElementCode) {
      EXPECT_EQ(e.play, Look::None) << "code " << code;
      EXPECT_EQ(e.editor, Look::None) << "code " << code;
      EXPECT_EQ(e.title, Look::None) << "code " << code;
      EXPECT_EQ(e.mark, -1) << "code " << code;
    }
  }
}

TEST(ElementPictures, LooksBecomePictureNumbers) {
  const TilePictures tp = Frame();
  struct Case { Look look; uint8_t variant; int picture; };
  // A design's start plus the step: firefly design 2 gives 2 * 8 + 6 = 22, and FireflyStill stays
  // at 16. Dirt adds its variant, 3 * 4 + 2 = 14, whereas the boulder of design 2 stays at 8
  // although variant 3 is passed.
  const Case cases[] = {
      {Look::Dirt, 2, img::Dirt + 12 + 2},
      {Look::Boulder, 3, img::Boulder + 8},
      {Look::Exit, 0, img::Exit + 2 + 4},
      {Look::ExitStill, 0, img::Exit + 4 + 2},
      {Look::Firefly, 0, img::Firefly + 16 + 6},
      {Look::FireflyStill, 0, img::Firefly + 16},
      {Look::ButterflyStill, 0, img::Butterfly + 24},
      {Look::DelvinTapping, 0, img::DelvinTapBlink + 6},
      {Look::Cover, 0, img::Steel + 8 + 6},
      {Look::Explosion3, 0, img::Explosion + 4 + 1},
      {Look::DiamondBirth2, 0, img::DiamondBirth + 8 + 2 + 1},
      {Look::DelvinBirth3, 0, img::DelvinBirth + 4 + 1},
      // Nothing, and the play view's own looks that the game's state decides.
      {Look::None, 0, -1},
      {Look::Delvin, 0, -1},
      {Look::MagicWallByState, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureOf(c.look, tp, c.variant), c.picture) << "look " << int(c.look);
}

}  // namespace
}  // namespace gravlin

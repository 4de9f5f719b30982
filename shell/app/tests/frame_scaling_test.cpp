// Where the frame goes in the window at every size, device pixel ratio and
// scaling choice, the way back for the mouse, and the scaled pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/app/frame_scaler.h"
#include "shell/app/frame_scaling.h"

namespace gravlin {
namespace {

// Checks the frame's path to the window in two halves: the geometry that places it and maps mouse
// points back, and the scaler that fills the target pixels. Placement works in device pixels while
// the mouse comes in logical ones, so the pixel ratio enters on both ways. Sharp uses a whole
// factor when the frame fits and Smooth fits the window, with factor 0 marking a fitted size. The
// scaler tests use small frames whose results can be worked out by hand.
constexpr auto Sharp = FrameScaling::Sharp;
constexpr auto Smooth = FrameScaling::Smooth;

TEST(FrameScalingTest, TheFrameTakesTheLargestWholeFactorOrIsFitted) {
  struct Case {
    const char* what;
    int fw, fh, ww, wh;  // frame, window in logical pixels
    double dpr;
    FrameScaling scaling;
    // Left, top, width, height and factor, in device pixels. For 800 x 504 in 2560 x 1410 the
    // height allows 2.79, so the factor is 2, the size 1600 x 1008 and the corner ((2560 - 1600) /
    // 2, (1410 - 1008) / 2) = (480, 201). Fitted sizes and odd margins round down: 800 * 1440 /
    // 504 gives 2285, and 275 / 2 gives 137.
    FramePlacement expected;
    double mx, my;     // a mouse point in logical pixels
    // A point beside the frame is not clamped: x 99 with the frame starting at 100 gives -1, while
    // y is still worked out as 202.
    FramePixel pixel;  // the frame pixel under it
  } const cases[] = {
      {"1 x centred", 800, 504, 1000, 700, 1, Sharp, {100, 98, 800, 504, 1}, 100, 98, {0, 0}},
      {"1 x, last pixel", 800, 504, 1000, 700, 1, Sharp, {100, 98, 800, 504, 1}, 899, 601, {799, 503}},
      {"1 x, left of the frame", 800, 504, 1000, 700, 1, Sharp, {100, 98, 800, 504, 1}, 99, 300, {-1, 202}},
      {"maximised under a menu bar", 800, 504, 2560, 1410, 1, Sharp, {480, 201, 1600, 1008, 2}, 481, 203, {0, 1}},
      {"full screen", 800, 504, 2560, 1440, 1, Sharp, {480, 216, 1600, 1008, 2}, 2079, 1223, {799, 503}},
      {"zoom 1 full screen", 640, 408, 2560, 1440, 1, Sharp, {320, 108, 1920, 1224, 3}, 323, 110, {1, 0}},
      {"smooth fills the height", 800, 504, 2560, 1440, 1, Smooth, {137, 0, 2285, 1440, 0}, 2421, 1439, {799, 503}},
      {"smooth fills the width", 800, 504, 1000, 700, 1, Smooth, {0, 35, 1000, 630, 0}, 5, 40, {4, 4}},
      {"smaller than the frame", 800, 504, 600, 400, 1, Sharp, {0, 11, 600, 378, 0}, 599, 388, {799, 503}},
      {"editor at its size", 800, 472, 800, 472, 1, Sharp, {0, 0, 800, 472, 1}, 445, 450, {445, 450}},
      {"HiDPI 2: device pixels", 800, 504, 1000, 700, 2, Sharp, {200, 196, 1600, 1008, 2}, 100.5, 98, {0, 0}},
      {"HiDPI 2: next frame pixel", 800, 504, 1000, 700, 2, Sharp, {200, 196, 1600, 1008, 2}, 101, 98.9, {1, 0}},
      {"HiDPI 1.5", 800, 504, 1000, 700, 1.5, Sharp, {350, 273, 800, 504, 1}, 233.4, 182, {0, 0}},
      {"no ratio is ratio 1", 800, 504, 1000, 700, 0, Sharp, {100, 98, 800, 504, 1}, 100, 98, {0, 0}},
  };
  for (const auto& c : cases) {
    const FramePlacement p =
        PlaceFrame(c.fw, c.fh, DevicePixels(c.ww, c.dpr), DevicePixels(c.wh, c.dpr), c.scaling);
    EXPECT_EQ(p, c.expected) << c.what;
    // The point is multiplied by the ratio before the corner is taken off. At ratio 2, x 100.5
    // becomes 201, one device pixel into a block of two, so still frame pixel 0; x 101 becomes 202
    // and reaches pixel 1.
    EXPECT_EQ(FramePixelAt(p, c.fw, c.fh, c.mx, c.my, c.dpr), c.pixel) << c.what;
  }
  EXPECT_TRUE(PlaceFrame(800, 504, 0, 700, Sharp).Empty());
  // A control over the frame follows it: the editor's Graphics set button.
  EXPECT_EQ(FrameRectInTarget({0, 0, 800, 472, 1}, 800, 472, 634, 446, 161, 20), (TargetRect{634, 446, 161, 20}));
  // Position and size both take the factor, but only the position takes the corner: 50 + 634 * 2 =
  // 1318, and 161 * 2 = 322.
  EXPECT_EQ(FrameRectInTarget({50, 0, 1600, 944, 2}, 800, 472, 634, 446, 161, 20), (TargetRect{1318, 892, 322, 40}));
  EXPECT_EQ(FrameRectInTarget({0, 35, 1000, 590, 0}, 800, 472, 0, 0, 800, 472), (TargetRect{0, 35, 1000, 590}));
  // An empty placement has no size to divide by, so the answer is a pixel outside the frame.
  EXPECT_EQ(FramePixelAt(FramePlacement{}, 800, 504, 10, 10, 1), (FramePixel{-1, -1}));
}

// An image stored row by row without padding, so the row length given to the scaler equals the
// width. In and Out only point into data, so the object must outlive their use. At does not check
// its range.
struct Pixels {
  int width, height;
  std::vector<uint32_t> data;
  Pixels(int w, int h, uint32_t fill = 0) : width(w), height(h), data(static_cast<size_t>(w * h), fill) {}
  uint32_t& At(int x, int y) { return data[static_cast<size_t>(y * width + x)]; }
  ConstPixelRect In() const { return {data.data(), width, height, static_cast<size_t>(width)}; }
  PixelRect Out() { return {data.data(), width, height, static_cast<size_t>(width)}; }
};

TEST(FrameScalerTest, WholeFactorsGiveBlocksOfEqualPixelsInBothModes) {
  Pixels frame(3, 2);
  // Six different colours, so a block taken from the wrong frame pixel shows up. Their top byte is
  // 0, while the scaler's output must have it at 0xFF.
  for (int i = 0; i < 6; ++i) frame.data[static_cast<size_t>(i)] = 0x102030u * static_cast<uint32_t>(i + 1);
  // One scaler serves both modes in turn, so anything it keeps from the first call must not
  // disturb the second.
  FrameScaler scaler;
  for (FrameScaling mode : {Sharp, Smooth}) {
    // The fill has a top byte of 0, which no expected pixel has, so a target pixel left unwritten
    // fails the comparison.
    Pixels out(9, 6, 0xDEADBEu);
    scaler.Scale(frame.In(), out.Out(), mode);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) EXPECT_EQ(out.At(x, y), 0xFF000000u | frame.At(x / 3, y / 3)) << x << "," << y;
  }
}

TEST(FrameScalerTest, SmoothBlendsByCoverageAndSharpTakesTheNearestPixel) {
  Pixels frame(2, 1);
  frame.At(0, 0) = 0x000000;
  frame.At(1, 0) = 0xFFFFFF;
  FrameScaler scaler;
  // Two pixels on five: 2.5 target pixels each, the middle one half of both.
  Pixels smooth(5, 1);
  scaler.Scale(frame.In(), smooth.Out(), Smooth);
  // The middle target pixel covers equal parts of black and white; half of 255 is 127.5, which
  // comes out as 0x7F.
  const uint32_t expectedSmooth[] = {0x000000, 0x000000, 0x7F7F7F, 0xFFFFFF, 0xFFFFFF};
  Pixels sharp(5, 1);
  scaler.Scale(frame.In(), sharp.Out(), Sharp);
  // Sharp samples at the centre of the target pixel: for x = 2 that is 2.5 * 2 / 5 = 1.0, which is
  // already the white pixel.
  const uint32_t expectedSharp[] = {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(smooth.At(x, 0), 0xFF000000u | expectedSmooth[x]) << x;
    EXPECT_EQ(sharp.At(x, 0), 0xFF000000u | expectedSharp[x]) << x;
  }
}

// A one-pixel white line shows with the same weight wherever it lies: the
// strokes of letters keep one width at any factor.
TEST(FrameScalerTest, SmoothGivesEveryLineTheSameWeight) {
  FrameScaler scaler;
  long first = -1;
  // At 2285 / 800, about 2.86 target pixels per frame pixel, each of these columns starts at a
  // different fraction of a target pixel, so the edges blend differently.
  for (int column = 10; column < 17; ++column) {
    Pixels frame(800, 4);
    for (int y = 0; y < 4; ++y) frame.At(column, y) = 0x0000FF;
    Pixels out(2285, 11);
    scaler.Scale(frame.In(), out.Out(), Smooth);
    long sum = 0;
    // The line is pure blue, so adding the low bytes along one row gives its whole weight. All
    // frame rows are alike, so blending between rows does not change it.
    for (int x = 0; x < out.width; ++x) sum += static_cast<long>(out.At(x, 5) & 0xFF);
    if (first < 0) first = sum;
    // A line spreads over a few target pixels, each rounded on its own, hence the small tolerance.
    EXPECT_LE(std::labs(sum - first), 3) << "column " << column;
  }
  // Equal weights alone could all be wrong, so the first is also held to the expected one: 255 *
  // 2285 / 800, about 728.
  EXPECT_NEAR(static_cast<double>(first), 255.0 * 2285 / 800, 3.0);
}

TEST(FrameScalerTest, SmallerTargetsStillShowTheWholeFrame) {
  Pixels frame(4, 4);
  // Only the last corner is white. Sharp finds it because the centre of target pixel 1 lies at 1.5
  // * 4 / 2 = 3; sampling from the pixel's left edge would read column 2 and lose it.
  frame.At(3, 3) = 0xFFFFFF;
  FrameScaler scaler;
  Pixels sharp(2, 2), smooth(2, 2);
  scaler.Scale(frame.In(), sharp.Out(), Sharp);
  scaler.Scale(frame.In(), smooth.Out(), Smooth);
  EXPECT_EQ(sharp.At(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(sharp.At(0, 0), 0xFF000000u);
  // Smooth averages frame pixels 2 and 3 both ways, so one white pixel in four leaves a grey; the
  // exact value is left open.
  EXPECT_GT(smooth.At(1, 1) & 0xFF, 0u);
  EXPECT_EQ(smooth.At(0, 0), 0xFF000000u);
}

}  // namespace
}  // namespace gravlin

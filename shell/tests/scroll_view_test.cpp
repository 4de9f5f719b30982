#include "shell/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace gravlin {
namespace {

using enum Zoom;

struct Frame {
  int origin, offset;
};

// Runs one axis from `origin` with Delvin at `delvin` (cave cells) until the
// counter is back at 0; returns the frames. Delvin's other coordinate keeps
// the other axis still.
std::vector<Frame> RunX(Zoom zoom, int origin, int delvin, Viewport* out = nullptr) {
  Viewport v;
  v.originX = origin;
  std::vector<Frame> frames;
  do {
    ScrollView(v, zoom, delvin, 5);
    frames.push_back({v.originX, v.offsetX});
  } while (v.counterX != 0 && frames.size() < 100);
  if (out) *out = v;
  return frames;
}

std::vector<Frame> RunY(Zoom zoom, int origin, int delvin) {
  Viewport v;
  v.originY = origin;
  v.originX = 0;
  std::vector<Frame> frames;
  do {
    ScrollView(v, zoom, 8, delvin);
    frames.push_back({v.originY, v.offsetY});
  } while (v.counterY != 0 && frames.size() < 100);
  EXPECT_EQ(v.originX, 0);
  return frames;
}

// The view's pixel position within the cave must move by exactly 4 pixels on
// every frame of a scroll, and end on a cell boundary.
void ExpectSmooth(const std::vector<Frame>& frames, Zoom zoom, int startOrigin, int direction) {
  const int tile = zoom == Large ? 40 : 32;
  int pos = startOrigin * tile;
  for (size_t k = 0; k < frames.size(); ++k) {
    const int now = frames[k].origin * tile - frames[k].offset;
    ASSERT_EQ(now - pos, 4 * direction) << "frame " << k;
    pos = now;
  }
  EXPECT_EQ(frames.back().offset, 0);
}

TEST(ScrollView, HorizontalScrollsByFourColumnsOrToTheEdge) {
  struct Case { Zoom zoom; int origin, delvin, endOrigin; size_t frames; };
  const Case cases[] = {
      // To the right: Delvin in view column 14.
      {Small, 0, 14, 4, 32}, {Small, 16, 30, 20, 32}, {Small, 17, 31, 20, 24}, {Small, 18, 32, 20, 16},
      {Small, 19, 33, 20, 8},
      {Large, 0, 14, 4, 40}, {Large, 17, 31, 20, 30}, {Large, 18, 32, 20, 20}, {Large, 19, 33, 20, 10},
      // To the left: Delvin in view column 5.
      {Small, 20, 25, 16, 32}, {Small, 4, 9, 0, 32}, {Small, 3, 8, 0, 24}, {Small, 2, 7, 0, 16}, {Small, 1, 6, 0, 8},
      {Large, 20, 25, 16, 40}, {Large, 3, 8, 0, 30}, {Large, 2, 7, 0, 20}, {Large, 1, 6, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zoom " << ZoomNumber(c.zoom) << " origin " << c.origin << " delvin "
                                      << c.delvin);
    const auto frames = RunX(c.zoom, c.origin, c.delvin);
    EXPECT_EQ(frames.size(), c.frames);
    EXPECT_EQ(frames.back().origin, c.endOrigin);
    ExpectSmooth(frames, c.zoom, c.origin, c.endOrigin > c.origin ? 1 : -1);
  }
}

TEST(ScrollView, HorizontalThresholdsAndEdges) {
  // Column 13 and column 6 of the view start nothing; nor does an origin at
  // the edge the scroll would go past.
  struct Case { Zoom zoom; int origin, delvin; };
  for (const Case c : {Case{Small, 0, 13}, Case{Large, 0, 13}, Case{Small, 5, 11}, Case{Large, 5, 11},
                       Case{Small, 20, 39}, Case{Large, 20, 39}, Case{Small, 0, 0}, Case{Large, 0, 5}}) {
    Viewport v;
    v.originX = c.origin;
    ScrollView(v, c.zoom, c.delvin, 5);
    EXPECT_EQ(v.counterX, 0) << c.origin << " " << c.delvin;
    EXPECT_EQ(v.originX, c.origin);
    EXPECT_EQ(v.offsetX, 0);
  }
}

TEST(ScrollView, LeftScrollFromOriginOneMovesTheOriginAtOnce) {
  const auto z1 = RunX(Small, 1, 5);
  ASSERT_EQ(z1.size(), 8u);
  for (size_t k = 0; k < z1.size(); ++k) {
    EXPECT_EQ(z1[k].origin, 0);
    EXPECT_EQ(z1[k].offset, -28 + 4 * static_cast<int>(k));
  }
  const auto z2 = RunX(Large, 1, 5);
  ASSERT_EQ(z2.size(), 10u);
  EXPECT_EQ(z2.front().offset, -36);
  EXPECT_EQ(z2[1].offset, -32);
}

TEST(ScrollView, RightScrollOffsetsAndOriginSteps) {
  const auto z1 = RunX(Small, 0, 14);
  EXPECT_EQ(z1[0].offset, -4);
  EXPECT_EQ(z1[6].offset, -28);
  EXPECT_EQ(z1[7].origin, 1);
  EXPECT_EQ(z1[7].offset, 0);
  EXPECT_EQ(z1[8].offset, -4);
  const auto z2 = RunX(Large, 0, 14);
  EXPECT_EQ(z2[8].offset, -36);
  EXPECT_EQ(z2[8].origin, 0);
  EXPECT_EQ(z2[9].origin, 1);
  EXPECT_EQ(z2[9].offset, 0);
}

TEST(ScrollView, AStartedScrollRunsToItsEndWhateverDelvinDoes) {
  Viewport v;
  ScrollView(v, Small, 14, 5);
  int frames = 1;
  // Delvin turns back to the far left while the view still moves right.
  while (v.counterX != 0) {
    ScrollView(v, Small, 0, 5);
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(v.originX, 4);
  // Only now does a new scroll start, back to the left.
  ScrollView(v, Small, 0, 5);
  EXPECT_EQ(v.originX, 3);
  EXPECT_EQ(v.offsetX, -28);
}

TEST(ScrollView, VerticalScrollsByTwoRowsAndNeverBeyondTen) {
  struct Case { Zoom zoom; int origin, delvin, endOrigin; size_t frames; };
  const Case cases[] = {
      {Small, 0, 8, 2, 16}, {Small, 8, 16, 10, 16}, {Small, 9, 17, 10, 8}, {Large, 0, 8, 2, 20}, {Large, 9, 17, 10, 10},
      {Small, 10, 13, 8, 16}, {Small, 2, 5, 0, 16}, {Small, 1, 4, 0, 8}, {Large, 10, 13, 8, 20}, {Large, 1, 4, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zoom " << ZoomNumber(c.zoom) << " origin " << c.origin << " delvin "
                                      << c.delvin);
    const auto frames = RunY(c.zoom, c.origin, c.delvin);
    EXPECT_EQ(frames.size(), c.frames);
    EXPECT_EQ(frames.back().origin, c.endOrigin);
    ExpectSmooth(frames, c.zoom, c.origin, c.endOrigin > c.origin ? 1 : -1);
  }
  // Row 7 and row 4 of the view start nothing, nor does origin 10 downwards.
  for (const Frame f : {Frame{0, 7}, Frame{3, 7}, Frame{10, 21}, Frame{0, 0}}) {
    Viewport v;
    v.originY = f.origin;
    ScrollView(v, Small, 8, f.offset);
    EXPECT_EQ(v.counterY, 0);
    EXPECT_EQ(v.originY, f.origin);
  }
}

TEST(ScrollView, BothAxesRunTogetherAndFollowDelvinAcrossTheCave) {
  // A cave that ended at 20, 10 and a new start at the top left: the view
  // walks there left and up, never past the edges, and then stays.
  for (Zoom zoom : {Small, Large}) {
    Viewport v;
    v.originX = 20;
    v.originY = 10;
    for (int frame = 0; frame < 200; ++frame) {
      ScrollView(v, zoom, 1, 1);
      ASSERT_GE(v.originX, 0);
      ASSERT_LE(v.originY, 10);
      ASSERT_GE(v.originY, 0);
    }
    EXPECT_EQ(v.originX, 0);
    EXPECT_EQ(v.originY, 0);
    EXPECT_EQ(v.offsetX, 0);
    EXPECT_EQ(v.offsetY, 0);
    EXPECT_EQ(v.counterX, 0);
    EXPECT_EQ(v.counterY, 0);
  }
}

TEST(ScrollView, CounterValuesOutsideTheRunsDoNothing) {
  for (int c : {49, 100, 207}) {
    Viewport v;
    v.originX = 5;
    v.offsetX = -8;
    v.counterX = static_cast<uint8_t>(c);
    ScrollView(v, Small, 39, 5);
    EXPECT_EQ(v.counterX, c);
    EXPECT_EQ(v.originX, 5);
    EXPECT_EQ(v.offsetX, -8);
  }
  for (int c : {25, 120, 231}) {
    Viewport v;
    v.originY = 5;
    v.counterY = static_cast<uint8_t>(c);
    ScrollView(v, Large, 8, 21);
    EXPECT_EQ(v.counterY, c);
    EXPECT_EQ(v.originY, 5);
  }
}

}  // namespace
}  // namespace gravlin

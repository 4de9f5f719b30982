#include "engine/frame_clock.h"

#include <vector>

#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

TEST(FrameClockTest, ClockStepsFallOnTheFramesThatPassEach1250Ms) {
  FrameClock clock;
  std::vector<long> stepFrames;
  for (long frame = 1; frame <= 400; ++frame)
    for (int n = clock.Advance(); n > 0; --n) stepFrames.push_back(frame);
  // 14 ms frames: 1250 ms is passed in frame 90 (1260 ms), 2500 in 179, ...
  EXPECT_EQ(stepFrames, (std::vector<long>{90, 179, 268, 358}));
}

TEST(FrameClockTest, TitleCountdownTogglesEveryFifthStepAndRunsOut) {
  struct Case {
    uint8_t countdown;
    uint8_t toggleAfter;  // starting from 0
    uint8_t countdownAfter;
    bool runOut;
  };
  const Case cases[] = {
      {10, 1, 9, false}, {9, 0, 8, false}, {6, 0, 5, false}, {5, 1, 4, false},
      {1, 0, 0, true},   {0, 1, 0, true},
  };
  for (const Case& c : cases) {
    uint8_t countdown = c.countdown, toggle = 0;
    EXPECT_EQ(TitleCountdownStep(countdown, toggle), c.runOut) << int(c.countdown);
    EXPECT_EQ(toggle, c.toggleAfter) << int(c.countdown);
    EXPECT_EQ(countdown, c.countdownAfter) << int(c.countdown);
  }
}

// A clock step that falls due runs before the frame it belongs to: the cave
// time is already one lower when that frame is drawn.
TEST_F(EngineTest, PlayFrameRunsTheDueClockStepBeforeTheFrame) {
  Arena();
  At(5, 5) = Delvin;
  g.delvinBorn = true;
  FrameClock clock;
  const uint8_t start = g.timeLeft;
  for (int frame = 1; frame < 90; ++frame) PlayFrame(clock, g, host, keys);
  EXPECT_EQ(g.timeLeft, start);
  const FrameReport frame = PlayFrame(clock, g, host, keys);
  EXPECT_EQ(g.timeLeft, start - 1);
  EXPECT_TRUE(frame.ran);
}

}  // namespace
}  // namespace gravlin::test

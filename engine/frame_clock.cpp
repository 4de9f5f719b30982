/*
 * Runs the cave-clock steps that are due before each frame's tick, and counts down the title
 * screen.
 */
#include "engine/frame_clock.h"

#include "engine/engine.h"

namespace gravlin {

void RunDueClockSteps(FrameClock& clock, Game& g, Host& host) {
  for (int steps = clock.Advance(); steps > 0; --steps) ClockTick(g, host);
}

FrameReport PlayFrame(FrameClock& clock, Game& g, Host& host, InputDevice& device) {
  RunDueClockSteps(clock, g, host);
  return GameTimerTick(g, host, device);
}

bool TitleCountdownStep(uint8_t& countdown, uint8_t& titleToggle) {
  // From 10 this flips at 10 and 5; a call at 0 flips too.
  if (countdown % 5 == 0) titleToggle ^= 1;
  if (countdown > 0) --countdown;
  return countdown == 0;
}

}  // namespace gravlin

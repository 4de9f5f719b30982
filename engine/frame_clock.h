// The game's two timers run headless: display frames at the default game
// speed and a cave-clock step every 1250 ms, with the title screen's
// countdown. The replay, the picture renderer and the tools' headless play
// all drive a cave through this one loop, so they see it as the game would.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/game.h"
#include "engine/host.h"
#include "engine/input.h"

namespace gravlin {

inline constexpr int DefaultFrameMs = 14;   // one frame at the default game speed
inline constexpr int ClockStepMs = 1250;    // one step of the cave clock
inline constexpr int QuietTitleSteps = 10;  // the title countdown without music

// Time of the two timers, advanced a frame at a time.
struct FrameClock {
  long elapsedMs = 0;
  long nextStepMs = ClockStepMs;

  // Moves on by one frame; returns the clock steps that fell due before it.
  int Advance() {
    elapsedMs += DefaultFrameMs;
    int steps = 0;
    for (; elapsedMs >= nextStepMs; nextStepMs += ClockStepMs) ++steps;
    return steps;
  }
};

// The cave-clock steps that fell due before the next frame (each belongs to
// the frame after it).
void RunDueClockSteps(FrameClock& clock, Game& g, Host& host);
// One frame of a shown cave with nothing drawn: the clock steps that fell
// due, then the game timer's tick.
FrameReport PlayFrame(FrameClock& clock, Game& g, Host& host, InputDevice& device);

// One clock step of the title countdown: every fifth count flips the title
// between its picture and the high-score table, then the count goes down to
// 0. True when the countdown has run out (the demo run or the music is due).
bool TitleCountdownStep(uint8_t& countdown, uint8_t& titleToggle);

}  // namespace gravlin

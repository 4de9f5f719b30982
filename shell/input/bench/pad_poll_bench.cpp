// The cost of one poll of the held keys while a pad is plugged in: every
// poll reads the pads through SDL, some thirty times a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "shell/app/held_keys.h"
#include "shell/input/sdl_pads.h"

namespace gravlin {
namespace {

void BM_PollKeysWithPad(benchmark::State& state) {
  SdlPads pads("/nonexistent/gamecontrollerdb.txt");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  pads.Poll();
  HeldKeys keys;
  keys.SetPads(&pads);
  for (auto _ : state) benchmark::DoNotOptimize(keys.Read());
  if (!keys.Read().right) state.SkipWithError("the pad's right is not read");
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
}
BENCHMARK(BM_PollKeysWithPad);

void BM_PollKeysWithoutPads(benchmark::State& state) {
  HeldKeys keys;
  keys.Press('L');
  for (auto _ : state) benchmark::DoNotOptimize(keys.Read());
}
BENCHMARK(BM_PollKeysWithoutPads);

}  // namespace
}  // namespace gravlin

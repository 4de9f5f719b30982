// What a game pad's buttons and stick mean to the game: the keys of the
// keyboard they stand for. The left stick is the cursor keys, the buttons
// chosen for the play actions are their keys (by default the D-pad the
// cursor keys and the A, B and X face buttons Ctrl, snap), Start is Space
// and Back is Escape.
#pragma once

#include <vector>

#include "settings/pad_bindings.h"

namespace gravlin {

// One pad's controls as the game reads them, whatever the pad's make.
struct PadState {
  bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
  bool south = false, east = false, west = false, north = false;  // A, B, X, Y
  bool leftShoulder = false, rightShoulder = false;
  bool start = false, back = false;
  int leftX = 0, leftY = 0;  // -32768..32767; y grows downwards
};

// The stick counts as pushed only beyond a quarter of its travel, so a worn
// stick resting off centre does not walk Delvin.
inline constexpr int StickDeadZone = 8192;

struct PadKey {
  int vk = 0;         // virtual-key code
  bool held = false;  // a game key the polls read; otherwise only a key-down command
  bool operator==(const PadKey&) const = default;
};

// The keys a pad in this state has down with these buttons chosen, each
// once, in a fixed order.
std::vector<PadKey> PadKeysDown(const PadState& pad, const PadBindings& buttons = DefaultPadBindings());

}  // namespace gravlin

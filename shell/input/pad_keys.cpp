/*
 * Turns one snapshot of a pad into the list of keys it has down, holding no state itself. Each key
 * is worked out from the bound buttons and, for the directions, the left stick; then a fixed table
 * is filtered in order. PadSet compares such lists between snapshots to find new presses.
 */
#include "shell/input/pad_keys.h"

#include <algorithm>

#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

// A value outside the cases counts as not down.
bool ButtonDown(const PadState& pad, PadButton b) {
  switch (b) {
    case PadButton::DPadUp: return pad.dpadUp;
    case PadButton::DPadDown: return pad.dpadDown;
    case PadButton::DPadLeft: return pad.dpadLeft;
    case PadButton::DPadRight: return pad.dpadRight;
    case PadButton::A: return pad.south;
    case PadButton::B: return pad.east;
    case PadButton::X: return pad.west;
    case PadButton::Y: return pad.north;
    case PadButton::LeftShoulder: return pad.leftShoulder;
    case PadButton::RightShoulder: return pad.rightShoulder;
  }
  return false;
}

}  // namespace

std::vector<PadKey> PadKeysDown(const PadState& pad, const PadBindings& buttons) {
  // An action with no buttons is never chosen; a direction can then still come from the stick.
  const auto chosen = [&](KeyAction a) {
    const std::vector<PadButton>& of = buttons.Of(a);
    return std::any_of(of.begin(), of.end(), [&](PadButton b) { return ButtonDown(pad, b); });
  };
  // The comparison is strict: -8192 is at rest, -8193 is up.
  const bool up = chosen(KeyAction::Up) || pad.leftY < -StickDeadZone;
  const bool down = chosen(KeyAction::Down) || pad.leftY > StickDeadZone;
  const bool left = chosen(KeyAction::Left) || pad.leftX < -StickDeadZone;
  const bool right = chosen(KeyAction::Right) || pad.leftX > StickDeadZone;
  // Start and Back are commands only: Space held would also snap.
  const struct {
    bool down;
    PadKey key;
  } table[] = {
      {up, {vk::Up, true}},
      {down, {vk::Down, true}},
      {left, {vk::Left, true}},
      {right, {vk::Right, true}},
      {chosen(KeyAction::Snap), {vk::Control, true}},
      {pad.start, {vk::Space, false}},
      {pad.back, {vk::Escape, false}},
  };
  std::vector<PadKey> keys;
  for (const auto& row : table)
    if (row.down) keys.push_back(row.key);
  return keys;
}

}  // namespace gravlin

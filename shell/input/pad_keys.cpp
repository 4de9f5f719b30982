/*
 * Translates one pad's state into the keys it stands for, merging D-pad with stick and three face
 * buttons into one Ctrl.
 */
#include "shell/input/pad_keys.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

std::vector<PadKey> PadKeysDown(const PadState& pad) {
  // The dead zone's edge counts as rest: leftY = -8192 is not up, -8193 is. D-pad and stick pushed
  // opposite ways yield both keys.
  const bool up = pad.dpadUp || pad.leftY < -StickDeadZone;
  const bool down = pad.dpadDown || pad.leftY > StickDeadZone;
  const bool left = pad.dpadLeft || pad.leftX < -StickDeadZone;
  const bool right = pad.dpadRight || pad.leftX > StickDeadZone;
  // Start and Back are commands only: Space held would also snap.
  const struct {
    bool down;
    PadKey key;
  } table[] = {
      {up, {vk::Up, true}},
      {down, {vk::Down, true}},
      {left, {vk::Left, true}},
      {right, {vk::Right, true}},
      {pad.south || pad.east || pad.west, {vk::Control, true}},
      {pad.start, {vk::Space, false}},
      {pad.back, {vk::Escape, false}},
  };
  std::vector<PadKey> keys;
  for (const auto& row : table)
    if (row.down) keys.push_back(row.key);
  return keys;
}

}  // namespace gravlin

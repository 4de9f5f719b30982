/*
 * Answers the engine's polls by merging the keys held on the keyboard with those the pads report.
 */
#include "shell/app/held_keys.h"

#include <algorithm>
#include <vector>

#include "shell/app/virtual_keys.h"

namespace gravlin {

KeyState HeldKeys::Read() {
  // The pads are read once per poll, so all fields of one KeyState come from the same pad reading.
  const std::vector<int> pad = pads_ ? pads_->Held() : std::vector<int>{};
  const auto held = [&](int key) { return IsHeld(key) || std::find(pad.begin(), pad.end(), key) != pad.end(); };
  KeyState k;
  k.up = held('K') || held(vk::Up) || held(vk::Numpad0 + 8);
  k.down = held('J') || held(vk::Down) || held(vk::Numpad0 + 2);
  k.left = held('H') || held(vk::Left) || held(vk::Numpad0 + 4);
  k.right = held('L') || held(vk::Right) || held(vk::Numpad0 + 6);
  k.button1 = held('Z') || held(vk::Space);
  k.ctrl = held(vk::Control);
  return k;
}

}  // namespace gravlin

#include "shell/app/held_keys.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

KeyState HeldKeys::Read() {
  KeyState k;
  k.up = IsHeld('K') || IsHeld(vk::Up) || IsHeld(vk::Numpad0 + 8);
  k.down = IsHeld('J') || IsHeld(vk::Down) || IsHeld(vk::Numpad0 + 2);
  k.left = IsHeld('H') || IsHeld(vk::Left) || IsHeld(vk::Numpad0 + 4);
  k.right = IsHeld('L') || IsHeld(vk::Right) || IsHeld(vk::Numpad0 + 6);
  k.button1 = IsHeld('Z') || IsHeld(vk::Space);
  k.ctrl = IsHeld(vk::Control);
  return k;
}

}  // namespace gravlin

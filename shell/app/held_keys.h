// The game keys held down, as the engine's polls read them. Key-down and
// key-up events feed it; auto-repeated presses do not change it.
#pragma once

#include <set>

#include "engine/input.h"

namespace gravlin {

class HeldKeys final : public InputDevice {
 public:
  void Press(int vk) { held_.insert(vk); }
  void Release(int vk) { held_.erase(vk); }
  // Focus lost: the key-up events will go elsewhere.
  void Clear() { held_.clear(); }
  bool IsHeld(int vk) const { return held_.count(vk) != 0; }

  // up: K, cursor up, keypad 8; down: J, cursor down, keypad 2; left: H,
  // cursor left, keypad 4; right: L, cursor right, keypad 6; button 1: Z,
  // Space; ctrl: either Ctrl key.
  KeyState Read() override;

 private:
  std::set<int> held_;
};

}  // namespace gravlin

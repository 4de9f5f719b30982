// The game keys held down, as the engine's polls read them. Key-down and
// key-up events feed it; auto-repeated presses do not change it. Keys held
// on game pads are read at every poll and count as held as well; they are
// kept apart, so that releasing a key never releases a pad's and back.
#pragma once

#include <set>

#include "engine/input.h"
#include "shell/app/pad_source.h"

namespace gravlin {

class HeldKeys final : public InputDevice {
 public:
  void Press(int vk) { held_.insert(vk); }
  void Release(int vk) { held_.erase(vk); }
  // Focus lost: the key-up events will go elsewhere. Pads are not touched.
  void Clear() { held_.clear(); }
  // Held on the keyboard (pads not counted).
  bool IsHeld(int vk) const { return held_.count(vk) != 0; }
  // The pads read at every poll from now on; null for none.
  void SetPads(PadSource* pads) { pads_ = pads; }

  // up: K, cursor up, keypad 8; down: J, cursor down, keypad 2; left: H,
  // cursor left, keypad 4; right: L, cursor right, keypad 6; button 1: Z,
  // Space; ctrl: either Ctrl key.
  KeyState Read() override;

 private:
  std::set<int> held_;
  PadSource* pads_ = nullptr;
};

}  // namespace gravlin

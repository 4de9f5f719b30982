/*
 * Merges held keys, pad keys and short taps into one KeyState per poll: Read collects them and
 * notes new pad presses, and ScanBoundary then throws the spent taps away.
 */
#include "shell/app/held_keys.h"

#include <algorithm>

#include "shell/app/virtual_keys.h"

namespace gravlin {

void HeldKeys::ScanBoundary(bool live) {
  live_ = live;
  pressed_.clear();
  padsPressed_.clear();
  // What the pads hold now is the baseline for Read: a button still down from before the scan is
  // no new tap. Outside live play no pad taps are noted, so the baseline stays empty.
  padsAtScan_ = pads_ && live ? pads_->Held() : std::vector<int>{};
}

KeyState HeldKeys::Read() {
  const std::vector<int> pad = pads_ ? pads_->Held() : std::vector<int>{};
  const auto in = [](const std::vector<int>& v, int key) { return std::find(v.begin(), v.end(), key) != v.end(); };
  // Pads are polled, so a tap on one is noted only if a Read falls while the button is down.
  if (live_)
    for (int key : pad)
      if (!in(padsAtScan_, key)) padsPressed_.insert(key);
  const auto keyHeld = [&](int key) { return IsHeld(key) || pressed_.count(key) != 0; };
  const auto padHeld = [&](int key) { return in(pad, key) || padsPressed_.count(key) != 0; };
  const auto held = [&](int key) { return keyHeld(key) || padHeld(key); };
  // The keyboard's chosen keys, or a pad's default ones.
  const auto either = [&](const std::vector<int>& chosen, const std::vector<int>& defaults) {
    for (int key : chosen)
      if (keyHeld(key)) return true;
    for (int key : defaults)
      if (padHeld(key)) return true;
    return false;
  };
  const PlayKeys d;
  KeyState k;
  k.up = either(keys_.up, d.up) || held(vk::Numpad0 + 8);
  k.down = either(keys_.down, d.down) || held(vk::Numpad0 + 2);
  k.left = either(keys_.left, d.left) || held(vk::Numpad0 + 4);
  k.right = either(keys_.right, d.right) || held(vk::Numpad0 + 6);
  k.button1 = held('Z') || held(vk::Space);
  k.ctrl = either(keys_.snap, d.snap);
  return k;
}

}  // namespace gravlin

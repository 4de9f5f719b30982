#include "shell/app/held_keys.h"

#include <algorithm>

#include "shell/app/virtual_keys.h"

namespace gravlin {

void HeldKeys::ScanBoundary(bool live) {
  live_ = live;
  pressed_.clear();
  padsPressed_.clear();
  padsAtScan_ = pads_ && live ? pads_->Held() : std::vector<int>{};
}

KeyState HeldKeys::Read() {
  const std::vector<int> pad = pads_ ? pads_->Held() : std::vector<int>{};
  const auto in = [](const std::vector<int>& v, int key) { return std::find(v.begin(), v.end(), key) != v.end(); };
  if (live_)
    for (int key : pad)
      if (!in(padsAtScan_, key)) padsPressed_.insert(key);
  const auto held = [&](int key) {
    return IsHeld(key) || pressed_.count(key) != 0 || in(pad, key) || padsPressed_.count(key) != 0;
  };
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

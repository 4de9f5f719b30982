// The game keys held down, as the engine's polls read them. Key-down and
// key-up events feed it; auto-repeated presses do not change it. Keys held
// on game pads are read at every poll and count as held as well; they are
// kept apart, so that releasing a key never releases a pad's and back.
// In live play a key (or pad button) pressed and released between two scans
// still counts as held until the next scan has read it, so that a short tap
// is never lost; ScanBoundary marks the scans.
#pragma once

#include <set>
#include <vector>

#include "engine/input.h"
#include "shell/app/pad_source.h"
#include "shell/app/virtual_keys.h"

namespace gravlin {

// The keyboard keys chosen for Delvin's moves and snapping.
struct PlayKeys {
  std::vector<int> up{vk::Up, 'K'}, down{vk::Down, 'J'}, left{vk::Left, 'H'}, right{vk::Right, 'L'};
  std::vector<int> snap{vk::Control};
  bool operator==(const PlayKeys&) const = default;
};

class HeldKeys final : public InputDevice {
 public:
  void Press(int vk) {
    held_.insert(vk);
    if (live_) pressed_.insert(vk);
  }
  void Release(int vk) { held_.erase(vk); }
  // The keyboard moved elsewhere: its key-up events will go there, so
  // nothing on it counts as held any more. Pads are not touched.
  void Clear() {
    held_.clear();
    pressed_.clear();
  }
  // A scan has just read the keys, or none is due: the taps before now are
  // spent. live: a cave is played live from now on, so taps count.
  void ScanBoundary(bool live);
  // Held on the keyboard (pads not counted).
  bool IsHeld(int vk) const { return held_.count(vk) != 0; }
  // The keyboard's move and snap keys from now on; the keypad's digits, Z
  // and Space keep their use, and the pads keep the default keys.
  void Choose(const PlayKeys& keys) { keys_ = keys; }
  // The keys chosen for the moves and snapping.
  const PlayKeys& Chosen() const { return keys_; }
  // The pads' buttons for the play actions from now on.
  void ChoosePads(const PadBindings& buttons) {
    padButtons_ = buttons;
    if (pads_) pads_->ChooseButtons(buttons);
  }
  // The pads read at every poll from now on; null for none. They take the
  // buttons chosen last.
  void SetPads(PadSource* pads) {
    pads_ = pads;
    if (pads_) pads_->ChooseButtons(padButtons_);
  }

  // up: the chosen keys (K, cursor up), keypad 8; down: (J, cursor down),
  // keypad 2; left: (H, cursor left), keypad 4; right: (L, cursor right),
  // keypad 6; button 1: Z, Space; ctrl: the chosen keys (either Ctrl key).
  // The pads' keys are read as the defaults.
  KeyState Read() override;

 private:
  PlayKeys keys_;
  bool live_ = false;
  std::set<int> held_;
  std::set<int> pressed_;          // keyboard keys pressed since the last scan
  std::vector<int> padsAtScan_;    // the pads' keys held at the last scan
  std::set<int> padsPressed_;      // pad keys that went down since the last scan
  PadSource* pads_ = nullptr;
  PadBindings padButtons_ = DefaultPadBindings();
};

}  // namespace gravlin

// Game pads as the held-key state sees them: whatever reads the pads hands
// over the game keys they hold, so that a pad steers through the same polls
// as the keyboard. The SDL reader implements it; tests use fakes. The window
// drives the pads as a PadDevice.
#pragma once

#include <vector>

#include "settings/pad_bindings.h"

namespace gravlin {

class PadSource {
 public:
  virtual ~PadSource() = default;
  // Reads every pad now and returns the game keys they hold (virtual-key
  // codes); a pad unplugged since holds nothing.
  virtual std::vector<int> Held() = 0;
  // The buttons that stand for the play actions from the next read on.
  virtual void ChooseButtons(const PadBindings& /*buttons*/) {}
};

class PadDevice : public PadSource {
 public:
  // Once per game-timer tick on the window's thread: opens pads plugged in
  // since the last call, drops those unplugged, and returns the key presses
  // the pads made since (virtual-key codes for the key handler).
  virtual std::vector<int> Poll() = 0;
  // False while the pads are not open yet, or when they cannot be read.
  virtual bool Available() = 0;
  // Pads in use.
  virtual int Count() const = 0;
};

}  // namespace gravlin

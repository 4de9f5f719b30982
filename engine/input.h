// Keyboard state as the engine sees it, and the polling that turns it into
// the five sticky input flags.
#pragma once

#include <cstdint>

namespace gravlin {

struct KeyState {
  bool up = false, down = false, left = false, right = false;
  bool button1 = false, ctrl = false;
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual KeyState Read() = 0;
};

// A device with nothing held.
class NoInput final : public InputDevice {
 public:
  KeyState Read() override { return {}; }
};

struct InputFlags {
  uint8_t right = 0, left = 0, up = 0, down = 0, fire = 0;
  void Clear() { right = left = up = down = fire = 0; }
};

// Sets the flags from the device; never clears one. When several directions
// are held, right wins over left, left over down, down over up.
inline void ApplyKeys(InputFlags& in, const KeyState& k) {
  if (k.up) { in.up = 1; in.down = in.left = in.right = 0; }
  if (k.down) { in.down = 1; in.up = in.left = in.right = 0; }
  if (k.left) { in.left = 1; in.up = in.down = in.right = 0; }
  if (k.right) { in.right = 1; in.up = in.down = in.left = 0; }
  if (k.button1 || k.ctrl) in.fire = 1;
}

}  // namespace gravlin

// The pads plugged in, each with the keys it has down, and the key presses
// they made that the key handler has not yet seen.
#pragma once

#include <map>
#include <vector>

#include "shell/input/pad_keys.h"

namespace gravlin {

class PadSet {
 public:
  // A pad was plugged in; it holds nothing until its first state.
  void Attach(int id);
  // A pad was unplugged: everything it held is released at once.
  void Detach(int id);

  // The pad's current state; each key that went down since its last state
  // is queued as a press. Unknown pads are ignored.
  void Update(int id, const PadState& state);
  // The game keys any pad holds, each once.
  std::vector<int> Held() const;
  // The buttons that stand for the play actions from the next state on.
  void Choose(const PadBindings& buttons) { buttons_ = buttons; }
  // The presses queued since the last call, oldest first.
  std::vector<int> TakePresses();

 private:
  std::map<int, std::vector<PadKey>> pads_;  // by device id: the keys down
  std::vector<int> presses_;
  PadBindings buttons_ = DefaultPadBindings();
};

}  // namespace gravlin

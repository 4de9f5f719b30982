// Game pads as the held-key state sees them: whatever reads the pads hands
// over the game keys they hold, so that a pad steers through the same polls
// as the keyboard. The SDL reader implements it; tests use fakes.
#pragma once

#include <vector>

namespace gravlin {

class PadSource {
 public:
  virtual ~PadSource() = default;
  // Reads every pad now and returns the game keys they hold (virtual-key
  // codes); a pad unplugged since holds nothing.
  virtual std::vector<int> Held() = 0;
};

}  // namespace gravlin

// A pack (graphics, font or sound) that cannot be read. The readers raise
// it internally and their public functions turn it into a false return and
// a message; the shell raises it when a pack fails while the program runs,
// where the packs in use stay, the window says which file failed and why,
// and the program goes on (only at start-up does a failing pack end it).
#pragma once

#include <stdexcept>
#include <string>

namespace gravlin {

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gravlin

// A pack (graphics, font or sound) that cannot be loaded while the program
// runs. The packs in use stay, so the window says which file failed and
// why and the program goes on; only at start-up does a failing pack end it.
#pragma once

#include <stdexcept>
#include <string>

namespace gravlin {

struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace gravlin

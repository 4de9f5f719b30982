// Stored ways: ways/X.ways beside a cave set's sources holds, per level, a
// move script that wins that level ("level N", then "moves" lines).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gravlin {

struct StoredWays {
  bool present = false;  // the file exists
  std::array<std::optional<std::vector<uint8_t>>, 5> levels;
  std::vector<std::string> errors;  // "X.ways line N: why"
};

// Reads DIR/ways/X.ways of this cave (0 is A); a missing file is no error.
StoredWays ReadStoredWays(const std::string& dir, int cave);

}  // namespace gravlin

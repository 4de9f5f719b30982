// The single pseudo-random source of the game: a 32-bit linear congruential
// generator. Demos replay only when every draw happens in the same order.
#pragma once

#include <cstdint>

namespace gravlin {

struct Random {
  uint32_t state = 10;

  void Seed(uint32_t s) { state = s; }

  // A number 0..n-1 (0 when n is 0).
  uint32_t Draw(uint32_t n) {
    state = state * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(state) * n) >> 32);
  }

  // A probability parameter P: the event happens when a draw of range 4 x P
  // comes out below 4 (P 0 and 1 mean always).
  bool Chance(uint32_t p) { return Draw(4u * p) < 4u; }
};

}  // namespace gravlin

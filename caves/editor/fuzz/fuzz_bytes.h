// The fuzzers' input read as a stream of small choices; past its end every
// read gives 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gravlin::fuzz {

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  bool Done() const { return pos >= size; }
  uint8_t Next() { return pos < size ? data[pos++] : 0; }
  int Small(int range) { return static_cast<int>(Next()) % range; }
  int Pixel() { return static_cast<int>(Next()) * 4 - 100; }
};

}  // namespace gravlin::fuzz

// Small builders shared by the pack tests: pictures, waves and temp folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "packs/bmp.h"
#include "packs/picture.h"
#include "packs/wave.h"
#include "base/tests/temp_dir.h"

namespace gravlin::test {

// Each colour byte grows at its own rate and wraps at 256; with seed 0 the pixel at x 1, y 1 is
// 0x255B01. Another seed shifts all three bytes.
inline Picture Gradient(int w, int h, uint32_t seed = 0) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
      p.pixels.push_back(((ux * 37 + seed) & 0xFF) << 16 | ((uy * 91 + seed) & 0xFF) << 8 | ((ux * uy + seed) & 0xFF));
    }
  }
  return p;
}

// Mono sawtooth rising by 997 a frame with seed 1: frame 0 is -10000, frame 20 is 9940 and frame
// 21 wraps to -9063.
inline std::vector<uint8_t> Tone(int frames, int rate = 22050, int seed = 1) {
  PcmSound s;
  s.channels = 1;
  s.sampleRate = rate;
  for (int i = 0; i < frames; ++i) s.samples.push_back(static_cast<int16_t>((i * 997 * seed) % 20000 - 10000));
  return EncodeWave(s);
}

// Appends the lowest byte first.
inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}


}  // namespace gravlin::test

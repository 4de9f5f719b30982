// RIFF wave data: the canonical form packs store, and PCM decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

// Keeps only the "fmt " and "data" chunks of a RIFF WAVE file:
// "RIFF" len "WAVE" "fmt " F fmt "data" D samples. A data chunk that claims
// more than the file holds is cut to what is there.
bool CanonicalWave(const uint8_t* data, size_t size, std::vector<uint8_t>& out, std::string* error);
inline bool CanonicalWave(const std::vector<uint8_t>& wav, std::vector<uint8_t>& out, std::string* error) {
  return CanonicalWave(wav.data(), wav.size(), out, error);
}

struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // of the source; samples below are 16-bit
  std::vector<int16_t> samples;  // interleaved
  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Decodes PCM waves of 8, 16, 24 or 32 bits (also in the extensible format
// with a PCM sub-format) to 16-bit samples.
bool DecodeWave(const uint8_t* data, size_t size, PcmSound& out, std::string* error);
inline bool DecodeWave(const std::vector<uint8_t>& wav, PcmSound& out, std::string* error) {
  return DecodeWave(wav.data(), wav.size(), out, error);
}

// The canonical 16-bit PCM wave of some samples.
std::vector<uint8_t> EncodeWave(const PcmSound& sound);

}  // namespace gravlin

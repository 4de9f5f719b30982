/*
 * Finds the format and sample chunks of a RIFF WAVE buffer and either copies them into a minimal
 * wave or decodes them to 16-bit samples; the reverse step builds a wave from samples.
 * CanonicalWave and DecodeWave both start with FindChunks, so they accept the same containers, but
 * only DecodeWave looks inside the format chunk. Both reset their output first and report a
 * refusal through Fail.
 */
#include "packs/wave.h"

#include <algorithm>
#include <cstring>

#include "base/pack_reason.h"
#include "packs/little_endian.h"
#include "packs/pack_error.h"

namespace gravlin {

namespace {

// Copies exactly four characters and no terminator, which is why "fmt " carries its trailing
// space.
void PutTag(std::vector<uint8_t>& v, const char* tag) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(tag[i]));
}

// Returns false so that a caller can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// The pointers lead into the buffer given to FindChunks and hold only as long as it does.
struct Chunks {
  const uint8_t* fmt = nullptr;
  size_t fmtSize = 0;
  const uint8_t* samples = nullptr;
  size_t sampleSize = 0;
};

bool FindChunks(const uint8_t* data, size_t size, Chunks& c, std::string* error) {
  // The size test comes first because the comparisons read up to byte 11. The length stored at
  // byte 4 is not consulted.
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return Fail(error, PackReasonText(PackReasonKind::kInvalidWaveFormat));
  }
  size_t pos = 12;
  bool haveFmt = false, haveData = false;
  while (size - pos >= 8) {
    const uint8_t* id = data + pos;
    const size_t length = Le32(data + pos + 4);
    pos += 8;
    const size_t available = size - pos;
    if (std::memcmp(id, "fmt ", 4) == 0 && !haveFmt) {
      // A cut format chunk is an error, while a cut data chunk is merely shortened below.
      if (length > available) return Fail(error, PackReasonText(PackReasonKind::kWaveFormatChunkTruncated));
      c.fmt = data + pos;
      c.fmtSize = length;
      haveFmt = true;
    } else if (std::memcmp(id, "data", 4) == 0 && !haveData) {
      c.samples = data + pos;
      c.sampleSize = std::min(length, available);
      haveData = true;
    }
    // Leaving here when the chunk reaches the end keeps pos within size even after the pad byte,
    // so the unsigned size - pos in the loop test cannot wrap.
    if (length >= available) break;
    pos += length + (length & 1);  // chunks are word aligned
    if (pos > size) break;
  }
  if (!haveFmt) return Fail(error, PackReasonText(PackReasonKind::kWaveNoFormatChunk));
  if (!haveData) return Fail(error, PackReasonText(PackReasonKind::kWaveNoDataChunk));
  return true;
}

}  // namespace

// data must not point into out, which is emptied before the chunks are read.
bool CanonicalWave(const uint8_t* data, size_t size, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  Chunks c;
  if (!FindChunks(data, size, c, error)) return false;
  out.reserve(20 + c.fmtSize + 8 + c.sampleSize);
  PutTag(out, "RIFF");
  // Counts everything after this field: a 16-byte format and 10 sample bytes give 4 + 8 + 16 + 8 +
  // 10 = 46.
  Put32(out, static_cast<uint32_t>(4 + 8 + c.fmtSize + 8 + c.sampleSize));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, static_cast<uint32_t>(c.fmtSize));
  out.insert(out.end(), c.fmt, c.fmt + c.fmtSize);
  PutTag(out, "data");
  Put32(out, static_cast<uint32_t>(c.sampleSize));
  out.insert(out.end(), c.samples, c.samples + c.sampleSize);
  return true;
}

bool DecodeWave(const uint8_t* data, size_t size, PcmSound& out, std::string* error) {
  out = PcmSound();
  Chunks c;
  if (!FindChunks(data, size, c, error)) return false;
  // The fields read below end at byte 16.
  if (c.fmtSize < 16) return Fail(error, PackReasonText(PackReasonKind::kWaveFormatChunkTooShort));
  uint32_t tag = Le16(c.fmt);
  const uint32_t channels = Le16(c.fmt + 2);
  const uint32_t rate = Le32(c.fmt + 4);
  const uint32_t bits = Le16(c.fmt + 14);
  if (tag == 0xFFFE && c.fmtSize >= 40) tag = Le16(c.fmt + 24);  // the sub-format's first two bytes
  if (tag != 1) return Fail(error, PackReasonText(PackReasonKind::kWaveNotPcm));
  // At least one channel is also needed for the division below.
  if (channels < 1 || channels > 8 || rate < 1 || rate > 768000)
    return Fail(error, PackReasonText(PackReasonKind::kWaveFormatNotValid));
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return Fail(error, PackReasonText(PackReasonKind::kWaveSampleSizeUnsupported));
  const size_t bytesPerSample = bits / 8;
  // Counts whole frames only: 11 bytes of 16-bit stereo make 2 frames, so 4 samples, and the last
  // 3 bytes are dropped.
  const size_t count = c.sampleSize / (bytesPerSample * channels) * channels;
  out.channels = static_cast<int>(channels);
  out.sampleRate = static_cast<int>(rate);
  out.bitsPerSample = static_cast<int>(bits);
  out.samples.resize(count);
  const uint8_t* p = c.samples;
  for (size_t i = 0; i < count; ++i, p += bytesPerSample) {
    switch (bits) {
      case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
        out.samples[i] = static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
        break;
      case 16:
        out.samples[i] = static_cast<int16_t>(Le16(p));
        break;
      default:  // 24 and 32: keep the top 16 bits
        out.samples[i] = static_cast<int16_t>(Le16(p + bytesPerSample - 2));
        break;
    }
  }
  return true;
}

// Writes 16-bit samples whatever bitsPerSample says, and treats a channel count below 1 as mono.
std::vector<uint8_t> EncodeWave(const PcmSound& sound) {
  const uint32_t channels = static_cast<uint32_t>(std::max(1, sound.channels));
  const uint32_t dataSize = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> v;
  v.reserve(44 + dataSize);
  PutTag(v, "RIFF");
  // 36 is the 44-byte header less the tag and this field; 10 mono samples give 56 here and a file
  // of 64 bytes.
  Put32(v, 36 + dataSize);
  PutTag(v, "WAVE");
  PutTag(v, "fmt ");
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, channels);
  Put32(v, static_cast<uint32_t>(sound.sampleRate));
  Put32(v, static_cast<uint32_t>(sound.sampleRate) * channels * 2);
  Put16(v, channels * 2);
  Put16(v, 16);
  PutTag(v, "data");
  Put32(v, dataSize);
  for (int16_t s : sound.samples) Put16(v, static_cast<uint16_t>(s));
  return v;
}

}  // namespace gravlin

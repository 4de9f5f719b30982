#include <gtest/gtest.h>

#include "packs/midi_length.h"

namespace gravlin {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Smf(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<uint8_t>(format), 0, static_cast<uint8_t>(tracks.size()),
             static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
  for (const Bytes& t : tracks) {
    b.insert(b.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<uint8_t>(t.size() >> 8), static_cast<uint8_t>(t.size())});
    b.insert(b.end(), t.begin(), t.end());
  }
  return b;
}

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(MidiLength, FollowsTheTempoMapAcrossTracks) {
  // 480 ticks per quarter. Track 0: tempo 500000 (120 bpm), after 960 ticks
  // tempo 1000000 (60 bpm). Track 1: a note lasting until tick 1920 with
  // running status.
  const Bytes conductor = Concat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                                  {0x87, 0x40, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}, kEnd});
  const Bytes notes = Concat({{0x00, 0x90, 60, 100}, {0x8F, 0x00, 60, 0}, kEnd});  // 0x8F00 = 1920 ticks
  // 960 ticks at 0.5 s per quarter = 1000 ms, then 960 ticks at 1 s = 2000 ms.
  EXPECT_EQ(MidiLengthMs(Smf(1, 480, {conductor, notes})), 3000u);
  // Without tempo events the default is 120 bpm: 1920 ticks = 2000 ms.
  EXPECT_EQ(MidiLengthMs(Smf(0, 480, {notes})), 2000u);
  // SMPTE: 25 frames of 40 ticks = 1000 ticks per second.
  EXPECT_EQ(MidiLengthMs(Smf(0, static_cast<uint16_t>((0x100 - 25) << 8 | 40), {notes})), 1920u);
}

TEST(MidiLength, RejectsWhatIsNotAMeasurableFile) {
  const Bytes notes = Concat({{0x00, 0x90, 60, 100}, {0x60, 60, 0}, kEnd});
  Bytes truncated = Smf(0, 480, {notes});
  truncated.resize(truncated.size() - 3);
  Bytes noStatus = Smf(0, 480, {Concat({{0x00, 60, 100}, kEnd})});
  Bytes badHeader = Smf(0, 480, {notes});
  badHeader[0] = 'X';
  for (const Bytes& bad : {truncated, noStatus, badHeader, Smf(0, 0, {notes}), Smf(0, 480, {}), Bytes{}}) {
    EXPECT_FALSE(MidiLengthMs(bad).has_value());
  }
  EXPECT_FALSE(MidiFileLengthMs("/nonexistent/x.mid").has_value());
}

}  // namespace
}  // namespace gravlin

/*
 * Works out how long a MIDI file plays from its event times, without playing it. MidiLengthMs
 * checks the header chunk, hands each track chunk to ReadTrack for its last tick and tempo
 * changes, and then turns ticks into milliseconds by one of two timing schemes. Reads inside a
 * track go through Cursor, which remembers an overrun in ok, so one damaged track fails the whole
 * file.
 */
#include "packs/midi_length.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "base/pack_reason.h"
#include "base/file_io.h"

namespace gravlin {

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

struct Cursor {
  const uint8_t* p;
  const uint8_t* end;
  bool ok = true;
  // Past the end this gives 0 and clears ok, which nothing sets back, so a caller can read several
  // values and check once.
  uint8_t Byte() {
    if (p >= end) {
      ok = false;
      return 0;
    }
    return *p++;
  }
  // Seven bits per byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
  // 1 * 128 + 72 = 200.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok = false;  // longer than the four bytes a MIDI number may take
    return v;
  }
  void Skip(uint32_t n) {
    if (static_cast<size_t>(end - p) < n) {
      ok = false;
      p = end;
    } else {
      p += n;
    }
  }
};

uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) | (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

struct Track {
  uint64_t endTick = 0;
  std::map<uint64_t, uint32_t> tempos;  // tick -> microseconds per quarter
};

bool ReadTrack(const uint8_t* data, size_t size, Track& t) {
  Cursor c{data, data + size};
  uint64_t tick = 0;
  uint8_t status = 0;
  while (c.ok && c.p < c.end) {
    tick += c.VarLen();
    uint8_t b = c.Byte();
    if (!c.ok) return false;
    if (b == 0xFF) {
      const uint8_t type = c.Byte();
      const uint32_t len = c.VarLen();
      if (type == 0x51 && len == 3 && c.end - c.p >= 3) {
        const uint32_t tempo = (static_cast<uint32_t>(c.p[0]) << 16) | (static_cast<uint32_t>(c.p[1]) << 8) | c.p[2];
        // Bytes 07 A1 20 give 500000. A tempo of zero is ignored, so the one before it stays in
        // force.
        if (tempo > 0) t.tempos[tick] = tempo;
      }
      c.Skip(len);
      t.endTick = tick;
      if (type == 0x2F) break;
      continue;
    }
    if (b == 0xF0 || b == 0xF7) {
      c.Skip(c.VarLen());
      t.endTick = tick;
      continue;
    }
    if (b & 0x80) {
      status = b;
    } else {
      if (!status) return false;  // data byte with no running status
      // Running status: b is already the first data byte, so it is put back for the Skip below to
      // count.
      --c.p;
    }
    const uint8_t kind = status & 0xF0;
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; other kinds are taken
    // as two.
    c.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
    t.endTick = tick;
  }
  return c.ok;
}

// Milliseconds at a tick under a tempo map (tick -> tempo), PPQ timing.
double TicksToMs(uint64_t endTick, const std::map<uint64_t, uint32_t>& tempos, uint32_t ppq) {
  // At 480 ticks per quarter, 960 ticks with a change to 250000 at tick 480 take 500000 + 250000
  // us, so 750 ms.
  double us = 0;
  uint64_t at = 0;
  uint32_t tempo = kDefaultTempo;
  for (const auto& [tick, value] : tempos) {
    // A change at or after the end adds nothing, and stopping here keeps endTick - at from
    // wrapping below zero.
    if (tick >= endTick) break;
    us += static_cast<double>(tick - at) * tempo / ppq;
    at = tick;
    tempo = value;
  }
  us += static_cast<double>(endTick - at) * tempo / ppq;
  return us / 1000.0;
}

}  // namespace

std::optional<uint64_t> MidiLengthMs(const std::vector<uint8_t>& bytes, std::string* error) {
  const auto fail = [error](PackReasonKind why) -> std::optional<uint64_t> {
    if (error) *error = PackReasonText(why);
    return std::nullopt;
  };
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0)
    return fail(PackReasonKind::kNotMidi);
  const uint32_t headerLength = Be32(bytes.data() + 4);
  if (headerLength < 6 || headerLength > bytes.size() - 8) return fail(PackReasonKind::kMidiHeaderDamaged);
  const unsigned format = (unsigned{bytes[8]} << 8) | bytes[9];
  const unsigned trackCount = (unsigned{bytes[10]} << 8) | bytes[11];
  const uint16_t division = static_cast<uint16_t>((bytes[12] << 8) | bytes[13]);
  if (format > 2 || division == 0) return fail(PackReasonKind::kMidiFormatUnknown);

  std::vector<Track> tracks;
  // A header longer than 6 bytes is allowed; its extra bytes are skipped.
  size_t pos = 8 + headerLength;
  while (tracks.size() < trackCount && bytes.size() - pos >= 8) {
    const uint32_t length = Be32(bytes.data() + pos + 4);
    // Other chunk types are stepped over and don't count towards trackCount.
    const bool isTrack = std::memcmp(bytes.data() + pos, "MTrk", 4) == 0;
    pos += 8;
    if (length > bytes.size() - pos) return fail(PackReasonKind::kMidiTrackPastEnd);
    if (isTrack) {
      Track t;
      if (!ReadTrack(bytes.data() + pos, length, t)) return fail(PackReasonKind::kMidiTrackDamaged);
      tracks.push_back(std::move(t));
    }
    pos += length;
  }
  if (tracks.empty()) return fail(PackReasonKind::kNoMidiTrack);

  double ms = 0;
  if (division & 0x8000) {
    // SMPTE timing: frames per second times ticks per frame, no tempo.
    const int fps = -static_cast<int8_t>(division >> 8);
    const int perFrame = division & 0xFF;
    if (fps <= 0 || perFrame == 0) return fail(PackReasonKind::kMidiTimingUnknown);
    // Division 0xE728 means 25 frames of 40 ticks: 1000 ticks a second, so 1 per ms.
    const double ticksPerMs = fps * perFrame / 1000.0;
    for (const Track& t : tracks) {
      const double len = static_cast<double>(t.endTick) / ticksPerMs;
      ms = format == 2 ? ms + len : std::max(ms, len);
    }
  } else if (format == 2) {
    // Each track starts again from the default tempo and uses only its own changes.
    for (const Track& t : tracks) ms += TicksToMs(t.endTick, t.tempos, division);
  } else {
    // One tempo map for all tracks, whichever track carries it.
    std::map<uint64_t, uint32_t> tempos;
    uint64_t endTick = 0;
    for (const Track& t : tracks) {
      // When two tracks set a tempo at the same tick, the later track wins.
      for (const auto& [tick, value] : t.tempos) tempos[tick] = value;
      endTick = std::max(endTick, t.endTick);
    }
    ms = TicksToMs(endTick, tempos, division);
  }
  return static_cast<uint64_t>(ms + 0.5);
}

std::optional<uint64_t> MidiFileLengthMs(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error, 64ull * 1024 * 1024)) return std::nullopt;
  return MidiLengthMs(bytes, error);
}

}  // namespace gravlin

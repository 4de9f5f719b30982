/*
 * Composes the title tune and encodes it as a Standard MIDI File. Song holds five tracks and a
 * shared bar position; Melody, Backing and Beat add notes from that bar on without moving it, so
 * TitleTune layers them over the same bars and then advances bar. Events carry absolute ticks and
 * may be added out of time order, since TrackChunk sorts them and turns them into delta times.
 */
#include "tools/music.h"

#include <algorithm>
#include <string>

namespace gravlin {

namespace {

// Ticks per quarter note: an eighth is 240 ticks, a 4/4 bar 1920.
constexpr int kPpq = 480;
constexpr int kEighth = kPpq / 2;
constexpr int kBar = 4 * kPpq;
// Microseconds per quarter note: 60,000,000 / 128.
constexpr int kTempo = 468750;  // 128 beats a minute

struct Event {
  int tick;
  int order;  // note-offs before note-ons on the same tick
  std::vector<uint8_t> bytes;
};

struct Track {
  std::string name;
  std::vector<Event> events;

  // The note-off is queued together with its note-on, length ticks later. Channel must be 0 to 15,
  // key and velocity 0 to 127.
  void Note(int channel, int tick, int length, int key, int velocity) {
    events.push_back({tick, 1, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
    events.push_back({tick + length, 0, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0}});
  }
  void Control(int channel, int tick, int controller, int value) {
    events.push_back({tick, 0, {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller), static_cast<uint8_t>(value)}});
  }
  void Program(int channel, int tick, int program) {
    events.push_back({tick, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
  }
  void Meta(int tick, uint8_t type, std::vector<uint8_t> data) {
    // The length is a single byte, so data must stay below 128 bytes; MIDI needs a multi-byte
    // length beyond that.
    std::vector<uint8_t> b = {0xFF, type, static_cast<uint8_t>(data.size())};
    b.insert(b.end(), data.begin(), data.end());
    events.push_back({tick, 0, b});
  }
};

// Seven bits a byte, the lowest group collected first and written last; the high bit marks that
// more bytes follow. 480 becomes 0x83 0x60.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n) out.push_back(buf[--n]);
}

void PutBe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> TrackChunk(Track t, int endTick) {
  t.Meta(0, 0x03, std::vector<uint8_t>(t.name.begin(), t.name.end()));
  // A stable sort keeps events of equal tick and order as added, such as a program change before
  // its controllers. Without sorting, the unsigned delta below could wrap.
  std::stable_sort(t.events.begin(), t.events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  int at = 0;
  for (const Event& e : t.events) {
    PutVarLen(body, static_cast<uint32_t>(e.tick - at));
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    at = e.tick;
  }
  // Places the end-of-track event at endTick, or right after the last event if that lies later.
  PutVarLen(body, static_cast<uint32_t>(std::max(0, endTick - at)));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBe(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

// Notes by name: "A5", "C#6", "-" for a rest.
int Key(const std::string& n) {
  if (n == "-") return -1;
  // Semitones above C, where an octave begins: A5 is 12 * 6 + 9 = 81, C#6 is 12 * 7 + 1 = 85.
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int key = kSemis[n[0] - 'A'];
  size_t i = 1;
  if (n[i] == '#') {
    ++key;
    ++i;
  }
  const int octave = n[i] - '0';
  return 12 * (octave + 1) + key;
}

struct Step {
  const char* note;
  // A bar's steps should add up to 8: Melody starts each bar on its own tick, so a shorter one
  // leaves a gap and a longer one overlaps the next.
  int eighths;
};
using Phrase = std::vector<std::vector<Step>>;  // bars

const Phrase kThemeA = {
    {{"E5", 1}, {"A5", 1}, {"C6", 1}, {"B5", 1}, {"A5", 2}, {"E5", 2}},
    {{"F5", 1}, {"A5", 1}, {"C6", 2}, {"D6", 1}, {"C6", 1}, {"A5", 2}},
    {{"G5", 1}, {"C6", 1}, {"E6", 2}, {"D6", 1}, {"C6", 1}, {"G5", 2}},
    {{"B5", 2}, {"D6", 1}, {"B5", 1}, {"G5", 2}, {"-", 2}},
    {{"E5", 1}, {"A5", 1}, {"C6", 1}, {"B5", 1}, {"A5", 2}, {"E6", 2}},
    {{"F6", 2}, {"E6", 1}, {"D6", 1}, {"C6", 2}, {"A5", 2}},
    {{"G5", 1}, {"A5", 1}, {"C6", 1}, {"E6", 1}, {"D6", 2}, {"C6", 2}},
    {{"B5", 2}, {"G5", 2}, {"A5", 4}},
};

const Phrase kThemeB = {
    {{"A5", 2}, {"C6", 2}, {"F6", 3}, {"E6", 1}},
    {{"D6", 2}, {"B5", 2}, {"G5", 2}, {"D6", 2}},
    {{"E6", 3}, {"D6", 1}, {"B5", 2}, {"G5", 2}},
    {{"A5", 4}, {"C6", 2}, {"E6", 2}},
    {{"F6", 2}, {"E6", 2}, {"D6", 2}, {"C6", 2}},
    {{"D6", 2}, {"B5", 1}, {"C6", 1}, {"D6", 2}, {"G6", 2}},
    {{"G#6", 3}, {"F#6", 1}, {"E6", 2}, {"D6", 2}},
    {{"B5", 2}, {"G#5", 2}, {"E5", 2}, {"-", 2}},
};

// Chords by bar: root for the bass and three notes for the pad.
struct Chord {
  const char* root;
  const char* notes[3];
};
const Chord kAm{"A2", {"A3", "C4", "E4"}}, kF{"F2", {"A3", "C4", "F4"}}, kC{"C3", {"G3", "C4", "E4"}},
    kG{"G2", {"G3", "B3", "D4"}}, kEm{"E2", {"G3", "B3", "E4"}}, kE{"E2", {"G#3", "B3", "E4"}};
const std::vector<Chord> kChordsA = {kAm, kF, kC, kG, kAm, kF, kC, kG};
const std::vector<Chord> kChordsB = {kF, kG, kEm, kAm, kF, kG, kE, kE};

// A diatonic third below, in A minor (G sharpened over E).
int ThirdBelow(int key) {
  static const int kScale[7] = {9, 11, 0, 2, 4, 5, 7};
  const int pc = key % 12;
  for (int i = 0; i < 7; ++i) {
    if (kScale[i] == pc || (pc == 8 && i == 6)) {
      // Five steps up the seven-note scale is the note name two steps down: C6 (84) finds A, down
      // is -9 + 12 = 3, giving A5 (81).
      const int target = kScale[(i + 5) % 7];
      int down = pc - target;
      if (down <= 0) down += 12;
      return key - down;
    }
  }
  // Notes outside the scale, such as F#, drop three semitones.
  return key - 3;
}

struct Song {
  Track lead{"Lead", {}}, harmony{"Harmony", {}}, bass{"Bass", {}}, pad{"Pad", {}}, drums{"Drums", {}};
  int bar = 0;

  void Melody(const Phrase& p, bool harmonise, int velocity) {
    for (size_t b = 0; b < p.size(); ++b) {
      int tick = (bar + static_cast<int>(b)) * kBar;
      for (const Step& s : p[b]) {
        const int key = Key(s.note);
        const int length = s.eighths * kEighth;
        if (key >= 0) {
          // A note on the bar line is played 12 louder, capped at 127. Ending 20 ticks early keeps
          // repeated notes apart.
          const int accent = (tick % kBar == 0) ? 12 : 0;
          lead.Note(0, tick, length - 20, key, std::min(127, velocity + accent));
          if (harmonise) harmony.Note(3, tick, length - 20, ThirdBelow(key), velocity - 25);
        }
        tick += length;
      }
    }
  }

  void Backing(const std::vector<Chord>& chords, bool busyBass, bool withPad) {
    // Semitones above the root: 12 is the octave, 7 the fifth. The calm bass plays only the even
    // eighths, giving 0, 12, 7, 12.
    static const int kBassPattern[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (size_t b = 0; b < chords.size(); ++b) {
      const int start = (bar + static_cast<int>(b)) * kBar;
      const int root = Key(chords[b].root);
      for (int e = 0; e < 8; ++e) {
        if (!busyBass && e % 2) continue;
        bass.Note(1, start + e * kEighth, (busyBass ? kEighth : 2 * kEighth) - 30, root + kBassPattern[e], e == 0 ? 110 : 90);
      }
      if (withPad) {
        for (const char* n : chords[b].notes) pad.Note(2, start, kBar - 10, Key(n), 62);
      }
    }
  }

  // Beat: 0 intro (kick and hats), 1 full, 2 full with a fill on the last bar, 3 sparse.
  void Beat(int bars, int style, bool crash) {
    for (int b = 0; b < bars; ++b) {
      const int start = (bar + b) * kBar;
      // Channel 9, counted from 0, is the General MIDI drum channel, where the key picks the drum:
      // 36 kick, 38 snare, 42 closed hat, 49 crash.
      if (crash && b == 0) drums.Note(9, start, kEighth, 49, 100);
      const bool fill = style == 2 && b == bars - 1;
      for (int e = 0; e < 8; ++e) {
        const int t = start + e * kEighth;
        if (fill && e >= 4) {
          // The fill replaces the beat in the second half of the bar: snare on the eighths at 80,
          // 88, 96 and 104, toms on the sixteenths between.
          drums.Note(9, t, kEighth / 2, 38, 80 + 8 * (e - 4));
          drums.Note(9, t + kEighth / 2, kEighth / 2, e < 6 ? 45 : 41, 90);
          continue;
        }
        if (style == 3) {
          if (e % 2 == 0) drums.Note(9, t, kEighth / 2, 42, 60);
          if (e == 0) drums.Note(9, t, kEighth, 36, 100);
          continue;
        }
        drums.Note(9, t, kEighth / 2, 42, e % 2 ? 55 : 75);
        // Outside the intro, an odd b adds a kick on the eighth after beat three.
        if (e == 0 || e == 4 || (style != 0 && e == 5 && b % 2 == 1)) drums.Note(9, t, kEighth, 36, 110);
        if (style != 0 && (e == 2 || e == 6)) drums.Note(9, t, kEighth, 38, 100);
      }
    }
  }
};

}  // namespace

std::vector<uint8_t> TitleTune() {
  Song s;
  // Set-up: instruments, volume, pan, a little reverb.
  struct Voice {
    Track* track;
    int channel, program, volume, pan;
  };
  for (const Voice& v : {Voice{&s.lead, 0, 80, 96, 64}, Voice{&s.bass, 1, 38, 110, 60}, Voice{&s.pad, 2, 89, 70, 70},
                         Voice{&s.harmony, 3, 11, 85, 44}}) {
    v.track->Program(v.channel, 0, v.program);
    v.track->Control(v.channel, 0, 7, v.volume);
    v.track->Control(v.channel, 0, 10, v.pan);
    v.track->Control(v.channel, 0, 91, 40);
  }
  s.drums.Control(9, 0, 7, 100);
  s.drums.Control(9, 0, 91, 30);

  // Intro: four bars of groove.
  s.Backing({kAm, kF, kC, kG}, false, true);
  s.Beat(4, 0, false);
  s.bar += 4;
  // A, A with harmony, B, A again.
  s.Melody(kThemeA, false, 96);
  s.Backing(kChordsA, true, true);
  s.Beat(8, 2, true);
  s.bar += 8;
  s.Melody(kThemeA, true, 100);
  s.Backing(kChordsA, true, true);
  s.Beat(8, 2, true);
  s.bar += 8;
  s.Melody(kThemeB, false, 100);
  s.Backing(kChordsB, true, true);
  s.Beat(8, 2, true);
  s.bar += 8;
  s.Melody(kThemeA, true, 104);
  s.Backing(kChordsA, true, true);
  s.Beat(8, 1, true);
  s.bar += 8;
  // Breakdown, then the theme once more and an ending chord.
  s.Backing({kAm, kF, kC, kG}, false, true);
  s.Beat(4, 3, true);
  s.bar += 4;
  s.Melody(kThemeA, true, 108);
  s.Backing(kChordsA, true, true);
  s.Beat(8, 2, true);
  s.bar += 8;
  // 48 bars have been laid down, so the closing chord starts at tick 92160, and total is two bars
  // later at 96000.
  const int end = s.bar * kBar;
  s.lead.Note(0, end, 2 * kBar - 40, Key("A5"), 100);
  s.harmony.Note(3, end, 2 * kBar - 40, Key("E5"), 80);
  s.bass.Note(1, end, 2 * kBar - 40, Key("A2"), 110);
  for (const char* n : kAm.notes) s.pad.Note(2, end, 2 * kBar - 40, Key(n), 70);
  s.drums.Note(9, end, kBar, 49, 110);
  s.drums.Note(9, end, kEighth, 36, 110);
  const int total = end + 2 * kBar;

  Track conductor{"Gravlin", {}};
  // 4/4 time: the denominator is stored as a power of two.
  conductor.Meta(0, 0x58, {4, 2, 24, 8});
  // Three bytes, high one first: 468750 is 07 27 0E.
  conductor.Meta(0, 0x51, {static_cast<uint8_t>(kTempo >> 16), static_cast<uint8_t>(kTempo >> 8), static_cast<uint8_t>(kTempo)});

  // A header of length 6 with format 1 and six tracks; the track count must match the list in the
  // loop below.
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 6};
  PutBe(file, kPpq, 2);
  // The conductor goes first because format 1 keeps tempo and metre in the first track.
  for (Track* t : {&conductor, &s.lead, &s.harmony, &s.bass, &s.pad, &s.drums}) {
    const std::vector<uint8_t> chunk = TrackChunk(*t, total);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace gravlin

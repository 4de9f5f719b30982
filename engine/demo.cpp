// Demo recording and playback: one byte per run of scans with unchanged
// input, replayed by feeding the bytes to the input flags.
#include "engine/elements.h"
#include "engine/engine.h"
#include "engine/sounds.h"

namespace gravlin {

namespace {

constexpr int kBase[9] = {-1, 49, 79, 99, 129, 149, 189, 199, 239};
constexpr int kLimit[9] = {50, 30, 20, 30, 20, 40, 10, 40, 10};
constexpr int kLastInput = DemoInputBytes - 1;

// The state (0..8) the input flags stand for; later tests override earlier ones.
int16_t StateFromFlags(const InputFlags& in) {
  int16_t s = 0;
  if (in.right) s = in.fire ? 5 : 1;
  if (in.down) s = in.fire ? 6 : 2;
  if (in.left) s = in.fire ? 7 : 3;
  if (in.up) s = in.fire ? 8 : 4;
  return s;
}

void SetFlagsFromState(InputFlags& in, int state) {
  in.right = in.left = in.up = in.down = 0;
  switch (state) {
    case 1: case 5: in.right = 1; break;
    case 2: case 6: in.down = 1; break;
    case 3: case 7: in.left = 1; break;
    case 4: case 8: in.up = 1; break;
    default: return;  // state 0 leaves the fire flag
  }
  in.fire = state >= 5 ? 1 : 0;
}

// Decodes one input byte; values 250..255 leave the state and give run 0.
void Decode(uint8_t value, int16_t& state, uint8_t& run) {
  for (int s = 8; s >= 0; --s) {
    if (value > kBase[s] && value <= kBase[s] + kLimit[s]) {
      state = static_cast<int16_t>(s);
      run = static_cast<uint8_t>(value - kBase[s]);
      return;
    }
  }
  run = 0;
}

// The caves met stepping along the play order from `from` (excluded) to the
// next cave with a demo (included); true when one of them is `mark`.
bool PassesCave(const CaveSet& set, int from, int mark) {
  int c = from;
  for (int i = 0; i < CaveCount; ++i) {
    c = NextCaveInOrder(c);
    if (c == mark) return true;
    if (DemoStored(set, c)) return false;
  }
  return false;
}

}  // namespace

int DemoStateBase(int state) { return kBase[state]; }
int DemoRunLimit(int state) { return kLimit[state]; }

void StartDemoRecording(Game& g, Host& host) {
  DemoVars& d = g.demo;
  d.firstScan = false;
  d.recording = true;
  d.playing = false;
  d.pos = 0;
  d.state = d.prevState = 0;
  d.run = 1;
  d.scanCount = 0;
  // The slot keeps its old input bytes until the recording overwrites them.
  DemoRecord& slot = d.slot;
  slot = ReadDemo(g.Set(), g.currentCave);
  d.before = slot;
  slot.flag = 0;
  if (host.InTestMode()) host.MarkCavesModified();
  slot.level = static_cast<uint8_t>(g.currentLevel);
  slot.amoebaSwitch = 65535;
  slot.magicExpiry = 65535;
  g.store->StoreDemo(g.currentCave, slot);
  SetUpCave(g, host);
}

namespace {

// Steps 1-3 of a recorded scan; false when the slot is full.
bool AppendScan(Game& g) {
  DemoVars& d = g.demo;
  ++d.scanCount;
  d.state = StateFromFlags(g.input);
  uint8_t& input = d.slot.input[static_cast<size_t>(d.pos)];
  if (d.state == d.prevState && d.run < kLimit[d.state]) {
    ++d.run;
    input = static_cast<uint8_t>(kBase[d.prevState] + d.run);
  } else {
    input = static_cast<uint8_t>(kBase[d.prevState] + d.run);
    if (d.pos >= kLastInput) return false;
    ++d.pos;
    d.prevState = d.state;
    d.run = 1;
  }
  return true;
}

// Ends a recording the cave itself ended. Playback stops in the scan that
// reads the last byte, so every recorded run is written out in full and a
// closing run follows: one scan after an exit or a death, the scans of the
// last cave second (with room to spare) after the time.
void CloseRecordedRuns(Game& g, PlayEnd why) {
  DemoVars& d = g.demo;
  // The exit and a death come within or right after a scan not yet recorded.
  if (why != PlayEnd::Time && d.firstScan && !AppendScan(g)) return;
  d.slot.input[static_cast<size_t>(d.pos)] = static_cast<uint8_t>(kBase[d.prevState] + d.run);
  const int closing[] = {kLimit[0], kLimit[0], 1};
  for (int i = why == PlayEnd::Time ? 0 : 2; i < 3 && d.pos < kLastInput; ++i)
    d.slot.input[static_cast<size_t>(++d.pos)] = static_cast<uint8_t>(kBase[0] + closing[i]);
}

}  // namespace

void RecordScan(Game& g, Host& host) {
  DemoVars& d = g.demo;
  if (!d.firstScan) {
    d.firstScan = true;
    return;
  }
  if (!AppendScan(g)) {
    EndDemoRecording(g, host);
    return;
  }
  g.store->StoreDemo(g.currentCave, d.slot);
  if (g.timeLeft == 1) EndDemoRecording(g, host, PlayEnd::Time);
}

void EndDemoRecording(Game& g, Host& host, PlayEnd why) {
  if (why != PlayEnd::Length) CloseRecordedRuns(g, why);
  EndDemoRecording(g, host);
}

void EndDemoRecording(Game& g, Host& host) {
  g.demo.slot.flag = 255;
  g.demo.slot.length = static_cast<uint16_t>(g.demo.pos);
  g.store->StoreDemo(g.currentCave, g.demo.slot);
  // Ending twice must not write a second curtain over the first.
  g.demo.recording = false;
  if (!host.InTestMode() && host.CaveSetHasFile() && !host.WriteCaveSetFile()) host.RecordNotStored(LostRecord::Demo);
  g.curtainCount = 114;
  g.score = 0;
  StopLoopingSounds(g, host);
  host.PlaySound(SoundCurtain);
  if (!host.InTestMode()) PrepareNewGame(g);
  g.caveState = StateDemoEndCurtain;
}

void GiveUpDemoRecording(Game& g) {
  if (!g.demo.recording) return;
  g.demo.recording = false;
  g.store->StoreDemo(g.currentCave, g.demo.before);
}

void StartDemoPlayback(Game& g, Host& host) {
  if (!AnyDemoStored(g.Set())) {
    host.StartTitleMusic();
    return;
  }
  int c = (g.currentCave >= 0 && g.currentCave < CaveCount) ? g.currentCave : 0;
  while (!DemoStored(g.Set(), c)) c = NextCaveInOrder(c);
  StartDemoPlayback(g, host, c, ReadDemo(g.Set(), c));
}

void StartDemoPlayback(Game& g, Host& host, int cave, const DemoRecord& record) {
  g.currentCave = cave;
  DemoVars& d = g.demo;
  // Nothing writes the slot while it plays.
  d.slot = record;
  const DemoRecord& slot = d.slot;
  // A damaged slot may name a level beyond the five; it plays the last one.
  g.currentLevel = slot.level < LevelCount ? slot.level : LevelCount - 1;

  d.recording = false;
  d.playing = true;
  d.pos = -1;
  d.state = d.prevState = 0;
  d.run = 0;
  d.scanCount = -2;
  d.noExpiry = slot.magicExpiry == 0;
  SetUpCave(g, host);
}

void PlaybackScan(Game& g, Host& host) {
  DemoVars& d = g.demo;
  const DemoRecord& slot = d.slot;
  ++d.scanCount;
  if (d.scanCount == static_cast<int>(slot.amoebaSwitch)) {
    g.amoebaFastDone = true;
    g.amoebaProbability = g.cave.amoebaFast;
  }
  if (d.scanCount == static_cast<int>(slot.magicExpiry) && !d.noExpiry) g.magicState = MagicExpired;

  if (d.run == 0 && d.pos < kLastInput) {
    ++d.pos;
    Decode(slot.input[static_cast<size_t>(d.pos)], d.state, d.run);
    SetFlagsFromState(g.input, d.state);
  } else if (d.pos < kLastInput) {
    SetFlagsFromState(g.input, d.state);
  }
  --d.run;

  if (d.pos == static_cast<int>(slot.length)) EndDemoPlayback(g, host, PlayEnd::Length);
}

void EndDemoPlayback(Game& g, Host& host, PlayEnd why) {
  host.DemoPlaybackEnding(why);
  if (g.demo.cycle) {
    // A damaged continue-point cave reads as cave 0, as it does for a new game.
    int mark = SetRecordByte(g.Set(), RContinueCave);
    if (mark >= CaveCount || SetRecordByte(g.Set(), RContinueLevel) >= LevelCount) mark = 0;
    if (PassesCave(g.Set(), g.currentCave, mark)) g.demo.cycle = false;
  } else if (!host.InTestMode()) {
    PrepareNewGame(g);
  }
  g.curtainCount = 114;
  host.PlaySound(SoundCurtain);
  g.caveState = StateDemoEndCurtain;
}

void PlayDemoCommand(Game& g, Host& host) {
  if (g.demo.recording) return;
  if (!host.InTestMode()) {
    g.demo.cycle = AnyDemoStored(g.Set());
    StartDemoPlayback(g, host);
  } else if (DemoStored(g.Set(), g.currentCave)) {
    StartDemoPlayback(g, host);
  }
}

void NextDemo(Game& g, Host& host) {
  g.currentCave = NextCaveInOrder(g.currentCave);
  StartDemoPlayback(g, host);
}

}  // namespace gravlin

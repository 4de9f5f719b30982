// Shared pieces of the engine tests: a recording host, a scripted keyboard,
// a fresh cave set and a fixture that plays small caves built in place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/cave_set.h"
#include "engine/elements.h"
#include "engine/engine.h"
#include "engine/sounds.h"

namespace gravlin::test {

// Records everything the engine asks of the program around it; the shell's
// mode and TestMode are kept as a headless program keeps them.
class FakeHost : public HeadlessHost {
 public:
  const Game* game = nullptr;  // for snapshots taken at file writes
  std::vector<int> played, looped, stopped;
  std::vector<PlayEnd> demoEnds;
  std::vector<CaveSet> writtenImages;
  bool writeSucceeds = true;
  std::vector<LostRecord> lost;  // what failed writes were told to have lost
  bool hasFile = false;      // the set has a file to be written
  int32_t askedScore = -1;  // the score of the last name entry
  int titleMusic = 0, playingMode = 0, editorReturns = 0, titleScreens = 0;
  int nameAsked = 0, modifiedMarks = 0, scans = 0, musicStops = 0;

  void PlaySound(int index) override { played.push_back(index); }
  void PlayLoopingSound(int index) override { looped.push_back(index); }
  void StopSound(int index) override { stopped.push_back(index); }
  void StopMusic() override { ++musicStops; }
  void StartTitleMusic() override { ++titleMusic; }
  void EnterPlayingMode() override {
    ++playingMode;
    HeadlessHost::EnterPlayingMode();
  }
  void ReturnToEditor() override {
    ++editorReturns;
    HeadlessHost::ReturnToEditor();
  }
  void EnterTitleScreen() override {
    ++titleScreens;
    HeadlessHost::EnterTitleScreen();
  }
  void AskHighScoreName(int32_t score) override {
    ++nameAsked;
    askedScore = score;
  }
  bool CaveSetHasFile() override { return hasFile; }
  bool WriteCaveSetFile() override {
    if (game) writtenImages.push_back(game->Set());
    return writeSucceeds;
  }
  void RecordNotStored(LostRecord what) override { lost.push_back(what); }
  void MarkCavesModified() override { ++modifiedMarks; }
  void ScanDone() override { ++scans; }
  void DemoPlaybackEnding(PlayEnd why) override { demoEnds.push_back(why); }

  static int Count(const std::vector<int>& v, int x) { return static_cast<int>(std::count(v.begin(), v.end(), x)); }
  void ClearLog() {
    played.clear();
    looped.clear();
    stopped.clear();
  }
};

// A keyboard whose state the test sets; every poll reads it.
class ScriptedInput : public InputDevice {
 public:
  KeyState keys;
  int reads = 0;
  KeyState Read() override {
    ++reads;
    return keys;
  }
  void Release() { keys = {}; }
};

inline KeyState Keys(bool right, bool left, bool down, bool up, bool fire = false) {
  KeyState k;
  k.right = right;
  k.left = left;
  k.down = down;
  k.up = up;
  k.button1 = fire;
  return k;
}

// The cave variables a fresh set gives every cave.
inline CaveVars DefaultVars() {
  CaveVars v;
  v.caveTime = 120;
  v.diamondsNeeded = 10;
  v.value = 5;
  v.bonus = 10;
  v.magicTime = 20;
  v.amoebaTime = 50;
  v.amoebaMax = 200;
  v.amoebaSlow = 32;
  v.amoebaFast = 4;
  v.slimePermeability = 18;
  v.inBoxDelay = 21;
  v.pushing = 4;
  v.acidSpeed = 32;
  v.extraTime = 5;
  v.transform = {6, 3, 2, 2, 2, 6, 3, 6, 4, 1};
  return v;
}

// Number of draws that lead the generator from `from` to `to` (-1: none
// within the limit). The state's path does not depend on the ranges drawn.
inline int DrawsBetween(uint32_t from, uint32_t to, int limit = 100000) {
  Random r;
  r.Seed(from);
  for (int n = 0; n <= limit; ++n) {
    if (r.state == to) return n;
    r.Draw(1);
  }
  return -1;
}

class EngineTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> owner_ = std::make_unique<Game>();
  Game& g = *owner_;
  std::unique_ptr<PlainCaveSet> storeOwner_ = std::make_unique<PlainCaveSet>();
  PlainCaveSet& store = *storeOwner_;  // the set the game plays from
  FakeHost host;
  ScriptedInput keys;

  void SetUp() override {
    NewCaveSet(store.bytes);
    g.store = &store;
    host.game = &g;
  }

  // A cave in play, built straight into the grid: steel border, `fill`
  // inside, the default variables, generator seeded as at set-up.
  void Arena(int w = 40, int h = 22, uint8_t fill = Space) {
    auto fresh = std::make_unique<Game>();
    fresh->store = &store;
    g = *fresh;
    g.gridWidth = w;
    g.gridHeight = h;
    g.currentCave = w == 40 ? 0 : 16;
    g.grid.fill(0);
    g.moveHint.fill(0);
    g.variant.fill(0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? uint8_t{SteelWall} : fill;
    g.cave = DefaultVars();
    host.mode = ShellMode::Playing;
    host.testMode = false;
    g.caveState = StatePlay;
    g.gameRunning = true;
    g.timeLeft = 100;
    g.amoebaProbability = g.cave.amoebaSlow;
    g.rng.Seed(10);
  }

  int P(int x, int y) const { return y * g.gridWidth + x; }
  uint8_t& At(int x, int y) { return g.grid[static_cast<size_t>(P(x, y))]; }
  uint8_t HintAt(int x, int y) const { return g.moveHint[static_cast<size_t>(P(x, y))]; }
  uint8_t& VarAt(int x, int y) { return g.variant[static_cast<size_t>(P(x, y))]; }

  // Runs n scans; sound flags are cleared before each as a frame would.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      g.sounds.Clear();
      Scan(g, host, keys);
    }
  }
  // Runs one scan and returns how many draws it made.
  int StepCountingDraws() {
    const uint32_t before = g.rng.state;
    Step();
    return DrawsBetween(before, g.rng.state);
  }

  // One whole frame; what its report tells the screen is kept in `reported`.
  FrameReport Frame() {
    const FrameReport r = WholeGameFrame(g, host, keys);
    reported.caveSetUp |= r.events.caveSetUp;
    reported.flashStarted |= r.events.flashStarted;
    reported.bannerStarted |= r.events.bannerStarted;
    return r;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the state is reached (false when it is not within the limit).
  bool FramesUntilState(uint8_t state, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (g.caveState == state) return true;
      Frame();
    }
    return g.caveState == state;
  }
  // Frames until the next scan has run (the frame with SubFrame 0 in play).
  void FramesUntilScan() {
    const int before = host.scans;
    for (int i = 0; i < 64 && host.scans == before; ++i) Frame();
  }
  // What the screen has been told so far: by the frames' reports and by
  // what the rules raised since the last frame.
  ScreenEvents Events() const {
    ScreenEvents e = reported;
    e.caveSetUp |= g.events.caveSetUp;
    e.flashStarted |= g.events.flashStarted;
    e.bannerStarted |= g.events.bannerStarted;
    return e;
  }
  ScreenEvents reported;

  // Puts a cell into cave c level l of the set.
  void SetCell(int c, int l, int x, int y, uint8_t code) { store.bytes[CellIndex(x, c, l, y)] = code; }
  uint8_t& SetParam(int c, int l, Row22 column) { return Param(store.bytes, c, l, column); }
  uint8_t& SetParam(int c, int l, Row23 column) { return Param(store.bytes, c, l, column); }
  uint8_t& Record(int column) { return store.bytes[CellIndex(column, 0, 0, 23)]; }
};

}  // namespace gravlin::test

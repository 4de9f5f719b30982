// Feeds arbitrary cave-set contents and key sequences through loading,
// cave set-up, demo playback and a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/cave_set.h"
#include "engine/engine.h"

namespace {

using namespace gravlin;

// Takes bytes from the front of the fuzz input; zeros once it is used up.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  uint8_t Byte() { return pos < size ? data[pos++] : 0; }
  bool Done() const { return pos >= size; }
};

// Holds one key state until Next takes another byte, so keys stay down between calls. The bit
// order must match KeyBits in engine_seeds.cpp.
class ScriptedKeys final : public InputDevice {
 public:
  explicit ScriptedKeys(Reader& r) : r_(r) {}
  KeyState Read() override { return state; }
  void Next() {
    const uint8_t b = r_.Byte();
    state = {(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0, (b & 16) != 0, (b & 32) != 0};
  }
  KeyState state;

 private:
  Reader& r_;
};

class QuietHost final : public HeadlessHost {
 public:
  explicit QuietHost(Game& g) : g_(g) {}
  // Answers at once with a fixed name, so a finished game never waits for a player.
  void AskHighScoreName(int32_t score) override { EnterHighScoreName(g_, score, "fuzz"); }

 private:
  Game& g_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader r{data, size};
  // Built once and then only copied, so what one input changes in its set can't reach the next
  // run.
  static PlainCaveSet fresh;
  static bool ready = false;
  if (!ready) {
    NewCaveSet(fresh.bytes);
    ready = true;
  }
  auto game = std::make_unique<Game>();
  auto set = std::make_unique<PlainCaveSet>(fresh);
  Game& g = *game;
  g.store = set.get();

  // The order of reads from here on is the seed layout engine_seeds.cpp writes: cave, level, mode,
  // 960 cell bytes, poke count. Change both together.
  const uint8_t cave = r.Byte() % CaveCount;
  const uint8_t level = r.Byte() % LevelCount;
  const uint8_t mode = r.Byte();

  // The chosen cave's cells and both parameter rows, then pokes anywhere.
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 24; ++y) set->bytes[CellIndex(x, cave, level, y)] = r.Byte();
  const int pokes = r.Byte();
  // Each poke takes four bytes, three for the offset and one for the value; the modulo keeps the
  // offset inside the set.
  for (int i = 0; i < pokes; ++i) {
    const size_t offset = (static_cast<size_t>(r.Byte()) << 16 | static_cast<size_t>(r.Byte()) << 8 | r.Byte()) % CaveSetSize;
    set->bytes[offset] = r.Byte();
  }
  // Runs after the pokes so that the upgrade and the score loading meet the altered bytes.
  if (mode & 1) UpgradeCaveSet(set->bytes);
  LoadHighScores(set->bytes, set->scores);

  QuietHost host(g);
  ScriptedKeys keys(r);
  g.currentCave = cave;
  g.currentLevel = level;
  host.testMode = (mode & 8) != 0;
  // Bit 2 wins over bit 4, so mode 6 plays a demo. Test mode is set before this because
  // PlayDemoCommand asks for it.
  if (mode & 2) {
    PlayDemoCommand(g, host);
  } else if (mode & 4) {
    PrepareNewGame(g);
    StartGame(g, host);
  } else {
    g.lives = 3;
    StartGame(g, host);
  }

  for (int frame = 0; frame < 1500; ++frame) {
    if (frame % 8 == 0) keys.Next();
    // 89 frames of 14 ms are 1246 ms, close to the 1250 ms clock step.
    if (frame % 89 == 0) ClockTick(g, host);
    // On every 64th frame the key byte is read first and the command byte second, as the seeds
    // store them.
    const uint8_t command = frame % 64 == 0 ? r.Byte() : 0;
    switch (command) {
      case 1: RestartRequest(g, host); break;
      case 2: PauseToggle(g, host); break;
      case 3: SkipCave(g, host); break;
      case 4: RetestCave(g, host); break;
      case 5: StartDemoRecording(g, host); break;
      case 6: NextDemo(g, host); break;
      default: break;
    }
    GameTimerTick(g, host, keys);
    if (host.mode != ShellMode::Playing) break;
  }
  return 0;
}

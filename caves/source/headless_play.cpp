#include "caves/source/headless_play.h"

#include <array>

#include "caves/source/legend.h"
#include "engine/elements.h"
#include "engine/engine.h"
#include "engine/host.h"

namespace gravlin {

class CountingHost final : public HeadlessHost {
 public:
  void ScanDone() override { ++scans; }
  long scans = 0;
};

// The set a try plays from, read only: the rules read the cave from it and
// the recorder's events come from the game's own slot, so what the game
// stores (its demo, scores, continue point) can go. Copies of a play then
// share one set instead of each holding its own.
class ReadOnlyStore final : public CaveSetStore {
 public:
  explicit ReadOnlyStore(const PlainCaveSet& set) : set_(set) {}
  const CaveSet& Set() const override { return set_.Set(); }
  const HighScoreTable& HighScores() const override { return set_.HighScores(); }
  bool Present() const override { return set_.Present(); }
  const std::string& Title() const override { return set_.Title(); }
  void StoreContinuePoint(const ContinuePoint&) override {}
  void StoreBestScore(int32_t) override {}
  void StoreHighScores(const HighScoreTable&) override {}
  void StoreDemo(int, const DemoRecord&) override {}

 private:
  const PlainCaveSet& set_;
};

namespace {

// Bounds the frames of one Step, so it returns even if no scan comes.
constexpr long kFramesPerStepLimit = 20000;

// Holds the keys of one input state for as long as it is asked.
class HeldKeys final : public InputDevice {
 public:
  // States 5 to 8 are directions 1 to 4 with the button held: 6 is down plus button, 0 is no key.
  explicit HeldKeys(uint8_t state) {
    keys_.right = state == 1 || state == 5;
    keys_.down = state == 2 || state == 6;
    keys_.left = state == 3 || state == 7;
    keys_.up = state == 4 || state == 8;
    keys_.button1 = state >= 5;
  }
  KeyState Read() override { return keys_; }

 private:
  KeyState keys_;
};

constexpr bool IsDelvin(uint8_t c) { return c == Delvin || c == DelvinScanned || c == DelvinWithBomb || c == DelvinWithBombScanned; }

// What a cell says about Delvin after a scan, by code: looked up rather than
// tested, since every scan of every try reads the whole cave.
enum CellSign : uint8_t { NoSign = 0, DelvinSign = 1, InExitSign = 2 };

constexpr std::array<uint8_t, 256> kSigns = [] {
  std::array<uint8_t, 256> signs{};
  for (int c = 0; c < 256; ++c) {
    const auto code = static_cast<uint8_t>(c);
    if (code == DelvinInExit || code == DelvinInExitScanned) signs[static_cast<size_t>(c)] = InExitSign;
    else if (IsDelvin(code) || (code >= InBox && code <= DelvinBirth3)) signs[static_cast<size_t>(c)] = DelvinSign;
  }
  return signs;
}();

}  // namespace

HeadlessPlay::HeadlessPlay(const CaveSet& set, int cave, int level)
    : game_(std::make_unique<Game>()),
      set_(std::make_shared<const PlainCaveSet>(set)),
      store_(std::make_unique<ReadOnlyStore>(*set_)),
      host_(std::make_unique<CountingHost>()) {
  Game& g = *game_;
  g.store = store_.get();
  g.lives = 3;
  g.nextBonusLife = BonusLifeStep;
  g.currentCave = cave;
  g.currentLevel = level;
  StartDemoRecording(g, *host_);
}

HeadlessPlay::HeadlessPlay(const HeadlessPlay& o)
    : game_(std::make_unique<Game>(*o.game_)),
      set_(o.set_),
      store_(std::make_unique<ReadOnlyStore>(*set_)),
      host_(std::make_unique<CountingHost>(*o.host_)),
      clock_(o.clock_),
      scans_(o.scans_),
      status_(o.status_),
      moves_(o.moves_),
      amoebaSwitch_(o.amoebaSwitch_),
      magicExpiry_(o.magicExpiry_) {
  game_->store = store_.get();
}

HeadlessPlay& HeadlessPlay::operator=(const HeadlessPlay& o) {
  if (this == &o) return *this;
  *game_ = *o.game_;
  set_ = o.set_;
  store_ = std::make_unique<ReadOnlyStore>(*set_);
  game_->store = store_.get();
  *host_ = *o.host_;
  clock_ = o.clock_;
  scans_ = o.scans_;
  status_ = o.status_;
  moves_ = o.moves_;
  amoebaSwitch_ = o.amoebaSwitch_;
  magicExpiry_ = o.magicExpiry_;
  return *this;
}

HeadlessPlay::~HeadlessPlay() = default;

uint16_t HeadlessPlay::amoebaSwitch() const { return amoebaSwitch_; }
uint16_t HeadlessPlay::magicExpiry() const { return magicExpiry_; }

PlayEnd HeadlessPlay::Step(uint8_t state) {
  if (status_ != PlayEnd::None) return status_;
  Game& g = *game_;
  HeldKeys keys(scans_ == 0 ? 0 : state);
  const long before = host_->scans;
  for (long f = 0; f < kFramesPerStepLimit && host_->scans == before; ++f) {
    PlayFrame(clock_, g, *host_, keys);
    if (!g.demo.recording && host_->scans == before) break;
  }
  if (scans_ > 0) moves_.push_back(state);
  ++scans_;
  // The recorder keeps the two events in its slot; read them while it runs.
  amoebaSwitch_ = g.demo.slot.amoebaSwitch;
  magicExpiry_ = g.demo.slot.magicExpiry;

  if (!g.demo.recording) {
    status_ = PlayEnd::Length;
    return status_;
  }
  uint8_t signs = NoSign;
  for (int p = 0; p < g.cellCount(); ++p) signs |= kSigns[g.grid[static_cast<size_t>(p)]];
  if (signs & InExitSign) {
    status_ = PlayEnd::Exit;
    return status_;
  }
  const bool delvin = (signs & DelvinSign) != 0;
  if (!delvin && g.caveState == StatePlay) status_ = PlayEnd::NoDelvin;
  else if (g.timeLeft <= 2 && g.caveState == StatePlay) status_ = PlayEnd::Time;
  return status_;
}

int HeadlessPlay::DelvinCell() const {
  const Game& g = *game_;
  for (int p = 0; p < g.cellCount(); ++p)
    if (IsDelvin(g.grid[static_cast<size_t>(p)])) return p;
  return -1;
}

std::string HeadlessPlay::Picture() const {
  const Game& g = *game_;
  std::string out;
  for (int y = 0; y < g.gridHeight; ++y) {
    for (int x = 0; x < g.gridWidth; ++x) {
      const uint8_t c = g.grid[static_cast<size_t>(y * g.gridWidth + x)];
      // Codes without a legend character show as '?', which keeps the columns aligned.
      auto ch = CharOfCode(c);
      out += ch ? *ch : '?';
    }
    out += '\n';
  }
  return out;
}

}  // namespace gravlin

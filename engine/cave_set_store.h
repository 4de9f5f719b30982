// The cave set a game plays from, kept by its owner: the editor's document
// in the program, a plain copy in the tools and tests. The game reads the
// set freely and writes only what the rules keep in it (the continue point,
// the best score, the high-score table and a recorded demo), each through
// its own call, so that the owner knows what changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/cave_set.h"
#include "engine/high_scores.h"

namespace gravlin {

// SetRecord's continue point, byte for byte as it stands in the set.
struct ContinuePoint {
  uint8_t cave = 0, level = 0, lives = 0;
  int32_t score = 0;  // 24 bits
};

// The demo slot of one cave as the recorder holds it.
struct DemoRecord {
  uint8_t flag = 0;  // 255 while a demo is stored
  uint8_t level = 0;
  uint16_t amoebaSwitch = 0, length = 0, magicExpiry = 0;
  std::array<uint8_t, DemoInputBytes> input{};
};

// The continue point stored in a set.
ContinuePoint ReadContinuePoint(const CaveSet& set);
// Writes p into set; true when a byte changed.
bool WriteContinuePoint(CaveSet& set, const ContinuePoint& p);
// The demo slot of cave (0..19).
DemoRecord ReadDemo(const CaveSet& set, int cave);
// Writes d into the slot of cave; true when a byte changed.
bool WriteDemo(CaveSet& set, int cave, const DemoRecord& d);
// Writes the best score into SetRecord; true when a byte changed.
bool WriteBestScore(CaveSet& set, int32_t score);

class CaveSetStore {
 public:
  virtual ~CaveSetStore() = default;

  // The bytes, read-only.
  virtual const CaveSet& Set() const = 0;
  // The high-score table loaded from the set.
  virtual const HighScoreTable& HighScores() const = 0;
  // What the screens show beside the bytes, which the rules never read:
  // whether a set was loaded or made at all (CaveSetPresent), and its title
  // (CaveSetTitle).
  virtual bool Present() const = 0;
  virtual const std::string& Title() const = 0;

  // A normal game's cave start keeps where to continue.
  virtual void StoreContinuePoint(const ContinuePoint& p) = 0;
  // A score beats the set's best.
  virtual void StoreBestScore(int32_t score) = 0;
  // A name entered the table: the table and its bytes.
  virtual void StoreHighScores(const HighScoreTable& table) = 0;
  // The recorder's slot of cave, as it stands.
  virtual void StoreDemo(int cave, const DemoRecord& demo) = 0;
};

// A set held by value, for programs and tests without a document.
class PlainCaveSet final : public CaveSetStore {
 public:
  PlainCaveSet() = default;
  // Holds set, with its high-score table loaded.
  explicit PlainCaveSet(const CaveSet& set);

  const CaveSet& Set() const override { return bytes; }
  const HighScoreTable& HighScores() const override { return scores; }
  bool Present() const override { return present; }
  const std::string& Title() const override { return title; }
  void StoreContinuePoint(const ContinuePoint& p) override { WriteContinuePoint(bytes, p); }
  void StoreBestScore(int32_t score) override { WriteBestScore(bytes, score); }
  void StoreHighScores(const HighScoreTable& table) override;
  void StoreDemo(int cave, const DemoRecord& demo) override { WriteDemo(bytes, cave, demo); }

  CaveSet bytes{};
  HighScoreTable scores{};
  bool present = true;
  std::string title;
};

}  // namespace gravlin

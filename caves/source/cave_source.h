// A cave set as its designer writes it: per cave a map, five levels of
// parameters and a demo as a move script; per set the record, the
// high-score table and the bytes that carry no meaning of their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/cave_set.h"

namespace gravlin {

// The two parameter rows (22 and 23) of one cave and level. Only the
// columns named in the parameter table are compiled; the others are free.
struct LevelParams {
  std::array<uint8_t, 40> row22{};
  std::array<uint8_t, 40> row23{};
  bool operator==(const LevelParams&) const = default;
};

struct LevelSource {
  LevelParams params;
  std::optional<std::vector<uint8_t>> map;  // own map; else the cave's
};

struct DemoSource {
  bool present = false;
  uint8_t level = 0;
  uint16_t amoebaSwitch = 65535;
  uint16_t magicExpiry = 65535;
  std::optional<uint16_t> length;  // else the index of the last byte
  // Either a move script (input state 0..8 per recorded scan, the skipped
  // first scan not included) or the raw input bytes.
  bool raw = false;
  std::vector<uint8_t> moves;
  std::vector<uint8_t> bytes;
};

struct CaveSource {
  std::vector<uint8_t> map;  // width x height codes, row-major
  std::array<LevelSource, LevelCount> levels;
  DemoSource demo;
};

struct HighScoreEntrySource {
  int32_t score = 0;
  uint8_t length = 0;  // a stored length above 20 is kept as it is
  std::string name;    // bytes of the name, length of them when length <= 20
};

struct SetSource {
  uint8_t formatMarker = FormatMarkerValue;
  int32_t highScore = 0;
  uint8_t continueCave = 0, continueLevel = 0, continueLives = 0;
  int32_t continueScore = 0;
  std::array<HighScoreEntrySource, 10> highScores;
  // Bytes set after everything else: offset -> value.
  std::vector<std::pair<uint32_t, uint8_t>> freeBytes;
  std::array<CaveSource, CaveCount> caves;
};

// The parameters of a fresh set for this cave.
LevelParams DefaultParams(int cave);

// A fresh set's cave: dirt inside a steel border, default parameters, no demo.
CaveSource FreshCave(int cave);
SetSource FreshSetSource();

}  // namespace gravlin

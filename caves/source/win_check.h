// What a cave and level can be proven unable to do before any search: be
// entered (no InBox), be left (no exit and nothing that makes one), or give
// the diamonds it needs (too few and nothing that makes more).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cave_set.h"

namespace gravlin {

enum class NoWin : uint8_t { None, NoInBox, NoExit, TooFewDiamonds };

// The rules that can turn other elements into diamonds.
enum DiamondSource : uint8_t {
  SourceButterflies = 1,      // a butterfly explosion's transform
  SourceAmoeba = 2,           // the enclosed or too-big amoeba transform
  SourceMagicWall = 4,        // boulders falling through an active magic wall
  SourceExplosions = 8,       // a regular, bomb or solid-bomb explosion's transform
  SourceFallingBoulders = 16, // the transform of a boulder that lands
};

struct WinCheck {
  NoWin verdict = NoWin::None;
  int diamondsNeeded = 0;
  int diamondsPresent = 0;  // diamonds lying in the cave at the start
  uint8_t sources = 0;      // DiamondSource bits that can make more
};

// Reads the level's cells and parameters; follows transforms through to what
// they can make in turn.
WinCheck CheckWinnable(const CaveSet& set, int cave, int level);

// The one-line reason for a verdict other than None.
std::string NoWinText(const WinCheck& check);
// The source names, comma separated ("butterflies, magic wall"); "none".
std::string DiamondSourceText(uint8_t sources);

}  // namespace gravlin

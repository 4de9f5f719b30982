// The cave set the editor works on, with its bookkeeping. The pieces live
// wherever the program keeps them; the editor only holds references.
#pragma once

#include <string>

#include "engine/cave_set.h"
#include "engine/high_scores.h"

namespace gravlin {

struct CaveSetDocument {
  CaveSet& set;
  HighScoreTable& highScores;  // reloaded from the set whenever it is replaced
  std::string& fileName;       // CaveSetFileName: empty while never saved or loaded
  std::string& title;          // CaveSetTitle
  bool& present;               // CaveSetPresent
  bool& modified;              // CavesModified
  int& cave;                   // the shown cave 0..19 (CurrentCave)
  int& level;                  // the shown level 0..4 (CurrentLevel)
  std::string levelsFolder;    // where the file dialogs open
};

}  // namespace gravlin

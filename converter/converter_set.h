// The converter's one cave set with its current cave and level, the empty
// set, the parameter conventions of the C64 engines and the cave label that
// starts the import's messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "converter/import_message.h"
#include "engine/cave_set.h"

namespace gravlin {

// Receives the converter's messages one at a time, in order: message boxes in
// the window, standard error in batch use.
using MessageSink = std::function<void(const ImportMessage&)>;

struct ConverterSet {
  CaveSet caves{};
  uint8_t currentCave = 0;   // 0..19
  uint8_t currentLevel = 0;  // 0..4
};

// The converter writes only row 22 columns 0..11 of the parameters.
inline constexpr int ConverterParamCount = static_cast<int>(DefaultRow22.size());

// Every cave a dirt field in a steel frame (intermissions 20 x 12 in the
// top-left corner), default parameters, everything else 0. The current cave
// and level are left alone.
void ClearCaveSet(CaveSet& caves);

// Stored value of a slime class: 2^n for 0..7, 200 for anything else.
uint8_t SlimeClassValue(uint8_t slimeClass);

// Stores parameter 0..6 or 9 (row 22) by the C64 engines' conventions: times
// of 0 become 255, diamonds needed and max amoeba size of 0 become 1, the
// slime permeability arrives as a class. Other parameter numbers are ignored.
void StoreParameter(CaveSet& caves, int cave, int level, Row22 parameter, uint8_t value);

// "A".."P" for the caves, "Q".."T" for the intermissions.
char CaveLetter(int cave);
// "Cave " + letter + "/" + level number 1..5, or the language's words for it.
std::string CaveLabel(int cave, int level);
std::string CaveLabel(int cave, int level, const Language& language);

}  // namespace gravlin

// The cave generator: a reproducible pattern of up to five elements from a
// seed of one byte and a two-byte rotate-and-add generator, with its ten
// settings stored per cave and level (row 22, columns 12..21).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "caves/editor/dialog_context.h"
#include "engine/cave_set.h"

namespace gravlin {

// One entry of the generator's element list: the Items text it shows (an
// ElementChoices index) and the code it places.
struct GeneratorEntry {
  uint8_t item;
  uint8_t code;
};

inline constexpr int GeneratorListSize = 43;
extern const std::array<GeneratorEntry, GeneratorListSize> GeneratorList;

// The Items language key of generator list entry i (0..42).
std::string_view GeneratorEntryKey(int i);

// The generator's own two-byte source; each step returns the new R1.
struct TwoByteGenerator {
  uint8_t r1 = 0;
  uint8_t r2 = 0;
  uint8_t Step();
};

// The ten settings as stored bytes; list indices may be out of the list in a
// damaged set and are kept as they are.
struct GeneratorSettings {
  uint8_t seed = 0;
  std::array<uint8_t, 4> probability{};
  uint8_t initialItem = 0;
  std::array<uint8_t, 4> item{};
  bool operator==(const GeneratorSettings&) const = default;
};

inline constexpr int GeneratorCells = 840;  // rows 1..21 x 40 columns, every cave

GeneratorSettings LoadGeneratorSettings(const CaveSet& set, int cave, int level);
void StoreGeneratorSettings(CaveSet& set, int cave, int level, const GeneratorSettings& g);

// Fills the cave and level from the settings, frames it in steel wall, drops
// the cave's demo and stores the settings. An intermission is written only
// inside its 20 x 12 area.
void GenerateCave(CaveSet& set, int cave, int level, const GeneratorSettings& g);

// Whether Generate drops a demo: the cave has one, so the dialog asks first.
bool GenerateDropsDemo(const EditorDialogContext& ctx);
// The dialog's Generate: one undoable step that also marks the set modified.
void GenerateFromDialog(const EditorDialogContext& ctx, const GeneratorSettings& g);

}  // namespace gravlin

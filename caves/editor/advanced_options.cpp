/*
 * Ties each control of the advanced options to the parameter byte behind it and moves those bytes
 * between a cave set and an AdvancedOptions. Three tables describe the numbers, switches and
 * lists; loading, storing and the defaults walk them by index, so a table entry and the array
 * element of the same index belong together. The bytes travel unconverted, and only ShownValue and
 * StoredValue apply the offset.
 */
#include "caves/editor/advanced_options.h"

namespace gravlin {

namespace {

// Items 51..54 are the slime choices.
constexpr int FirstSlimeItem = 51;

}  // namespace

// The order is part of the interface: i in ShownValue and StoredValue is an index into this table.
// Only these entries carry a row, because the numbers are spread over rows 22 and 23.
const std::array<AdvancedValue, AdvancedValueCount> AdvancedValues = {{
    {"Edit_AmoebaMax", "UpDown1", "AmoebaMax", 22, PAmoebaMax, 1, 255, 0},
    {"Edit_AmoebaSlow", "UpDown2", "AmoebaSlow", 22, PAmoebaSlow, 1, 255, 0},
    {"Edit_AmoebaFast", "UpDown3", "AmoebaFast", 22, PAmoebaFast, 1, 255, 0},
    {"Edit_Slime", "UpDown4", "Slime", 22, PSlime, 1, 255, 0},
    {"Edit_InBox", "UpDown5", "InBox", 22, PInBox, 1, 40, 0},
    {"Edit_Boulder", "UpDown6", "Pushing", 22, PPushing, 1, 8, 0},
    {"Edit_AcidSpeed", "UpDown7", "AcidSpeed", 23, PAcidSpeed, 1, 255, 0},
    // Extra seconds per clock, -100..100, stored plus 100.
    {"Edit_ExtraTime", "UpDown8", "ExtraTime", 23, PExtraTime, -100, 100, ExtraTimeOffset},
}};

// The order must match CheckStops (0) and CheckIntermission (1).
const std::array<AdvancedCheck, AdvancedCheckCount> AdvancedChecks = {{
    {"CheckBox_Stops", "MagicStopsAmoeba", PMagicStopsAmoeba},
    {"CheckBox_Intermission", "BigIntermission", PBigIntermission},
}};

// The first ten lists share the 51 entries at places 0 to 50. The slime list takes the 4 entries
// that follow, so a stored 0 means place 51 there.
const std::array<AdvancedList, AdvancedListCount> AdvancedLists = {{
    {"ComboBox1", "EnclosedAmoeba", TransformColumn(EnclosedAmoeba), 0, 51},
    {"ComboBox2", "TooBigAmoeba", TransformColumn(TooBigAmoeba), 0, 51},
    {"ComboBox3", "Explosion", TransformColumn(RegularExplosion), 0, 51},
    {"ComboBox4", "BombExplosion", TransformColumn(BombExplosion), 0, 51},
    {"ComboBox5", "SolidBombExplosion", TransformColumn(SolidBombExplosion), 0, 51},
    {"ComboBox6", "ButterflyExplosion", TransformColumn(ButterflyExplosion), 0, 51},
    {"ComboBox7", "FallingBoulder", TransformColumn(FallingBoulder), 0, 51},
    {"ComboBox8", "FallingDiamonds", TransformColumn(FallingDiamonds), 0, 51},
    {"ComboBox9", "DiamondInMagic", TransformColumn(DiamondInMagic), 0, 51},
    {"ComboBox10", "AcidEats", TransformColumn(AcidEats), 0, 51},
    {"ComboBox11", "SlimePenetrated", PSlimePenetrated, FirstSlimeItem, 4},
}};

// Nothing is clamped or checked here, which is how out-of-range bytes survive loading and storing
// without a change.
AdvancedOptions LoadAdvancedOptions(const CaveSet& set, int cave, int level) {
  AdvancedOptions o;
  for (size_t i = 0; i < o.values.size(); ++i)
    o.values[i] = Param(set, cave, level, AdvancedValues[i].column, AdvancedValues[i].row);
  for (size_t i = 0; i < o.checks.size(); ++i) o.checks[i] = Param(set, cave, level, AdvancedChecks[i].column);
  for (size_t i = 0; i < o.lists.size(); ++i) o.lists[i] = Param(set, cave, level, AdvancedLists[i].column);
  return o;
}

// Param is assigned through, so it refers to the byte inside the set. Storing what was just loaded
// from the same slot writes back identical bytes.
void StoreAdvancedOptions(CaveSet& set, int cave, int level, const AdvancedOptions& o) {
  for (size_t i = 0; i < o.values.size(); ++i)
    Param(set, cave, level, AdvancedValues[i].column, AdvancedValues[i].row) = o.values[i];
  for (size_t i = 0; i < o.checks.size(); ++i) Param(set, cave, level, AdvancedChecks[i].column) = o.checks[i];
  for (size_t i = 0; i < o.lists.size(); ++i) Param(set, cave, level, AdvancedLists[i].column) = o.lists[i];
}

// These are stored bytes, as from LoadAdvancedOptions, so a number still has to go through
// ShownValue before it is displayed.
AdvancedOptions AdvancedOptionsDefaults() {
  AdvancedOptions o;
  for (size_t i = 0; i < o.values.size(); ++i) o.values[i] = DefaultParam(AdvancedValues[i].column, AdvancedValues[i].row);
  for (size_t i = 0; i < o.checks.size(); ++i) o.checks[i] = DefaultParam(AdvancedChecks[i].column);
  for (size_t i = 0; i < o.lists.size(); ++i) o.lists[i] = DefaultParam(AdvancedLists[i].column);
  return o;
}

// The subtraction is done in int, so the result can be negative. With the extra time's offset of
// 100, a stored 130 shows 30, 0 shows -100 and 255 shows 155. The index is not checked and must be
// 0 to 7.
int ShownValue(int i, uint8_t stored) { return stored - AdvancedValues[static_cast<size_t>(i)].offset; }

// The cast keeps only the low eight bits, so shown should already lie within the entry's min and
// max. For the extra time, -100 to 100 becomes 0 to 200, which fits a byte.
uint8_t StoredValue(int i, int shown) {
  return static_cast<uint8_t>(shown + AdvancedValues[static_cast<size_t>(i)].offset);
}

}  // namespace gravlin

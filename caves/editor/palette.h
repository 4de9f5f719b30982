// The editor's tool palette: 24 slots below the cave, each an element to
// paint with, and the graphics-set choice that belongs to each slot.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cave_set.h"

namespace gravlin {

inline constexpr int PaletteSlots = 24;
inline constexpr int EditorCell = 20;  // pixels per cell in the editor's view

// The element code of palette slot 0..23.
uint8_t PaletteElement(int slot);

// The palette slot that holds code, or -1 when none does.
int PaletteSlotOf(uint8_t code);

// The graphics-set choice (GraphicsSet) that the Graphics set button steps
// for a palette slot, or -1 when the slot has none.
int GraphicsChoiceOfSlot(int slot);

// The highest value of each graphics-set choice: BoulderSet 4, DirtSet 8,
// WallSet 3, MagicWallSet 1, the others 3.
inline constexpr std::array<uint8_t, GraphicsSetCount> GraphicsChoiceMax = {4, 8, 3, 1, 3, 3, 3, 3, 3};

}  // namespace gravlin

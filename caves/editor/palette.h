// The editor's tool palette: 24 slots below the cave, each an element to
// paint with, the graphics-set choice that belongs to it and how it is
// pictured.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cave_set.h"

namespace gravlin {

inline constexpr int PaletteSlots = 24;
inline constexpr int EditorCell = 20;  // pixels per cell in the editor's view
// The editor's view of the whole 40 x 22 grid, from the surface's top left.
inline constexpr int EditorCaveWidth = FullCaveWidth * EditorCell;
inline constexpr int EditorCaveHeight = FullCaveHeight * EditorCell;

// How a slot is pictured, from the look of a cell of its element.
enum class SlotLook : uint8_t {
  Cell,            // as the cell, with its marker
  WithoutFacing,   // a creature without the arrow of its facing
  DoorWithDelvin,  // the InBox: the exit's door with Delvin small in its corner
};

// One slot of the palette: the element it paints, the graphics-set choice
// (GraphicsSet) that the Graphics set button steps for it or -1, and its
// picture.
struct PaletteEntry {
  uint8_t element;
  int8_t graphicsChoice;
  SlotLook look;
};

// The slots in their order on the strip.
extern const std::array<PaletteEntry, PaletteSlots> PaletteTable;

// Where the strip lies on the editor's surface, for drawing and for the
// mouse: slot i's frame at (FrameX(i), top), its picture (EditorCell
// square) inset inside the frame; a click in x left < x < right, top <= y <=
// bottom picks a slot.
struct PaletteLayout {
  int left = 4, top = 442, pitch = 26, inset = 4, right = 625, bottom = 469;

  constexpr int FrameX(int slot) const { return left + pitch * slot; }
  constexpr int PictureX(int slot) const { return FrameX(slot) + inset; }
  constexpr int PictureY() const { return top + inset; }
  // The slot under surface pixel (x, y), or -1.
  constexpr int SlotAt(int x, int y) const {
    return y >= top && y <= bottom && x > left && x < right ? (x - left) / pitch : -1;
  }
  // The slot whose picture holds surface pixel (x, y), or -1.
  constexpr int PictureSlotAt(int x, int y) const {
    const int dx = x - PictureX(0), slot = dx / pitch;
    if (y < PictureY() || y >= PictureY() + EditorCell || dx < 0) return -1;
    return slot < PaletteSlots && dx % pitch < EditorCell ? slot : -1;
  }
};
inline constexpr PaletteLayout ThePalette{};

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

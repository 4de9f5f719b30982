// MoveHint values: what a scan did to a cell, read by the frame composer to
// slide and dress the cell's picture during the eight frames to the next
// scan. 0 is no move.
#pragma once

#include <cstdint>

namespace gravlin {

// Where a moved object came from: the low part of a move's hint.
enum MoveFrom : uint8_t { FromAbove = 1, FromLeft = 2, FromRight = 3, FromBelow = 4 };

// What a moving object passes over or through: the hint's group, so a move's
// hint is its MoveFrom + 4 x group.
enum MoveGroup : uint8_t { GroupPlain = 0, GroupDirt = 1, GroupDiamond = 2, GroupExit = 3, GroupBomb = 4 };

inline constexpr int MoveHintLast = 20;  // the highest hint that slides

constexpr uint8_t MoveHint(MoveFrom from, MoveGroup group = GroupPlain) {
  return static_cast<uint8_t>(from + 4 * group);
}
// The direction of hint h (0 for no move or a value beyond the moves).
constexpr int HintFrom(int h) { return h < 1 || h > MoveHintLast ? 0 : (h - 1) % 4 + 1; }
// The group of a sliding hint h.
constexpr int HintGroup(int h) { return h < 1 || h > MoveHintLast ? 0 : (h - 1) / 4; }

// Objects that fell through a magic wall or slime: the group says what went
// in above (the composer shows it sliding in and the wall over it).
inline constexpr uint8_t HintMagicChanged = MoveHint(FromAbove, GroupDirt);     // the other kind went in
inline constexpr uint8_t HintThroughSlime = MoveHint(FromAbove, GroupDiamond);  // a boulder or diamond
inline constexpr uint8_t HintMagicDiamond = MoveHint(FromAbove, GroupExit);     // a diamond went in, a diamond came out
inline constexpr uint8_t HintBombThroughSlime = MoveHint(FromAbove, GroupBomb);

// Marks on a cell something vanished from or went into, with no move.
inline constexpr uint8_t HintDiamondTaken = 1;  // on Space: a diamond shrinks away
inline constexpr uint8_t HintDirtTaken = 2;     // on Space: snapped dirt shrinks away
inline constexpr uint8_t HintBombTaken = 3;     // on Space: a bomb shrinks away
inline constexpr uint8_t HintClockTaken = 1;    // on ClockTaken, then Dirt: the clock shrinks away
inline constexpr uint8_t HintBoulderIntoMagic = 1;  // on a magic wall: a boulder sinks in
inline constexpr uint8_t HintDiamondIntoMagic = 2;  // on a magic wall: a diamond sinks in
inline constexpr uint8_t HintDiamondIntoDummy = 1;  // on a dummy: a diamond sinks in

}  // namespace gravlin

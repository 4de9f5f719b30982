// What every element code looks like on the three screens that draw cells:
// the play view, the editor (with its direction and state markers) and the
// title screen's cave preview. One row per code; the frames add only what
// moves, sinks in or shrinks away.
#pragma once

#include <cstdint>

#include "shell/tile_pictures.h"

namespace gravlin {

// A tile-pack picture named by what it shows; PictureOf turns it into a
// picture number for a frame's designs and animation phase.
enum class Look : uint8_t {
  None,
  Dirt,            // the dirt design, by the cell's Variant
  Wall,
  MagicWall,       // animated
  Steel,
  Exit,            // the door, blinking with HalfToggle
  ExitStill,       // the door's second picture, not blinking
  Firefly,         // animated
  Butterfly,       // animated
  FireflyStill,
  ButterflyStill,
  Boulder,         // the boulder design, or the cell's Variant for design 4
  Diamond,         // animated
  SolidBomb,
  Bomb,
  Amoeba,
  Slime,
  Acid,
  Clock,
  DelvinStill,
  DelvinTapping,   // tapping and blinking, animated
  Cover,           // the steel's animated cover
  Explosion1, Explosion2, Explosion3, Explosion4,
  DiamondBirth1, DiamondBirth2, DiamondBirth3, DiamondBirth4,
  DelvinBirth1, DelvinBirth2, DelvinBirth3,
  // The play view's own, from the game's state rather than the frame's.
  Delvin,          // standing or walking
  MagicWallByState,  // plain wall while dormant, animated while running, still when expired
};

// What the play view draws around a cell's picture: what it moves over,
// sinks into, passes through or leaves behind.
enum class PlayExtra : uint8_t {
  None,
  Taken,       // on Space: the diamond, dirt or bomb taken there shrinks away
  ClockUnder,  // on Dirt: a clock taken there shrinks away
  ClockTaken,  // the clock shrinks away over its dirt
  IntoMagic,   // a magic wall: a boulder or diamond sinks in from above
  IntoDummy,   // the dummy: a diamond sinks in from above
  Walker,      // Delvin: what he steps onto stays under him
  Boulder,     // rolls; passes through a magic wall or slime
  Diamond,     // passes through a magic wall or slime
  BombThrough,  // a solid bomb passing through slime
  OverDirt,    // amoeba growing into dirt
  InExit,      // Delvin walking into the exit
};

struct ElementPictures {
  Look play = Look::None;
  bool slides = false;  // the play view moves the picture by the cell's MoveHint
  PlayExtra extra = PlayExtra::None;
  Look editor = Look::None;
  int mark = -1;  // the editor's marker, a font-pack picture; -1 for none
  Look title = Look::None;
};

// The row of element code `code`; codes without a look give an empty row.
const ElementPictures& PicturesOf(uint8_t code);

// The tile-pack picture of `look` for this frame, -1 for none (and for the
// play view's own looks).
int PictureOf(Look look, const TilePictures& tp, uint8_t variant);

}  // namespace gravlin

// Where Delvin's poses are in the tile pack: the engine says what he does,
// the screen picks his pictures.
#pragma once

#include "engine/game.h"

namespace gravlin {

// The first tile-pack picture of the row of eight that animates a pose. A
// standing Delvin has no row of his own (0); the play frame shows him with
// the one still picture.
int DelvinRow(DelvinPose pose);

}  // namespace gravlin

// The cave and level the editor shows and works on. They are the game's
// CurrentCave and CurrentLevel, not the document's: the caller binds them
// for each command.
#pragma once

namespace gravlin {

struct ShownSlot {
  int& cave;
  int& level;
};

}  // namespace gravlin

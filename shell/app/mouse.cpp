#include "shell/app/mouse.h"

namespace gravlin {

// Outside the editor the mouse does nothing; the editor supplies what it
// does there.
void MouseDown(Session&, MouseButton, int, int) {}
void MouseMove(Session&, unsigned, int, int) {}
void MouseUp(Session&, MouseButton, int, int) {}

}  // namespace gravlin

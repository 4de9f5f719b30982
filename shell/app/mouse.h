// The mouse on the drawing surface, in surface pixels (the window maps its
// own pixels back through the scaling it draws with). The editor's zoom is
// undone here: the editor core sees its 800 x 472 view at every zoom.
#pragma once

#include "shell/app/session.h"

namespace gravlin {

enum MouseButton : unsigned { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// A button went down at surface pixel (x, y).
void MouseDown(Session& s, MouseButton button, int x, int y);
// The mouse moved to (x, y) with the buttons in `held` (a MouseButton mask).
void MouseMove(Session& s, unsigned held, int x, int y);
// A button came up at (x, y).
void MouseUp(Session& s, MouseButton button, int x, int y);
// The mouse left the surface (onto the panel, another control or out of the
// window): no cell is under it any more.
void MouseLeft(Session& s);

}  // namespace gravlin

// How the main window's client area is laid out in each shell mode: the
// drawing surface at its top-left corner and, in the editor, the panel of
// editor controls below it.
#pragma once

#include "shell/app/session.h"

namespace gravlin {

inline constexpr int EditorPanelHeight = 60;  // client 800 x 532 in the editor

struct WindowLayout {
  int surfaceWidth = 0, surfaceHeight = 0;  // at (0, 0)
  int panelHeight = 0;                      // below the surface; 0 for no panel
  bool editorPanel = false;
  int ClientWidth() const { return surfaceWidth; }
  int ClientHeight() const { return surfaceHeight + panelHeight; }
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// Play layout (title and playing): the surface at the zoom's size. Editor
// layout: the 800 x 472 surface with the control panel below.
WindowLayout CurrentLayout(const Session& s);

// Where a surface is drawn in a widget of another size, and the way back:
// scaled with its aspect kept and centred (only full screen makes the sizes
// differ).
struct SurfaceMapping {
  int x = 0, y = 0, width = 0, height = 0;  // the target rectangle in the widget

  // The rectangle for a surface of sw x sh in a widget of ww x wh.
  static SurfaceMapping Fit(int sw, int sh, int ww, int wh);
  // The surface pixel under widget pixel (wx, wy); outside the target the
  // result lies outside the surface (negative or beyond its size).
  void ToSurface(int sw, int sh, int wx, int wy, int& sx, int& sy) const;
};

}  // namespace gravlin

// How the main window's client area is laid out in each shell mode: the
// drawing surface at its top-left corner and, in the editor, the panel of
// editor controls below it.
#pragma once

#include "shell/app/session.h"

namespace gravlin {

// The panel of editor controls: 800 wide at every zoom, centred below the
// surface (client 800 x 582 at zoom 1, 1600 x 1054 at zoom 2).
inline constexpr int EditorPanelWidth = 800, EditorPanelHeight = 110;

struct WindowLayout {
  int surfaceWidth = 0, surfaceHeight = 0;  // at (0, 0)
  int panelWidth = 0, panelHeight = 0;      // below the surface; 0 for no panel
  bool editorPanel = false;
  int ClientWidth() const { return surfaceWidth; }
  int ClientHeight() const { return surfaceHeight + panelHeight; }
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// Play layout (title and playing): the surface at the zoom's size. Editor
// layout: the 800 x 472 surface, twice that at the editor's zoom 2, with the
// control panel below.
WindowLayout CurrentLayout(const Session& s);

struct ClientSize {
  int width = 0, height = 0;
  friend bool operator==(const ClientSize&, const ClientSize&) = default;
};

// The client area the layout is made for: the surface at 1 x (and the panel).
ClientSize NaturalClient(const WindowLayout& l);
// The least client area of a layout: the editor needs its own, the play
// screens still show their frame whole in half their size.
ClientSize MinimumClient(const WindowLayout& l);
// The client area once the layout changes from `before` to `after` in a
// window whose client is `current`: a window at the natural size of the
// layout before follows to the natural size of the new one; a window the
// player sized keeps its size, grown to the new layout's least size.
ClientSize NextClient(const WindowLayout& before, const WindowLayout& after, ClientSize current);

// Where the surface goes in a client area of `client`: above the panel, if
// any, which keeps its size and is centred along the bottom edge.
struct ClientPlaces {
  int surfaceWidth = 0, surfaceHeight = 0;  // at (0, 0)
  int panelX = 0, panelY = 0;
};
ClientPlaces PlaceInClient(const WindowLayout& l, ClientSize client);

}  // namespace gravlin

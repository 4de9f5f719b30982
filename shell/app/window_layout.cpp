/*
 * Works out the size of the window's client area and what goes where in it, without touching a
 * window itself. CurrentLayout turns the session's mode and zoom into a WindowLayout, and the
 * other functions use only such layouts and client sizes. On a mode or zoom change, NextClient
 * needs the layout from before as well as the new one.
 */
#include "shell/app/window_layout.h"

#include <algorithm>

#include "shell/screen_state.h"

namespace gravlin {

WindowLayout CurrentLayout(const Session& s) {
  WindowLayout l;
  if (s.mode == ShellMode::Editor) {
    const int zoom = EditorZoom(s.editor);
    l.surfaceWidth = EditorWidth * zoom;
    l.surfaceHeight = EditorHeight * zoom;
    l.panelWidth = EditorPanelWidth;
    l.panelHeight = EditorPanelHeight;
    l.editorPanel = true;
  } else {
    l.surfaceWidth = PlayWidth(s.screen.zoom);
    l.surfaceHeight = PlayHeight(s.screen.zoom);
  }
  return l;
}

ClientSize NaturalClient(const WindowLayout& l) { return {l.ClientWidth(), l.ClientHeight()}; }

ClientSize MinimumClient(const WindowLayout& l) {
  if (l.editorPanel) return NaturalClient(l);
  return {l.surfaceWidth / 2, l.surfaceHeight / 2};
}

ClientSize NextClient(const WindowLayout& before, const WindowLayout& after, ClientSize current) {
  if (current == NaturalClient(before)) return NaturalClient(after);
  const ClientSize least = MinimumClient(after);
  return {std::max(current.width, least.width), std::max(current.height, least.height)};
}

ClientPlaces PlaceInClient(const WindowLayout& l, ClientSize client) {
  ClientPlaces p;
  p.surfaceWidth = std::max(0, client.width);
  p.surfaceHeight = std::max(0, client.height - l.panelHeight);
  // A client 1000 wide puts the 800-wide panel at x = 100; in one narrower than the panel it
  // starts at 0.
  p.panelX = std::max(0, (client.width - l.panelWidth) / 2);
  p.panelY = p.surfaceHeight;
  return p;
}

}  // namespace gravlin

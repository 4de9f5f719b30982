#include "shell/app/window_layout.h"

#include <cmath>

#include "shell/screen_state.h"

namespace gravlin {

WindowLayout CurrentLayout(const Session& s) {
  WindowLayout l;
  if (s.mode == ShellMode::Editor) {
    l.surfaceWidth = EditorWidth;
    l.surfaceHeight = EditorHeight;
    l.panelHeight = EditorPanelHeight;
    l.editorPanel = true;
  } else {
    l.surfaceWidth = PlayWidth(s.screen.zoom);
    l.surfaceHeight = PlayHeight(s.screen.zoom);
  }
  return l;
}

SurfaceMapping SurfaceMapping::Fit(int sw, int sh, int ww, int wh) {
  SurfaceMapping m;
  if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return m;
  // The larger of the two scales that still fits, as the painter scales.
  if (static_cast<int64_t>(ww) * sh <= static_cast<int64_t>(wh) * sw) {
    m.width = ww;
    m.height = static_cast<int>(static_cast<int64_t>(sh) * ww / sw);
  } else {
    m.height = wh;
    m.width = static_cast<int>(static_cast<int64_t>(sw) * wh / sh);
  }
  m.x = (ww - m.width) / 2;
  m.y = (wh - m.height) / 2;
  return m;
}

void SurfaceMapping::ToSurface(int sw, int sh, int wx, int wy, int& sx, int& sy) const {
  if (width <= 0 || height <= 0) {
    sx = sy = -1;
    return;
  }
  // The pixel's centre, scaled and rounded down, so every surface pixel
  // owns the widget pixels it is drawn on.
  sx = static_cast<int>(std::floor((wx - x + 0.5) * sw / width));
  sy = static_cast<int>(std::floor((wy - y + 0.5) * sh / height));
}

}  // namespace gravlin

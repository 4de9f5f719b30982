/*
 * Small updates of the shared ScreenState, each keeping fields that belong together in step, such
 * as zoom, tileSize and statusX.
 */
#include "shell/screen_state.h"

namespace gravlin {

void CountDownLifeBanner(ScreenState& s) {
  if (s.lifeBanner > 0) --s.lifeBanner;
}

void ResetPlayView(ScreenState& s) {
  s.view.counterX = s.view.counterY = 0;
  s.view.offsetX = s.view.offsetY = 0;
  s.whiteFlash = false;
}

void SetZoom(ScreenState& s, Zoom zoom) {
  s.zoom = zoom;
  s.tileSize = TileSize(zoom);
  s.statusX = StatusX(zoom);
}

}  // namespace gravlin

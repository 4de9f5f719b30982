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

void SetZoom(ScreenState& s, int zoom) {
  s.zoom = zoom == 2 ? 2 : 1;
  s.tileSize = s.zoom == 2 ? 40 : 32;
  s.statusX = s.zoom == 2 ? 162 : 82;
}

int PlayWidth(int zoom) { return zoom == 2 ? 800 : 640; }
int PlayHeight(int zoom) { return zoom == 2 ? 504 : 408; }
int SlideStep(int zoom) { return zoom == 2 ? 5 : 4; }

}  // namespace gravlin

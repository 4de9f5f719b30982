#include "shell/screen_state.h"

namespace gravlin {

void SetZoom(ScreenState& s, int zoom) {
  s.zoom = zoom == 2 ? 2 : 1;
  s.tileSize = s.zoom == 2 ? 40 : 32;
  s.statusX = s.zoom == 2 ? 162 : 82;
}

int PlayWidth(int zoom) { return zoom == 2 ? 800 : 640; }
int PlayHeight(int zoom) { return zoom == 2 ? 504 : 408; }
int SlideStep(int zoom) { return zoom == 2 ? 5 : 4; }

}  // namespace gravlin

// A Host whose per-frame view calls compose the play frame on a surface.
// Everything else keeps the Host's silent defaults.
#pragma once

#include "engine/game.h"
#include "engine/host.h"
#include "shell/graphics.h"
#include "shell/play_frame.h"
#include "shell/screen_state.h"
#include "shell/scroll_view.h"
#include "shell/surface.h"

namespace gravlin {

class ComposerHost : public Host {
 public:
  ComposerHost(Game& g, const ScreenState& st, const Graphics& gr, Surface& s) : g_(g), st_(st), gr_(gr), s_(s) {}

  void ScrollView() override { gravlin::ScrollView(g_.view, st_.zoom, g_.delvinX, g_.delvinY); }
  void DrawPlayFrame() override { gravlin::DrawPlayFrame(s_, g_, st_, gr_); }

 private:
  Game& g_;
  const ScreenState& st_;
  const Graphics& gr_;
  Surface& s_;
};

}  // namespace gravlin

// A Host for the headless drivers that draw: the play screen's view, flash
// and banner kept in a ScreenState and the play frame composed on a surface.
// The shell's mode is kept as HeadlessHost keeps it; everything else keeps
// the Host's silent defaults.
#pragma once

#include "engine/game.h"
#include "engine/host.h"
#include "shell/graphics.h"
#include "shell/play_frame.h"
#include "shell/screen_state.h"
#include "shell/scroll_view.h"
#include "shell/surface.h"

namespace gravlin {

class ComposerHost : public HeadlessHost {
 public:
  ComposerHost(const Game& g, ScreenState& st, const Graphics& gr, Surface& s) : g_(g), st_(st), gr_(gr), s_(s) {}

  void ResetPlayView() override { gravlin::ResetPlayView(st_); }
  void StartWhiteFlash() override { st_.whiteFlash = true; }
  void ShowLifeBanner() override { st_.lifeBanner = LifeBannerFrames; }
  void ScrollView() override { FollowDelvin(st_.view, st_.zoom, g_); }
  void DrawPlayFrame() override { ShowPlayFrame(s_, g_, st_, gr_); }

 private:
  const Game& g_;
  ScreenState& st_;
  const Graphics& gr_;
  Surface& s_;
};

}  // namespace gravlin

/*
 * Carries one tick from the rules to the drawn frame: the frame report updates the screen state,
 * which the scroll and the drawing then use before the engine closes the frame.
 */
#include "shell/cave_screen.h"

#include "shell/play_frame.h"
#include "shell/scroll_view.h"

namespace gravlin {

void FollowFrameReport(ScreenState& st, const FrameReport& report) {
  // The reset must come first: it ends a running flash, and would otherwise cancel one reported in
  // the same frame.
  if (report.events.caveSetUp) ResetPlayView(st);
  if (report.events.flashStarted) st.whiteFlash = true;
  if (report.events.bannerStarted) st.lifeBanner = LifeBannerFrames;
}

FrameReport PlayTick(Game& g, Host& host, InputDevice& device, ScreenState& st, Surface& s, const Graphics& gr) {
  if (!host.InPlayingMode()) return {};
  const FrameReport report = GameFrame(g, host, device);
  FollowFrameReport(st, report);
  FollowDelvin(st.view, st.zoom, g);
  ShowPlayFrame(s, g, st, gr);
  EndGameFrame(g, host, device);
  return report;
}

}  // namespace gravlin

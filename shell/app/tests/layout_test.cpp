// The window layout by shell mode and the mapping of window pixels back to
// surface pixels at every zoom and window size.
#include <gtest/gtest.h>

#include "shell/app/tests/app_fixture.h"
#include "shell/app/window_layout.h"

namespace gravlin {
namespace {

using test::AppFixture;

TEST(LayoutTest, PlayLayoutFollowsTheZoomAndTheEditorHasItsPanel) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  struct Case {
    ShellMode mode;
    Zoom zoom;
    int surfaceW, surfaceH, clientH;
    bool panel;
  } const cases[] = {
      {ShellMode::Title, Zoom::Small, 640, 408, 408, false},  {ShellMode::Playing, Zoom::Large, 800, 504, 504, false},
      {ShellMode::Editor, Zoom::Small, 800, 472, 532, true},  {ShellMode::Editor, Zoom::Large, 800, 472, 532, true},
  };
  for (const auto& c : cases) {
    f.s.mode = c.mode;
    SetZoom(f.s.screen, c.zoom);
    const WindowLayout l = CurrentLayout(f.s);
    EXPECT_EQ(l.surfaceWidth, c.surfaceW);
    EXPECT_EQ(l.surfaceHeight, c.surfaceH);
    EXPECT_EQ(l.ClientWidth(), c.surfaceW);
    EXPECT_EQ(l.ClientHeight(), c.clientH);
    EXPECT_EQ(l.editorPanel, c.panel);
  }
  // The frame of the editor is composed at the editor's size.
  f.s.mode = ShellMode::Editor;
  GameTimer(f.s);
  EXPECT_EQ(f.s.surface.width, 800);
  EXPECT_EQ(f.s.surface.height, 472);
}

TEST(LayoutTest, WindowPixelsMapBackToSurfacePixels) {
  struct Case {
    const char* what;
    int sw, sh, ww, wh;  // surface and widget sizes
    int wx, wy;          // widget pixel
    int sx, sy;          // surface pixel expected
  } const cases[] = {
      {"zoom 1, same size", 640, 408, 640, 408, 123, 45, 123, 45},
      {"zoom 2, same size", 800, 504, 800, 504, 799, 503, 799, 503},
      {"editor, same size", 800, 472, 800, 472, 445, 450, 445, 450},
      // 640 x 408 on 1280 x 1024: scale 2, bars of 104 rows above and below.
      {"full screen, top-left pixel", 640, 408, 1280, 1024, 0, 104, 0, 0},
      {"full screen, doubled pixel", 640, 408, 1280, 1024, 247, 105, 123, 0},
      {"full screen, bottom-right", 640, 408, 1280, 1024, 1279, 919, 639, 407},
      {"full screen, on the bar above", 640, 408, 1280, 1024, 10, 50, 5, -27},
      // 800 x 504 on 1920 x 1080: the height fits, 1714 columns wide, bars of 103.
      {"wide screen, left bar", 800, 504, 1920, 1080, 50, 540, -25, 252},
      {"wide screen, centre", 800, 504, 1920, 1080, 960, 540, 400, 252},
  };
  for (const auto& c : cases) {
    const SurfaceMapping m = SurfaceMapping::Fit(c.sw, c.sh, c.ww, c.wh);
    int sx = 0, sy = 0;
    m.ToSurface(c.sw, c.sh, c.wx, c.wy, sx, sy);
    EXPECT_EQ(sx, c.sx) << c.what;
    EXPECT_EQ(sy, c.sy) << c.what;
  }
  const SurfaceMapping full = SurfaceMapping::Fit(640, 408, 1280, 1024);
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 104);
  EXPECT_EQ(full.width, 1280);
  EXPECT_EQ(full.height, 816);
}

}  // namespace
}  // namespace gravlin

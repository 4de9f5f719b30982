// The window layout by shell mode and the mapping of window pixels back to
// surface pixels at every zoom and window size.
#include <gtest/gtest.h>

#include "shell/app/tests/app_fixture.h"
#include "shell/app/frame_scaling.h"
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
    int editorZoom;
    int surfaceW, surfaceH, clientH;
    bool panel;
  } const cases[] = {
      {ShellMode::Title, Zoom::Small, 1, 640, 408, 408, false},
      {ShellMode::Playing, Zoom::Large, 1, 800, 504, 504, false},
      {ShellMode::Playing, Zoom::Small, 2, 640, 408, 408, false},
      {ShellMode::Editor, Zoom::Small, 1, 800, 472, 582, true},
      {ShellMode::Editor, Zoom::Large, 1, 800, 472, 582, true},
      {ShellMode::Editor, Zoom::Small, 2, 1600, 944, 1054, true},
  };
  for (const auto& c : cases) {
    f.s.mode = c.mode;
    SetZoom(f.s.screen, c.zoom);
    f.s.editor.zoom = c.editorZoom;
    const WindowLayout l = CurrentLayout(f.s);
    EXPECT_EQ(l.surfaceWidth, c.surfaceW);
    EXPECT_EQ(l.surfaceHeight, c.surfaceH);
    EXPECT_EQ(l.ClientWidth(), c.surfaceW);
    EXPECT_EQ(l.ClientHeight(), c.clientH);
    EXPECT_EQ(l.editorPanel, c.panel);
    EXPECT_EQ(l.panelWidth, c.panel ? 800 : 0);
  }
  // The frame of the editor is composed at the editor's size, at either zoom.
  f.s.mode = ShellMode::Editor;
  for (const int zoom : {1, 2}) {
    f.s.editor.zoom = zoom;
    GameTimer(f.s);
    EXPECT_EQ(f.s.surface.width, 800 * zoom);
    EXPECT_EQ(f.s.surface.height, 472 * zoom);
  }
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
  // Smooth fits the frame with its aspect kept, as full screen always did.
  for (const auto& c : cases) {
    const FramePlacement m = PlaceFrame(c.sw, c.sh, c.ww, c.wh, FrameScaling::Smooth);
    const FramePixel at = FramePixelAt(m, c.sw, c.sh, c.wx, c.wy, 1.0);
    EXPECT_EQ(at.x, c.sx) << c.what;
    EXPECT_EQ(at.y, c.sy) << c.what;
  }
  const FramePlacement full = PlaceFrame(640, 408, 1280, 1024, FrameScaling::Smooth);
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 104);
  EXPECT_EQ(full.width, 1280);
  EXPECT_EQ(full.height, 816);
}

TEST(LayoutTest, AWindowAtItsNaturalSizeFollowsTheLayoutAndASizedOneKeepsItsSize) {
  const WindowLayout title{640, 408, 0, 0, false}, large{800, 504, 0, 0, false}, editor{800, 472, 800, 110, true},
      zoomed{1600, 944, 800, 110, true};
  struct Case {
    const char* what;
    WindowLayout before, after;
    ClientSize current, expected;
  } const cases[] = {
      {"zoom at the natural size", title, large, {640, 408}, {800, 504}},
      {"into the editor at the natural size", title, editor, {640, 408}, {800, 582}},
      {"out of the editor at the natural size", editor, large, {800, 582}, {800, 504}},
      {"the editor's zoom at the natural size", editor, zoomed, {800, 582}, {1600, 1054}},
      {"and back", zoomed, editor, {1600, 1054}, {800, 582}},
      {"zoom in a sized window", title, large, {1000, 700}, {1000, 700}},
      {"the editor grows a small window to its own size", title, editor, {500, 300}, {800, 582}},
      {"a small play window keeps its size above half the frame", large, title, {500, 300}, {500, 300}},
      {"a sized editor window stays sized", editor, large, {1200, 900}, {1200, 900}},
  };
  for (const auto& c : cases) EXPECT_EQ(NextClient(c.before, c.after, c.current), c.expected) << c.what;
  EXPECT_EQ(MinimumClient(large), (ClientSize{400, 252}));
  // In a bigger window the editor's panel keeps its size at the bottom, centred.
  const ClientPlaces p = PlaceInClient(editor, {1000, 700});
  EXPECT_EQ(p.surfaceWidth, 1000);
  EXPECT_EQ(p.surfaceHeight, 590);
  EXPECT_EQ(p.panelX, 100);
  EXPECT_EQ(p.panelY, 590);
  // At the editor's zoom the panel keeps its width, centred below the surface.
  const ClientPlaces z = PlaceInClient(zoomed, {1600, 1054});
  EXPECT_EQ(z.surfaceWidth, 1600);
  EXPECT_EQ(z.surfaceHeight, 944);
  EXPECT_EQ(z.panelX, 400);
  EXPECT_EQ(z.panelY, 944);
}

}  // namespace
}  // namespace gravlin

// The window at sizes of the player's choosing: where the frame goes and
// which cell a click reaches.
#include <gtest/gtest.h>

#include <QPushButton>

#include "engine/elements.h"
#include "shell/app/editor_glue.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

TEST(WindowSizeTest, AResizedWindowScalesTheFrameAndAClickReachesItsCell) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm& w = *f.form;
  DrawSurface* d = w.DXDraw;
  const int menu = w.height() - w.centralWidget()->height();
  w.Action(MenuId::Zoom)->trigger();
  w.resize(1000, 700 + menu);
  ASSERT_TRUE(f.WaitFor([&] { return d->size() == QSize(1000, 700) && d->Frame().size() == QSize(800, 504); }));
  // 1 x, centred on black; Smooth fills the width instead.
  EXPECT_EQ(d->Placement(), (FramePlacement{100, 98, 800, 504, 1}));
  w.Action(MenuId::SmoothScaling)->trigger();
  EXPECT_TRUE(w.Action(MenuId::SmoothScaling)->isChecked());
  EXPECT_EQ(d->Placement(), (FramePlacement{0, 35, 1000, 630, 0}));
  w.Action(MenuId::SharpPixels)->trigger();
  EXPECT_FALSE(f.s().config.window.smooth);

  // The editor twice its size: the frame at 2 x, the panel centred below.
  OpenEditor(f.s());
  ASSERT_TRUE(f.WaitFor([&] { return w.Panel().isVisible(); }));
  w.resize(1700, 944 + EditorPanelHeight + menu);
  ASSERT_TRUE(f.WaitFor([&] { return d->size() == QSize(1700, 944) && d->Frame().size() == QSize(800, 472); }));
  EXPECT_EQ(d->Placement(), (FramePlacement{50, 0, 1600, 944, 2}));
  EXPECT_EQ(w.Panel().geometry(), QRect(450, 944, 800, EditorPanelHeight));
  // The Graphics set button over the palette's end follows the frame.
  EXPECT_EQ(w.Panel().Editor_Button_GrpSet->geometry(), QRect(50 + 2 * 634, 2 * 446, 2 * 161, 2 * 20));
  const CaveSet& set = f.s().document.Set();
  ASSERT_NE(set[CellIndex(7, 0, 0, 4)], Wall);
  // The wall of the palette (frame x 242..261, y 446..465), then cell (7, 4)
  // (frame x 140..159, y 80..99), both through the 2 x scaling.
  QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 2 * 250, 2 * 455));
  QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 2 * 140 + 1, 2 * 99 + 1));
  EXPECT_EQ(set[CellIndex(7, 0, 0, 4)], Wall);
  EXPECT_NE(set[CellIndex(8, 0, 0, 4)], Wall);
  EXPECT_NE(set[CellIndex(7, 0, 0, 5)], Wall);
}

}  // namespace
}  // namespace gravlin::test

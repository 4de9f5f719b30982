// Editor > Solve in the real main window (offscreen): the search runs beside
// the editor, a way found is kept as the cave's demo and replays to the exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "engine/replay.h"
#include "shell/app/editor_glue.h"
#include "shell/app/editor_solve.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

// Clicks the named button of the next modal dialog, again until it is gone.
void ClickInNextModal(const char* button, bool& clicked) {
  WindowFixture::WhenModal([button, &clicked](QWidget* d) {
    (void)QTest::qWaitForWindowActive(d, 10000);
    const QPointer<QWidget> dialog(d);
    for (int tries = 0; dialog && dialog->isVisible() && tries < 50; ++tries) {
      auto* b = dialog->findChild<QPushButton*>(button);
      if (!b) return;
      QTest::mouseClick(b, Qt::LeftButton);
      clicked = true;
      (void)QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 200);
    }
  });
}

TEST(EditorSolveWindow, AWayKeptAsTheDemoReplaysToTheExitAndOneUndoRemovesIt) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm* w = f.form.get();
  OpenEditor(f.s());
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  ASSERT_FALSE(DemoStored(f.s().document.Set(), 0));

  QAction* solve = w->Action(MenuId::Solve);
  EXPECT_EQ(solve->text().toStdString(), "Solve");
  ASSERT_TRUE(solve->isEnabled());
  solve->trigger();
  ASSERT_TRUE(f.s().solve);
  auto* progress = w->findChild<QWidget*>("SolveProgress");
  ASSERT_TRUE(progress);
  EXPECT_TRUE(progress->isVisible());
  auto* line = progress->findChild<QLabel*>("SolveProgressLine");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text().toStdString(), "Solving cave A, level 1...");
  auto* stop = progress->findChild<QPushButton*>("SolveProgressStop");
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->accessibleName(), stop->text());

  // The question may come with any frame once the search is done.
  bool kept = false;
  ClickInNextModal("SolveKeep", kept);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.s().solve || f.s().solve->Done(); }, 120000));
  ASSERT_TRUE(f.StepUntil([&] { return kept && !QApplication::activeModalWidget() && !f.s().solve; }, 200));
  EXPECT_FALSE(progress->isVisible());
  ASSERT_TRUE(DemoStored(f.s().document.Set(), 0));
  const ReplayResult r = ReplayDemo(f.s().document.Set(), 0);
  EXPECT_EQ(r.level, 0);
  EXPECT_EQ(r.end, PlayEnd::Exit);

  ASSERT_TRUE(w->Action(MenuId::Undo)->isEnabled());
  w->Action(MenuId::Undo)->trigger();
  EXPECT_FALSE(DemoStored(f.s().document.Set(), 0));
}

}  // namespace
}  // namespace gravlin::test

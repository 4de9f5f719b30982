// Editor > Solve in the real main window (offscreen): the search runs beside
// the editor with its figures in the progress line; a way found is played as
// a demo plays, or kept as the cave's demo and replays to the exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include "engine/elements.h"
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
  EXPECT_TRUE(QRegularExpression("^Solving cave A, level 1: \\d+ states, \\d+ s$").match(line->text()).hasMatch())
      << line->text().toStdString();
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

bool DelvinInTheExit(const Game& g) {
  for (int p = 0; p < g.cellCount(); ++p)
    if (g.grid[static_cast<size_t>(p)] == DelvinInExit || g.grid[static_cast<size_t>(p)] == DelvinInExitScanned)
      return true;
  return false;
}

TEST(EditorSolveWindow, PlayItRunsTheWayAsADemoToTheExitAndBackInTheEditorAsksAgain) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm* w = f.form.get();
  OpenEditor(f.s());
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  const CaveSet before = f.s().document.Set();

  bool played = false;
  ClickInNextModal("SolvePlay", played);
  w->Action(MenuId::Solve)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.s().solve || f.s().solve->Done(); }, 120000));
  ASSERT_TRUE(f.StepUntil([&] { return played && !QApplication::activeModalWidget(); }, 200));

  // The test play runs the way as the cave's demo would: Delvin walks into
  // the exit and the demo's curtain follows.
  const Game& g = f.s().game;
  EXPECT_FALSE(InEditor(f.s()));
  EXPECT_TRUE(g.demo.playing);
  EXPECT_EQ(g.currentCave, 0);
  EXPECT_EQ(g.currentLevel, 0);
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StateDemoEndCurtain || InEditor(f.s()); }, 5000));
  EXPECT_TRUE(DelvinInTheExit(g));
  EXPECT_GE(g.diamondsCollected, 1);

  // Back in the editor the way is offered again; Close leaves the set as it was.
  bool closed = false;
  ClickInNextModal("SolveClose", closed);
  ASSERT_TRUE(f.StepUntil([&] { return closed && InEditor(f.s()) && !QApplication::activeModalWidget(); }, 2000));
  EXPECT_FALSE(f.s().solve);
  EXPECT_FALSE(DemoStored(f.s().document.Set(), 0));
  EXPECT_TRUE(f.s().document.Set() == before);
}

TEST(EditorSolveWindow, TheProgressLineCountsStatesWhileItSearchesAndStopEndsIt) {
  // Cave A level 1 with its exit shut in steel: nothing proves it lost, so
  // the search runs until it is stopped.
  WindowFixture f;
  CaveSet set = PlayableSet();
  for (const auto& [x, y] : {std::pair{5, 2}, {7, 2}, {6, 1}, {6, 3}}) set[CellIndex(x, 0, 0, y)] = SteelWall;
  ASSERT_TRUE(f.Start({f.dir.WriteCaveSet("Shut.gvc", set)}));
  TGravlinForm* w = f.form.get();
  OpenEditor(f.s());
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  w->Action(MenuId::Solve)->trigger();
  auto* progress = w->findChild<QWidget*>("SolveProgress");
  ASSERT_TRUE(progress);
  auto* line = progress->findChild<QLabel*>("SolveProgressLine");
  ASSERT_TRUE(line);
  const QRegularExpression figures("^Solving cave A, level 1: (\\d+) states, (\\d+) s$");
  auto states = [&] {
    const auto m = figures.match(line->text());
    return m.hasMatch() ? m.captured(1).toLong() : -1;
  };
  ASSERT_GE(states(), 0) << line->text().toStdString();
  ASSERT_TRUE(f.WaitFor([&] { return states() > 0; }, 30000)) << line->text().toStdString();
  const long seen = states();
  ASSERT_TRUE(f.WaitFor([&] { return states() > seen; }, 30000)) << line->text().toStdString();
  EXPECT_EQ(line->accessibleName(), line->text());
  EXPECT_FALSE(f.s().solve->Done());

  QTest::mouseClick(progress->findChild<QPushButton*>("SolveProgressStop"), Qt::LeftButton);
  ASSERT_TRUE(f.WaitFor([&] { return !f.s().solve; }, 30000));
  EXPECT_FALSE(progress->isVisible());
  EXPECT_FALSE(DemoStored(f.s().document.Set(), 0));
}

}  // namespace
}  // namespace gravlin::test

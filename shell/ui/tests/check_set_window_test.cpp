// Editor > Check set in the real main window (offscreen): the rows of a small
// set filled on worker threads, a double click that shows a row's level in
// the editor, and a check that Stop, leaving the editor or closing the
// program ends without waiting for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "engine/elements.h"
#include "shell/app/editor_check_set.h"
#include "shell/app/editor_glue.h"
#include "shell/ui/check_set_window.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

// On every level: cave A can be won (an InBox, a diamond, the exit, one
// diamond needed; its demo is a way on level 2); cave B needs five diamonds
// and holds one, with nothing that makes more. The other caves are as New
// makes them: without InBox or exit.
CaveSet TwoCaveSet() {
  CaveSet set{};
  NewCaveSet(set);
  for (int cave = 0; cave < 2; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      set[CellIndex(2, cave, level, 2)] = InBox;
      set[CellIndex(4, cave, level, 2)] = DiamondStationary;
      set[CellIndex(6, cave, level, 2)] = ExitClosed;
      Param(set, cave, level, PDiamonds) = cave == 0 ? 1 : 5;
    }
  const SolveAnswer way = SolveWithin(set, 0, 1, SolveBudget{});
  if (way.outcome == SolveOutcome::Way) StoreWayAsDemo(set, 0, 1, way.way);
  return set;
}

// Cave C on every level: a butterfly shut in steel keeps the level from
// being proven lost, so the search runs until its budget or a stop.
void AddSlowCave(CaveSet& set) {
  for (int level = 0; level < LevelCount; ++level) {
    set[CellIndex(2, 2, level, 2)] = InBox;
    set[CellIndex(30, 2, level, 18)] = ExitClosed;
    for (int x = 20; x <= 22; ++x)
      for (int y = 10; y <= 12; ++y) set[CellIndex(x, 2, level, y)] = SteelWall;
    set[CellIndex(21, 2, level, 11)] = ButterflyDown;
    Param(set, 2, level, PDiamonds) = 50;
  }
}

struct CheckSetWindow : ::testing::Test {
  WindowFixture f;
  TGravlinForm* w = nullptr;
  TCheckSetWindow* window = nullptr;
  QTableWidget* table = nullptr;

  void Open(const CaveSet& set) {
    ASSERT_TRUE(f.Start({f.dir.WriteCaveSet("Two.gvc", set)}));
    w = f.form.get();
    OpenEditor(f.s());
    ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
    QAction* item = w->Action(MenuId::CheckSet);
    ASSERT_TRUE(item->isVisible() && item->isEnabled());
    EXPECT_EQ(item->text().toStdString(), "Check set");
    item->trigger();
    window = w->findChild<TCheckSetWindow*>("CheckSet");
    ASSERT_TRUE(window);
    table = window->findChild<QTableWidget*>("CheckSetTable");
    ASSERT_TRUE(table);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
  }
  std::string Cell(int row, CheckSetColumn c) const {
    const QTableWidgetItem* item = table->item(row, static_cast<int>(c));
    return item ? item->text().toStdString() : "(no item)";
  }
  QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
  std::string Progress() const { return window->findChild<QLabel*>("CheckSetProgress")->text().toStdString(); }
};

TEST_F(CheckSetWindow, FillsEveryLevelOfATwoCaveSetAndADoubleClickShowsItsLevel) {
  const CaveSet set = TwoCaveSet();
  ASSERT_TRUE(DemoStored(set, 0));
  Open(set);
  EXPECT_EQ(window->windowTitle().toStdString(), "Check set");
  ASSERT_EQ(table->rowCount(), 100);
  EXPECT_EQ(table->horizontalHeaderItem(static_cast<int>(CheckSetColumn::Solver))->text().toStdString(), "Solver");
  for (const char* name : {"CheckSetStop", "CheckSetRefresh", "CheckSetClose"}) {
    ASSERT_TRUE(Button(name)) << name;
    EXPECT_EQ(Button(name)->accessibleName(), Button(name)->text()) << name;
  }
  ASSERT_TRUE(f.WaitFor([&] { return !window->Running(); }, 60000)) << Progress();
  EXPECT_FALSE(Button("CheckSetStop")->isEnabled());
  EXPECT_TRUE(Progress().starts_with("All 100 levels checked in ")) << Progress();
  EXPECT_TRUE(Progress().ends_with(" 5 ways, 95 cannot be won, 0 no way found.")) << Progress();

  using C = CheckSetColumn;
  for (int row = 0; row < 100; ++row) {
    const std::string level = std::string(1, static_cast<char>('A' + row / 5)) + "/" + std::to_string(row % 5 + 1);
    EXPECT_EQ(Cell(row, C::Level), level);
    const std::string solver = Cell(row, C::Solver);
    if (row < 5) {
      EXPECT_TRUE(solver.starts_with("way: ") && solver.ends_with(" scans")) << level << ": " << solver;
      const std::string share = Cell(row, C::TimeUsed);
      EXPECT_TRUE(share.ends_with("%") && share != "0%" && share != "100%") << level << ": " << share;
      EXPECT_EQ(Cell(row, C::Demo), row == 1 ? "replays to the exit" : "on level 2") << level;
      EXPECT_EQ(Cell(row, C::Needed), "1") << level;
    } else if (row < 10) {
      EXPECT_EQ(solver, "cannot be won: too few diamonds") << level;
      EXPECT_EQ(Cell(row, C::Needed), "5") << level;
      EXPECT_EQ(Cell(row, C::Present), "1") << level;
      EXPECT_EQ(Cell(row, C::Sources), "none") << level;
      EXPECT_EQ(Cell(row, C::Demo), "none") << level;
      EXPECT_EQ(Cell(row, C::TimeUsed), "") << level;
    } else {
      EXPECT_EQ(solver, "cannot be won: no InBox") << level;
      EXPECT_EQ(Cell(row, C::InBox), "no") << level;
      EXPECT_EQ(Cell(row, C::Exit), "no") << level;
    }
    if (row < 10) {
      EXPECT_EQ(Cell(row, C::InBox), "yes") << level;
      EXPECT_EQ(Cell(row, C::Exit), "yes") << level;
    }
  }

  // A double click on B/3 shows it in the editor.
  ASSERT_EQ(f.s().game.currentCave, 0);
  table->scrollToItem(table->item(7, 0));
  // A double click as the window system brings it: a click, then the second
  // press as a double click, then its release.
  const QPoint at = table->visualItemRect(table->item(7, 0)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_TRUE(f.WaitFor([&] { return f.s().game.currentCave == 1; }, 5000));
  EXPECT_EQ(f.s().game.currentLevel, 2);
  EXPECT_EQ(w->Panel().Editor_Label_CaveLevel->text().toStdString(), "B/3");
  EXPECT_TRUE(window->isVisible());  // the window stays beside the editor

  QTest::mouseClick(Button("CheckSetClose"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(DemoStored(f.s().document.Set(), 1));  // the check changed nothing
  EXPECT_FALSE(f.s().document.Modified());
}

TEST_F(CheckSetWindow, StopRefreshLeavingTheEditorAndClosingTheProgramEndTheCheck) {
  CaveSet set = TwoCaveSet();
  AddSlowCave(set);
  Open(set);
  // Caves A and B come first and are quick; cave C's searches then run.
  auto filled = [&](int from, int to) {
    for (int row = from; row < to; ++row)
      if (Cell(row, CheckSetColumn::Solver).empty()) return false;
    return true;
  };
  ASSERT_TRUE(f.WaitFor([&] { return filled(0, 10); }, 60000)) << Progress();
  ASSERT_TRUE(window->Running());
  EXPECT_TRUE(Progress().starts_with("Checking on ")) << Progress();
  QTest::mouseClick(Button("CheckSetStop"), Qt::LeftButton);
  ASSERT_TRUE(f.WaitFor([&] { return !window->Running(); }, 20000));
  EXPECT_TRUE(Progress().starts_with("Stopped: ")) << Progress();
  for (int row = 10; row < 15; ++row) EXPECT_EQ(Cell(row, CheckSetColumn::Solver), "not checked") << row;

  // Refresh checks again; leaving the editor closes the window and ends it.
  QTest::mouseClick(Button("CheckSetRefresh"), Qt::LeftButton);
  EXPECT_TRUE(window->Running());
  EXPECT_TRUE(Progress().starts_with("Checking on ")) << Progress();
  ASSERT_FALSE(f.s().document.Modified());  // leaving asks nothing
  LeaveEditor(f.s());
  ASSERT_EQ(f.s().mode, ShellMode::Title);
  ASSERT_TRUE(f.WaitFor([&] { return !window->isVisible() && !window->Running(); }, 20000));

  // Closing the program while a check runs waits for no search.
  OpenEditor(f.s());
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  w->Action(MenuId::CheckSet)->trigger();
  ASSERT_TRUE(window->isVisible() && window->Running());
  EXPECT_TRUE(f.form->close());
  f.form.reset();
}

}  // namespace
}  // namespace gravlin::test

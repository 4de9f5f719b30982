// Options > Keys in the real main window (offscreen): a key chosen there
// walks Delvin at once, and the next start of the program finds it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "engine/engine.h"
#include "shell/ui/keys_form.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

// Opens the menu on the bar and clicks its item, as a user does.
void ClickMenuItem(TGravlinForm& w, MenuId menu, MenuId item) {
  QMenu* m = w.Menu(menu);
  QTest::mouseClick(w.menuBar(), Qt::LeftButton, Qt::NoModifier,
                    w.menuBar()->actionGeometry(m->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return m->isVisible(); }, 10000));
  QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(w.Action(item)).center());
}

// Selects the cell with a click and presses the key, as a user does.
void PressOnCell(TKeysForm* d, int row, int column, Qt::Key key) {
  QTableWidget* t = d->Table;
  QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                    t->visualItemRect(t->item(row, column)).center());
  ASSERT_EQ(t->currentRow(), row);
  ASSERT_EQ(t->currentColumn(), column);
  QTest::keyClick(t, key);
}

TEST(KeysWindowTest, AKeyChosenInOptionsKeysWalksDelvinAndSurvivesARestart) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  bool done = false;
  QString refusal;
  WindowFixture::WhenModal([&](QWidget* w) {
    auto* d = qobject_cast<TKeysForm*>(w);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d, 10000));
    EXPECT_EQ(d->windowTitle(), "Keys");
    EXPECT_EQ(d->BOk->accessibleName(), d->BOk->text());
    const int right = d->RowOf(KeyAction::Right), up = d->RowOf(KeyAction::Up);
    EXPECT_EQ(d->Table->item(right, TKeysForm::ActionColumn)->text(), "Right");
    EXPECT_EQ(d->Table->item(right, TKeysForm::SecondKeyColumn)->text(), "L");
    // A key of another play action is refused with that action's name.
    PressOnCell(d, up, TKeysForm::SecondKeyColumn, Qt::Key_L);
    refusal = d->Note->text();
    EXPECT_EQ(d->Table->item(up, TKeysForm::SecondKeyColumn)->text(), "K");
    PressOnCell(d, right, TKeysForm::FirstKeyColumn, Qt::Key_G);
    EXPECT_EQ(d->Table->item(right, TKeysForm::FirstKeyColumn)->text(), "G");
    EXPECT_TRUE(d->Note->text().isEmpty());
    // Only G now: the second key is cleared.
    QTest::mouseClick(d->Table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      d->Table->visualItemRect(d->Table->item(right, TKeysForm::SecondKeyColumn)).center());
    QTest::mouseClick(d->BClear, Qt::LeftButton);
    EXPECT_EQ(d->Table->item(right, TKeysForm::SecondKeyColumn)->text(), "");
    QTest::mouseClick(d->BOk, Qt::LeftButton);
    done = true;
  });
  ClickMenuItem(*f.form, MenuId::OptionsMenu, MenuId::Keys);
  ASSERT_TRUE(f.WaitFor([&] { return done && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(refusal, "L is already the key of \"Right\".");
  EXPECT_EQ(ProfileFile::Load(f.s().folders.ConfigFile()).Find("Keys", "Right"), "G");

  // A game: holding G walks Delvin right, the cursor key no longer does.
  f.form->activateWindow();
  f.form->DXDraw->setFocus();
  f.Key(Qt::Key_Space);
  Game& g = f.s().game;
  ASSERT_EQ(f.s().mode, ShellMode::Playing);
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  const int startX = g.delvinX;
  QTest::keyPress(f.form->DXDraw, Qt::Key_Right);
  EXPECT_FALSE(f.StepUntil([&] { return g.delvinX != startX; }, 100)) << "the cursor key is no move key now";
  QTest::keyRelease(f.form->DXDraw, Qt::Key_Right);
  QTest::keyPress(f.form->DXDraw, Qt::Key_G);
  EXPECT_TRUE(f.StepUntil([&] { return g.delvinX >= startX + 2; }, 2000));
  QTest::keyRelease(f.form->DXDraw, Qt::Key_G);

  // The program again over the same folder: the key is in force and in the file.
  f.form->close();  // the player quits, which stores the settings as well
  f.form.reset();
  ASSERT_TRUE(f.Start());  // opens the set it had, as the settings say
  ASSERT_TRUE(f.s().document.Present());
  EXPECT_EQ(f.s().config.keys.Of(KeyAction::Right), (std::vector<NamedKey>{{"G"}}));
  EXPECT_EQ(f.s().keys.Chosen().right, std::vector<int>{'G'});
  EXPECT_EQ(ProfileFile::Load(f.s().folders.ConfigFile()).Find("Keys", "Right"), "G");
  f.form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
  f.form->DXDraw->setFocus();
  f.Key(Qt::Key_Space);  // ends the title's intro
  if (f.s().mode != ShellMode::Playing) f.Key(Qt::Key_Space);
  ASSERT_EQ(f.s().mode, ShellMode::Playing);
  Game& again = f.s().game;
  ASSERT_TRUE(f.StepUntil([&] { return again.caveState == StatePlay && again.delvinBorn; }));
  const int x = again.delvinX;
  QTest::keyPress(f.form->DXDraw, Qt::Key_G);
  EXPECT_TRUE(f.StepUntil([&] { return again.delvinX >= x + 2; }, 2000));
  QTest::keyRelease(f.form->DXDraw, Qt::Key_G);
}

}  // namespace
}  // namespace gravlin::test

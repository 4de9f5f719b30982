// The main window: start-up, size by zoom, menus in title and playing
// modes, keys through Qt, the timers and the Options menu, full screen,
// closing and the error event.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/ui/error_event.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin {
namespace {

using test::WindowFixture;

TEST(MainWindowTest, ClientAreaIsSizedByTheZoomPlusTheMenuBar) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.objectName(), "GravlinForm");
  EXPECT_EQ(w.windowTitle(), "Gravlin ");
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
  EXPECT_EQ(w.size(), QSize(640, 408 + w.menuBar()->height()));
  EXPECT_FALSE(w.Menu_Zoom->isChecked());
  w.Menu_Zoom->trigger();
  EXPECT_TRUE(w.Menu_Zoom->isChecked());
  EXPECT_EQ(w.DXDraw->size(), QSize(800, 504));
  EXPECT_EQ(w.size(), QSize(800, 504 + w.menuBar()->height()));
  EXPECT_EQ(f.s().screen.tileSize, 40);
  // Frames are shown at the surface's size.
  ASSERT_TRUE(f.WaitFor([&] { return w.DXDraw->Frame().size() == QSize(800, 504); }, 3000));
  w.Menu_Zoom->trigger();
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
}

TEST(MainWindowTest, MenusInTitleAndPlayingModes) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.GameMenu->title(), "Game");
  EXPECT_EQ(w.GameMenu_Stop->text(), "Stop" + QString(20, ' ') + "Q");
  EXPECT_EQ(w.GameMenu_LoadGame->text(), "Load Game..       L");
  EXPECT_EQ(w.RecordDemo1->text(), "Record demo      SHIFT+D");
  EXPECT_EQ(w.HelpMenu->text(), "Info");
  EXPECT_EQ(w.GameMenu_Exit->text(), "Exit");
  for (QAction* a : {w.GameMenu_Start, w.GameMenu_Stop, w.PlayDemo1, w.RecordDemo1}) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(w.GameMenu_LoadGame->isEnabled());
  for (QAction* a : {w.GameMenu_New, w.GameMenu_LoadCaves, w.GameMenu_SaveCaves, w.GameMenu_SaveCavesAs})
    EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(w.EditMenu->menuAction()->isVisible());
  EXPECT_TRUE(w.OptionsMenu->menuAction()->isVisible());

  WindowFixture p;
  ASSERT_TRUE(p.StartWithSet());
  TGravlinForm& v = *p.form;
  for (QAction* a : {v.GameMenu_Start, v.GameMenu_Stop, v.PlayDemo1, v.RecordDemo1}) EXPECT_TRUE(a->isEnabled());
  v.GameMenu_Start->trigger();
  ASSERT_EQ(p.s().game.mode, ShellMode::Playing);
  for (QAction* a : {v.GameMenu_Start, v.GameMenu_Stop, v.PlayDemo1, v.RecordDemo1}) EXPECT_TRUE(a->isEnabled());
  EXPECT_FALSE(v.GameMenu_New->isVisible());
  EXPECT_FALSE(v.EditMenu->menuAction()->isVisible());
  EXPECT_EQ(v.GameMenu->title(), "Game");
  v.GameMenu_Stop->trigger();
  EXPECT_EQ(p.s().game.mode, ShellMode::Title);
}

TEST(MainWindowTest, LanguageFileTextsReachTheMenus) {
  WindowFixture f;
  test::WriteText(f.dir / "Languages/Deutsch.ini",
                  "[Menu]\nGame=Spiel\nOptions=Optionen\nMute=Stumm    M\n[Editor]\nCopy=Kopieren\n");
  f.dir.WriteIni("[Config]\nLanguage=languages\\deutsch.ini\n");
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.GameMenu->title(), "Spiel");
  EXPECT_EQ(w.OptionsMenu->title(), "Optionen");
  EXPECT_EQ(w.OptionsMenu_Mute->text(), "Stumm    M");
  EXPECT_EQ(w.Edit_Copy->text(), "Kopieren");
  EXPECT_EQ(w.Menu_Zoom->text(), "Zoom");  // not in the file: the default

  WindowFixture g;  // only section Editor: no menu text changes
  test::WriteText(g.dir / "languages/English.ini", "[Editor]\nRandom=Zufall\n");
  ASSERT_TRUE(g.Start());
  EXPECT_EQ(g.form->GameMenu->title(), "Game");
  EXPECT_EQ(g.form->GameMenu_Stop->text(), "Stop" + QString(20, ' ') + "Q");
  EXPECT_EQ(g.s().language.Text("Editor", "Random"), "Zufall");
}

TEST(MainWindowTest, GameKeysAreHeldStateAndIgnoreAutoRepeat) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  QWidget* d = f.form->DXDraw;
  QTest::keyPress(d, Qt::Key_Right);
  EXPECT_TRUE(f.s().keys.Read().right);
  // An auto-repeated release (followed by its press) leaves the key held.
  QKeyEvent repRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(d, &repRelease);
  EXPECT_TRUE(f.s().keys.Read().right);
  QTest::keyRelease(d, Qt::Key_Right);
  EXPECT_FALSE(f.s().keys.Read().right);
  // Auto-repeat repeats commands: the title's cave choice moved once by the
  // press and moves twice more by a press and its repeat.
  EXPECT_EQ(f.s().game.currentCave, 1);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(d, &press);
  QApplication::sendEvent(d, &repeat);
  EXPECT_EQ(f.s().game.currentCave, 3);
  QTest::keyRelease(d, Qt::Key_Right);
  QTest::keyPress(d, Qt::Key_8, Qt::KeypadModifier);
  EXPECT_TRUE(f.s().keys.Read().up);
  QTest::keyRelease(d, Qt::Key_8, Qt::KeypadModifier);
  QTest::keyPress(d, Qt::Key_Control);  // also Start on the title screen
  EXPECT_TRUE(f.s().keys.Read().ctrl);
  EXPECT_EQ(f.s().game.mode, ShellMode::Playing);
  QTest::keyRelease(d, Qt::Key_Control);
  EXPECT_FALSE(f.s().keys.Read().ctrl);
}

TEST(MainWindowTest, PlayingThroughTheWindowWinsACave) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  f.Key(Qt::Key_Space);
  Game& g = f.s().game;
  ASSERT_EQ(g.mode, ShellMode::Playing);
  ASSERT_TRUE(f.WaitFor([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  QTest::keyPress(f.form->DXDraw, Qt::Key_Right);
  EXPECT_TRUE(f.WaitFor([&] { return g.caveState == StateBonusCount || g.currentCave == 1; }));
  QTest::keyRelease(f.form->DXDraw, Qt::Key_Right);
  EXPECT_GT(g.score, 0);
  EXPECT_EQ(f.form->DXDraw->Frame().size(), QSize(640, 408));
}

TEST(MainWindowTest, OptionsMenuStopsTheClockAndFramesUntilItCloses) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm& w = *f.form;
  EXPECT_TRUE(w.Timer_GameSpeed.isActive());
  EXPECT_TRUE(w.Timer_GameClock.isActive());
  emit w.OptionsMenu->aboutToShow();
  EXPECT_FALSE(w.Timer_GameClock.isActive());
  EXPECT_FALSE(w.Timer_GameSpeed.isActive());
  EXPECT_GE(f.audio->Count("stop 13"), 1);
  emit w.OptionsMenu->aboutToHide();
  EXPECT_TRUE(w.Timer_GameSpeed.isActive());
  EXPECT_TRUE(f.WaitFor([&] { return w.Timer_GameClock.isActive(); }, 1000));  // the next frame restarts it
  // The Game menu holds the frames but not the clock.
  emit w.GameMenu->aboutToShow();
  EXPECT_FALSE(w.Timer_GameSpeed.isActive());
  EXPECT_TRUE(w.Timer_GameClock.isActive());
  emit w.GameMenu->aboutToHide();
  EXPECT_TRUE(w.Timer_GameSpeed.isActive());
}

TEST(MainWindowTest, MuteItemAndTheMKeyShareOneState) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  w.OptionsMenu_Mute->trigger();
  EXPECT_TRUE(w.OptionsMenu_Mute->isChecked());
  EXPECT_TRUE(f.s().muted);
  f.audio->log.clear();
  f.Key(Qt::Key_M);
  EXPECT_FALSE(w.OptionsMenu_Mute->isChecked());
  EXPECT_EQ(f.audio->Count("play 21"), 1);
  f.Key(Qt::Key_M);
  EXPECT_TRUE(w.OptionsMenu_Mute->isChecked());
  EXPECT_EQ(f.audio->Count("play 21"), 2);  // clicks even when switching sound off
}

TEST(MainWindowTest, FullScreenHidesTheMenusAndAltEnterReturns) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm& w = *f.form;
  f.Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_TRUE(f.s().fullScreen);
  EXPECT_TRUE(w.isFullScreen());
  EXPECT_FALSE(w.menuBar()->isVisible());
  f.Key(Qt::Key_E);  // no editor without the Game menu
  f.Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_FALSE(f.s().fullScreen);
  EXPECT_TRUE(w.menuBar()->isVisible());
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
  QTest::mouseDClick(w.DXDraw, Qt::LeftButton);
  EXPECT_TRUE(f.s().fullScreen);
  w.FullScreen->trigger();
  EXPECT_FALSE(f.s().fullScreen);
}

TEST(MainWindowTest, LoadGameDialogIgnoresAWrongSizeAndLoadsAGoodSet) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  CaveSet other = test::PlayableSet();
  const std::string bad = f.dir.WriteCaveSet("Bad.gvc", other, 200);
  const std::string good = f.dir.WriteCaveSet("Good.gvc", other);
  for (const std::string& pick : {bad, good}) {
    WindowFixture::WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->nameFilters().first(), "Gravlin Caves *.gvc (*.gvc)");
      EXPECT_EQ(dialog->directory().absolutePath().toStdString() + "/", f.dir / "Levels/");
      dialog->selectFile(QString::fromStdString(pick));
      static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    f.form->GameMenu_LoadGame->trigger();
    EXPECT_EQ(f.s().game.caveSetPresent, pick == good);
    EXPECT_EQ(f.form->GameMenu_Start->isEnabled(), pick == good);
  }
  EXPECT_EQ(f.s().screen.caveSetTitle, "Good");
  EXPECT_FALSE(f.s().screen.introRunning);
}

TEST(MainWindowTest, ClosingWritesTheSettings) {
  WindowFixture f;
  f.dir.WriteIni("[Config]\nSpeed=150\nZoom=2\n");
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.form->Timer_GameSpeed.interval(), 14);
  f.form->OptionsMenu_Mute->trigger();
  EXPECT_TRUE(f.form->close());
  const ProfileFile ini = ProfileFile::Load(f.dir / "Gravlin.ini");
  EXPECT_EQ(ini.GetInteger("Config", "Speed", -1), 14);
  EXPECT_EQ(ini.GetInteger("Config", "Zoom", -1), 2);
  EXPECT_EQ(ini.GetInteger("Config", "SoundOFF", -1), 1);
}

TEST(MainWindowTest, MissingPacksEndTheStartWithoutAMessage) {
  WindowFixture f;
  std::filesystem::remove(f.dir / "data/Gravlin/Fonts.gvg");
  EXPECT_FALSE(f.Start());
}

TEST(ErrorEventTest, AnUnhandledErrorShowsItsMessageAndEndsTheProgram) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  int ended = 0;
  SetEndProgramHook([&] { ++ended; });
  QString shown;
  WindowFixture::WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->accept();
  });
  // A settings file that cannot be written at close reaches the error event.
  std::filesystem::create_directories(f.dir / "Gravlin.ini/blocked");
  f.form->close();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(shown.contains("Gravlin.ini")) << shown.toStdString();
  // So does an error in any other event handler.
  WindowFixture::WhenModal([&](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  QTimer::singleShot(0, [] { throw std::runtime_error("boom"); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 2; }, 5000));
  SetEndProgramHook([] { std::exit(1); });
}

}  // namespace
}  // namespace gravlin

// The main window: start-up and focus, size and layout by zoom and mode,
// menus in title and playing modes, keys and the mouse through Qt, the
// timers and the Options menu, full screen, closing, the error event, and
// the work that waits for the first frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/ignore_case.h"
#include "engine/engine.h"
#include "settings/config.h"
#include "shell/app/commands.h"
#include "shell/devices/device_entries.h"
#include "shell/ui/error_event.h"
#include "shell/ui/tests/file_dialog_driver.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin {
namespace {

using test::WindowFixture;

// Drives the real main window through Qt events, menu actions and modal dialogs, and checks both
// the widgets and the session behind them. Tests start the window through WindowFixture, except
// two that construct TGravlinForm themselves to see its state before it is shown. Frames and the
// editor layout follow a change only once the event loop has run, so those checks sit in WaitFor.
// A modal dialog holds up the call that opens it, so its answer is handed to WhenModal beforehand.
TEST(MainWindowTest, ClientAreaIsSizedByTheZoomPlusTheMenuBar) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.objectName(), "GravlinForm");
  EXPECT_EQ(w.windowTitle(), "Gravlin");
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
  EXPECT_EQ(w.size(), QSize(640, 408 + w.menuBar()->height()));
  EXPECT_FALSE(w.Action(MenuId::Zoom)->isChecked());
  // trigger() acts like a click on the item. The surface and window sizes are checked straight
  // after it, without a wait, so the handler must resize them before it returns; only the drawn
  // frame may come later.
  w.Action(MenuId::Zoom)->trigger();
  EXPECT_TRUE(w.Action(MenuId::Zoom)->isChecked());
  EXPECT_EQ(w.DXDraw->size(), QSize(800, 504));
  EXPECT_EQ(w.size(), QSize(800, 504 + w.menuBar()->height()));
  EXPECT_EQ(f.s().screen.tileSize, 40);
  // Frames are shown at the surface's size.
  ASSERT_TRUE(f.WaitFor([&] { return w.DXDraw->Frame().size() == QSize(800, 504); }, 3000));
  w.Action(MenuId::Zoom)->trigger();
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
}

TEST(MainWindowTest, MenusInTitleAndPlayingModes) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.Menu(MenuId::GameMenu)->title(), "Game");
  // The key hints of the captions stand in the menu's shortcut column.
  EXPECT_EQ(w.Action(MenuId::Stop)->text(), "Stop");
  EXPECT_EQ(w.Action(MenuId::Stop)->shortcut(), QKeySequence("Q"));
  EXPECT_EQ(w.Action(MenuId::LoadGame)->text(), "Load Game..");
  EXPECT_EQ(w.Action(MenuId::LoadGame)->shortcut(), QKeySequence("L"));
  EXPECT_EQ(w.Action(MenuId::RecordDemo)->text(), "Record demo");
  EXPECT_EQ(w.Action(MenuId::RecordDemo)->shortcut(), QKeySequence("Shift+D"));
  EXPECT_EQ(w.Action(MenuId::FullScreen)->shortcut(), QKeySequence("Alt+Return"));
  EXPECT_EQ(w.Action(MenuId::Info)->text(), "Info");
  EXPECT_EQ(w.Action(MenuId::Exit)->text(), "Exit");
  // Without a cave set these four are disabled, while Load Game stays enabled, as it is the way to
  // get a set.
  for (QAction* a : {w.Action(MenuId::Start), w.Action(MenuId::Stop), w.Action(MenuId::PlayDemo), w.Action(MenuId::RecordDemo)}) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(w.Action(MenuId::LoadGame)->isEnabled());
  // The items for editing caves are hidden here, not just disabled, and so is the Edit menu.
  for (QAction* a : {w.Action(MenuId::New), w.Action(MenuId::LoadCaves), w.Action(MenuId::SaveCaves), w.Action(MenuId::SaveCavesAs)})
    EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(w.Menu(MenuId::EditMenu)->menuAction()->isVisible());
  EXPECT_TRUE(w.Menu(MenuId::OptionsMenu)->menuAction()->isVisible());

  // A second window, this time with a set loaded. The four items are enabled on its title screen
  // already and stay so in play, so it is the set that enables them and not a running game.
  WindowFixture p;
  ASSERT_TRUE(p.StartWithSet());
  TGravlinForm& v = *p.form;
  for (QAction* a : {v.Action(MenuId::Start), v.Action(MenuId::Stop), v.Action(MenuId::PlayDemo), v.Action(MenuId::RecordDemo)}) EXPECT_TRUE(a->isEnabled());
  v.Action(MenuId::Start)->trigger();
  ASSERT_EQ(p.s().mode, ShellMode::Playing);
  for (QAction* a : {v.Action(MenuId::Start), v.Action(MenuId::Stop), v.Action(MenuId::PlayDemo), v.Action(MenuId::RecordDemo)}) EXPECT_TRUE(a->isEnabled());
  EXPECT_FALSE(v.Action(MenuId::New)->isVisible());
  EXPECT_FALSE(v.Menu(MenuId::EditMenu)->menuAction()->isVisible());
  EXPECT_EQ(v.Menu(MenuId::GameMenu)->title(), "Game");
  v.Action(MenuId::Stop)->trigger();
  EXPECT_EQ(p.s().mode, ShellMode::Title);
}

TEST(MainWindowTest, LanguageFileTextsReachTheMenus) {
  WindowFixture f;
  test::WriteText(f.dir / "Languages/Deutsch.ini",
                  "[Menu]\nGame=Spiel\nOptions=Optionen\nMute=Stumm    M\n[Editor]\nCopy=Kopieren\n");
  // The setting spells the path in lower case and with a backslash, while the file was written as
  // Languages/Deutsch.ini. The start must find it all the same, on a file system that minds case
  // too.
  f.dir.WriteIni("[Config]\nLanguage=languages\\deutsch.ini\n");
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  EXPECT_EQ(w.Menu(MenuId::GameMenu)->title(), "Spiel");
  EXPECT_EQ(w.Menu(MenuId::OptionsMenu)->title(), "Optionen");
  // The value "Stumm    M" is split at its run of spaces: the front becomes the caption and the M
  // behind it the shortcut.
  EXPECT_EQ(w.Action(MenuId::Mute)->text(), "Stumm");
  EXPECT_EQ(w.Action(MenuId::Mute)->shortcut(), QKeySequence("M"));
  EXPECT_EQ(w.Action(MenuId::Copy)->text(), "Kopieren");
  EXPECT_EQ(w.Action(MenuId::Zoom)->text(), "Zoom");  // not in the file: the default

  WindowFixture g;  // only section Editor: no menu text changes
  test::WriteText(g.dir / "languages/English.ini", "[Editor]\nRandom=Zufall\n");
  ASSERT_TRUE(g.Start());
  EXPECT_EQ(g.form->Menu(MenuId::GameMenu)->title(), "Game");
  EXPECT_EQ(g.form->Action(MenuId::Stop)->text(), "Stop");
  // Shows that English.ini was really read, although this test writes no Language setting;
  // otherwise the unchanged menu texts above would prove nothing.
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
  // The last constructor argument, true, marks the event as auto-repeat. sendEvent delivers it
  // before it returns, so the state can be read on the next line.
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
  // From 1, the press leads to 2 and its repeat to 3. Dropping auto-repeat for commands as well as
  // for held keys would leave 2.
  EXPECT_EQ(f.s().game.currentCave, 3);
  QTest::keyRelease(d, Qt::Key_Right);
  // The keypad modifier belongs to the key's identity, since Qt::Key_8 without it is the character
  // key. Press and release both carry it, so that they name the same key.
  QTest::keyPress(d, Qt::Key_8, Qt::KeypadModifier);
  EXPECT_TRUE(f.s().keys.Read().up);
  QTest::keyRelease(d, Qt::Key_8, Qt::KeypadModifier);
  QTest::keyPress(d, Qt::Key_Control);  // also Start on the title screen
  EXPECT_TRUE(f.s().keys.Read().ctrl);
  EXPECT_EQ(f.s().mode, ShellMode::Playing);
  QTest::keyRelease(d, Qt::Key_Control);
  EXPECT_FALSE(f.s().keys.Read().ctrl);
}

TEST(MainWindowTest, PlayingThroughTheWindowWinsACave) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  f.Key(Qt::Key_Space);
  Game& g = f.s().game;
  ASSERT_EQ(f.s().mode, ShellMode::Playing);
  // Waits until the cave is in play and Delvin is born, so that the held key finds him there to be
  // moved.
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  QTest::keyPress(f.form->DXDraw, Qt::Key_Right);
  // Either sign of a finished cave will do: the bonus count, or the step from cave 0 to cave 1 in
  // case the count itself is not caught. The key stays held for the whole wait.
  EXPECT_TRUE(f.StepUntil([&] { return g.caveState == StateBonusCount || g.currentCave == 1; }));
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
  // Emitting the signal runs the window's handlers without opening a real popup, which would take
  // the mouse and keyboard.
  emit w.Menu(MenuId::OptionsMenu)->aboutToShow();
  EXPECT_FALSE(w.Timer_GameClock.isActive());
  EXPECT_FALSE(w.Timer_GameSpeed.isActive());
  EXPECT_GE(f.audio->Count("stop 13"), 1);
  emit w.Menu(MenuId::OptionsMenu)->aboutToHide();
  // The two timers come back in order: the frame timer at once, the clock only through a frame. If
  // the frame timer stayed off, the clock would stay off too.
  EXPECT_TRUE(w.Timer_GameSpeed.isActive());
  EXPECT_TRUE(f.WaitFor([&] { return w.Timer_GameClock.isActive(); }, 1000));  // the next frame restarts it
  // The Game menu holds the frames but not the clock.
  emit w.Menu(MenuId::GameMenu)->aboutToShow();
  EXPECT_FALSE(w.Timer_GameSpeed.isActive());
  EXPECT_TRUE(w.Timer_GameClock.isActive());
  emit w.Menu(MenuId::GameMenu)->aboutToHide();
  EXPECT_TRUE(w.Timer_GameSpeed.isActive());
}

TEST(MainWindowTest, MuteItemAndTheMKeyShareOneState) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  TGravlinForm& w = *f.form;
  w.Action(MenuId::Mute)->trigger();
  EXPECT_TRUE(w.Action(MenuId::Mute)->isChecked());
  EXPECT_TRUE(f.s().muted);
  // Drops what start-up and the menu item logged, so that the counts below are those of the M key
  // alone.
  f.audio->log.clear();
  // The menu item has muted the sound, so the first M switches it on again and the second switches
  // it off. An M key with a state of its own would be one step out.
  f.Key(Qt::Key_M);
  EXPECT_FALSE(w.Action(MenuId::Mute)->isChecked());
  EXPECT_EQ(f.audio->Count("play 21"), 1);
  f.Key(Qt::Key_M);
  EXPECT_TRUE(w.Action(MenuId::Mute)->isChecked());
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
  // Nothing is checked right after this key, but an editor opened by it would show in the surface
  // size below, since the editor's surface is 800 wide and not 640.
  f.Key(Qt::Key_E);  // no editor without the Game menu
  f.Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_FALSE(f.s().fullScreen);
  EXPECT_TRUE(w.menuBar()->isVisible());
  EXPECT_EQ(w.DXDraw->size(), QSize(640, 408));
  // A double click is the third way in, beside the key and the menu item; all of them switch the
  // one fullScreen flag, so any of them can undo another.
  QTest::mouseDClick(w.DXDraw, Qt::LeftButton);
  EXPECT_TRUE(f.s().fullScreen);
  w.Action(MenuId::FullScreen)->trigger();
  EXPECT_FALSE(f.s().fullScreen);
}

// Once any window of this process had the focus, the application counts as
// active for good; so the check runs in a fresh copy of the test program.
void StartsInactiveThenActivates() {
  // Supplies only the folder and the waiting. Its Start is not called, because the window must be
  // seen before it is shown and activated.
  WindowFixture f;
  test::WriteBytes(f.dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(20000));
  auto fake = std::make_unique<test::FakeAudio>();
  // The pointer is taken before the unique_ptr is moved into the form, and is used only while the
  // form lives.
  test::FakeAudio* audio = fake.get();
  TGravlinForm form(PortableFolders(f.dir.folder()), {}, std::move(fake));
  ASSERT_TRUE(form.Created());
  // The precondition of the whole check: in an application that is already active, the timers
  // could run for that reason alone.
  ASSERT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive);
  // Whatever the constructor queued has run, and still nothing moves.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.Timer_GameSpeed.isActive());
  EXPECT_FALSE(form.Timer_GameClock.isActive());
  EXPECT_EQ(audio->musicStarts, 0);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Getting the focus is what sets the frames, the clock and the music going. The music must have
  // started exactly once.
  EXPECT_TRUE(f.WaitFor([&] { return form.Timer_GameSpeed.isActive(); }, 2000));
  EXPECT_TRUE(form.Timer_GameClock.isActive());
  EXPECT_EQ(audio->musicStarts, 1);
  form.hide();
}

TEST(MainWindowTest, StaysInactiveUntilItHasTheFocus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, not a fork of this one
  // The statement runs in a child process, whose failed checks the parent cannot see, so they are
  // turned into the exit code: 1 for any failure, a failed ASSERT in the helper included. _Exit
  // runs no destructors or exit handlers and need not flush the streams, hence the fflush before
  // it.
  EXPECT_EXIT(
      {
        StartsInactiveThenActivates();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The game pads, and any other work given to Later, wait until the first
// frame is on screen; a pad plugged in and held before the program started
// is found once the pads are open and steers at once.
TEST(MainWindowTest, PadsAndLaterWorkWaitForTheFirstFrame) {
  // SDL counts the initialisations of a subsystem. This one lets the virtual pad be attached
  // before the form exists, and the SDL_QuitSubSystem at the end gives back just this one.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // A device index can shift when pads come and go, but the instance id stays. The id is kept so
  // that the loop at the end detaches this very pad.
  const SDL_JoystickID padId = SDL_JoystickGetDeviceInstanceID(index);
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  {
    // The inner block destroys the form, which has the pad in use, before the pad is closed and
    // detached below.
    WindowFixture f;
    // The last argument supplies the real SDL entry points, so that the form can find the virtual
    // pad.
    TGravlinForm form(PortableFolders(f.dir.folder()), {}, std::make_unique<test::FakeAudio>(),
                      [](std::string*) { return &SdlDeviceEntries(); });
    ASSERT_TRUE(form.Created());
    int frames = 0, laterRanAfter = 0;
    // Starts as true, so that the check below also fails if onFrame is never called.
    bool openedBeforeFirstFrame = true;
    form.onFrame = [&] {
      if (++frames == 1) openedBeforeFirstFrame = form.Devices().Started();
    };
    // Stores the number of frames drawn so far. Work that ran before any frame would store 0, and
    // the wait for a value above 0 would then time out.
    form.Later([&] { laterRanAfter = frames; });
    EXPECT_FALSE(form.Devices().Started());
    EXPECT_EQ(form.Pads().Count(), 0);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(f.WaitFor([&] { return form.Pads().Available() && form.Pads().Count() == 1; }, 5000));
    EXPECT_FALSE(openedBeforeFirstFrame);
    ASSERT_TRUE(f.WaitFor([&] { return laterRanAfter > 0; }, 2000));
    // At least 2 means that the work did not run on the heels of the first frame, when the count
    // was still 1.
    EXPECT_GE(laterRanAfter, 2);
    // The button went down before the form existed, so the state must be read from the pad when it
    // is opened, not only from later button events.
    EXPECT_TRUE(form.session().keys.Read().right);
    // The callback refers to locals of this block, so it is removed before they go out of scope.
    form.onFrame = nullptr;
    form.hide();
  }
  SDL_JoystickClose(pad);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == padId) SDL_JoystickDetachVirtual(i);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(MainWindowTest, TheEditorLayoutPutsAPanelBelowTheSurface) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm& w = *f.form;
  EXPECT_FALSE(w.Panel().isVisible());
  // Only the session is changed and no window method is called, so the window has to notice the
  // new mode by itself. That is why the layout is waited for.
  f.s().mode = ShellMode::Editor;  // as the editor enters its mode
  f.s().editor.testMode = true;
  ASSERT_TRUE(f.WaitFor([&] { return w.Panel().isVisible(); }, 3000));
  EXPECT_EQ(w.DXDraw->geometry(), QRect(0, 0, 800, 472));
  // The panel starts where the surface ends, at 472, and is 110 high. That makes 472 + 110 = 582
  // for the central widget, and the menu bar comes on top of it.
  EXPECT_EQ(w.Panel().geometry(), QRect(0, 472, 800, 110));
  EXPECT_EQ(w.centralWidget()->size(), QSize(800, 582));
  EXPECT_EQ(w.size(), QSize(800, 582 + w.menuBar()->height()));
  EXPECT_EQ(w.Menu(MenuId::GameMenu)->title(), "Editor");
  EXPECT_EQ(w.Action(MenuId::Exit)->text(), "Exit Editor");
  ASSERT_TRUE(f.WaitFor([&] { return w.DXDraw->Frame().size() == QSize(800, 472); }, 3000));
  f.s().mode = ShellMode::Title;
  f.s().editor.testMode = false;
  ASSERT_TRUE(f.WaitFor([&] { return !w.Panel().isVisible(); }, 3000));
  EXPECT_EQ(w.DXDraw->geometry(), QRect(0, 0, 640, 408));
  EXPECT_EQ(w.size(), QSize(640, 408 + w.menuBar()->height()));
}

TEST(MainWindowTest, MouseReachesTheCoreInSurfacePixelsAtEveryScale) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  TGravlinForm& w = *f.form;
  DrawSurface* d = w.DXDraw;
  struct Event {
    char kind;
    unsigned buttons;
    int x, y;
  };
  std::vector<Event> got;
  // These assignments replace the window's own handlers, so the clicks below are recorded and do
  // not reach the game.
  d->onMouseDown = [&](MouseButton b, int x, int y) { got.push_back({'d', b, x, y}); };
  d->onMouseMove = [&](unsigned held, int x, int y) { got.push_back({'m', held, x, y}); };
  d->onMouseUp = [&](MouseButton b, int x, int y) { got.push_back({'u', b, x, y}); };
  // Waits until a frame of the given size is on the surface, so that the positions sent next are
  // tested at the new scale.
  const auto frameShown = [&](QSize size) {
    return f.WaitFor([&] { return d->Frame().size() == size && d->size().isValid(); }, 3000);
  };

  ASSERT_TRUE(frameShown(QSize(640, 408)));
  QTest::mousePress(d, Qt::RightButton, Qt::NoModifier, QPoint(101, 37));
  // A move event has no button of its own, hence NoButton; the held one is in the buttons
  // argument, and onMouseMove must report that one.
  QMouseEvent drag(QEvent::MouseMove, QPointF(150, 60), d->mapToGlobal(QPointF(150, 60)), Qt::NoButton,
                   Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(d, &drag);
  QTest::mouseRelease(d, Qt::RightButton, Qt::NoModifier, QPoint(639, 407));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ((std::vector<int>{got[0].kind, static_cast<int>(got[0].buttons), got[0].x, got[0].y}),
            (std::vector<int>{'d', RightButton, 101, 37}));
  EXPECT_EQ((std::vector<int>{got[1].kind, static_cast<int>(got[1].buttons), got[1].x, got[1].y}),
            (std::vector<int>{'m', RightButton, 150, 60}));
  EXPECT_EQ((std::vector<int>{got[2].kind, static_cast<int>(got[2].buttons), got[2].x, got[2].y}),
            (std::vector<int>{'u', RightButton, 639, 407}));

  w.Action(MenuId::Zoom)->trigger();
  ASSERT_TRUE(frameShown(QSize(800, 504)));
  got.clear();
  // A click is a press and a release, hence two events. 799 is the last column of a surface 800
  // wide.
  QTest::mouseClick(d, Qt::MiddleButton, Qt::NoModifier, QPoint(799, 3));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].buttons, MiddleButton);
  EXPECT_EQ(got[0].x, 799);
  EXPECT_EQ(got[0].y, 3);

  // Full screen stretches the surface with its aspect kept: the middle of
  // the screen is the middle of the surface, the frame's corner its corner.
  f.Key(Qt::Key_Return, Qt::AltModifier);
  ASSERT_TRUE(f.WaitFor([&] { return d->size() != QSize(800, 504); }, 3000));
  // On a surface of 1920 by 1080 the scale is min(2.4, 2.14) = 2.14, so the picture is 1714 wide
  // and starts at left = (1920 - 1714) / 2 = 103, with top = 0.
  const double scale = std::min(d->width() / 800.0, d->height() / 504.0);
  const int left = (d->width() - static_cast<int>(800 * scale)) / 2;
  const int top = (d->height() - static_cast<int>(504 * scale)) / 2;
  got.clear();
  QTest::mousePress(d, Qt::LeftButton, Qt::NoModifier, QPoint(d->width() / 2, d->height() / 2));
  QTest::mouseRelease(d, Qt::LeftButton, Qt::NoModifier, QPoint(left, top));
  ASSERT_EQ(got.size(), 2u);
  // Whole pixels are cut off on the way, so the middle may be one off. In the example above, (960
  // - 103) / 2.14 gives just under 400.
  EXPECT_NEAR(got[0].x, 400, 1);
  EXPECT_NEAR(got[0].y, 252, 1);
  EXPECT_EQ(got[1].x, 0);
  EXPECT_EQ(got[1].y, 0);
  f.Key(Qt::Key_Return, Qt::AltModifier);
}

TEST(MainWindowTest, LoadGameDialogIgnoresAWrongSizeAndLoadsAGoodSet) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  CaveSet other = test::PlayableSet();
  const std::string bad = f.dir.WriteCaveSet("Bad.gvc", other, 200);
  const std::string good = f.dir.WriteCaveSet("Good.gvc", other);
  // The bad file has to come first: after the good one a set would be present, and Present() could
  // no longer show that the bad one was ignored.
  for (const std::string& pick : {bad, good}) {
    SCOPED_TRACE(pick);
    bool picked = false;
    WindowFixture::WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      // A failed ASSERT leaves only this lambda, not the test. picked then stays false, and the
      // ASSERT_TRUE after the trigger ends the test.
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->nameFilters().first(), "Gravlin Caves *.gvc (*.gvc)");
      EXPECT_EQ(dialog->directory().absolutePath().toStdString() + "/", f.dir / "Levels/");
      // Kept as an AssertionResult and not a bool, so that a failure prints the reason given by
      // the driver.
      const ::testing::AssertionResult chosen = test::ChooseInFileDialog(dialog, pick);
      EXPECT_TRUE(chosen);
      picked = chosen;
      // A wrong size says so in a message, which Return closes.
      if (chosen && pick == bad)
        WindowFixture::WhenModal([](QWidget* box) {
          EXPECT_EQ(box->objectName(), "ProblemMessage");
          QTest::keyClick(box, Qt::Key_Return);
        });
    });
    f.form->Action(MenuId::LoadGame)->trigger();
    // The wrong size is ignored only if it was chosen at all.
    ASSERT_TRUE(picked);
    EXPECT_EQ(f.s().document.Present(), pick == good);
    EXPECT_EQ(f.form->Action(MenuId::Start)->isEnabled(), pick == good);
  }
  EXPECT_EQ(f.s().document.Title(), "Good");
  // Loading a set also ends the title's intro.
  EXPECT_FALSE(f.s().screen.introRunning);
}

// A file that is not a cave set says why, and the set already loaded stays.
TEST(MainWindowTest, LoadGameOfAFileThatIsNoCaveSetSaysWhyAndKeepsTheSet) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  const std::string odd = f.dir / "Levels/Odd.gvc";
  // The temporary stream is closed at the end of the statement, so all 50000 bytes are on disk
  // before the dialog looks for the file.
  std::ofstream(odd, std::ios::binary) << std::string(50000, 'x');
  std::string shown;
  bool picked = false;
  WindowFixture::WhenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    picked = test::ChooseInFileDialog(dialog, odd);
    // After a failed choice the dialog was rejected and no message will follow, so no answer to
    // one is prepared.
    if (!picked) return;
    // Registered only now, from inside the first handler, so that it meets the message box and not
    // the file dialog that is still open.
    WindowFixture::WhenModal([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      // With any other kind of window shown stays empty and the checks below fail, but Return is
      // sent all the same so that the test does not hang.
      if (message) shown = message->text().toStdString();
      QTest::keyClick(box, Qt::Key_Return);
    });
  });
  f.form->Action(MenuId::LoadGame)->trigger();
  ASSERT_TRUE(picked);
  EXPECT_NE(shown.find("not a cave set"), std::string::npos) << shown;
  EXPECT_NE(shown.find("50000 bytes"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Odd.gvc"), std::string::npos) << shown;
  // The title is that of the set StartWithSet loaded, so the refused file has not replaced it.
  EXPECT_EQ(f.s().document.Title(), "Test");
  EXPECT_TRUE(f.s().document.Present());
  EXPECT_TRUE(f.form->Action(MenuId::Start)->isEnabled());
}

TEST(MainWindowTest, ClosingWritesTheSettings) {
  WindowFixture f;
  f.dir.WriteIni("[Config]\nSpeed=150\nZoom=2\n");
  ASSERT_TRUE(f.Start());
  // The Speed of 150 is not taken over: the timer runs at 14 ms, and 14 is also what closing
  // writes back.
  EXPECT_EQ(f.form->Timer_GameSpeed.interval(), 14);
  f.form->Action(MenuId::Mute)->trigger();
  EXPECT_TRUE(f.form->close());
  // The file is read afresh from disk. The default of -1 tells an entry that was not written from
  // the values expected here.
  const ProfileFile ini = ProfileFile::Load(f.dir / "Gravlin.ini");
  EXPECT_EQ(ini.GetInteger("Config", "Speed", -1), 14);
  EXPECT_EQ(ini.GetInteger("Config", "Zoom", -1), 2);
  EXPECT_EQ(ini.GetInteger("Config", "SoundOFF", -1), 1);
}

TEST(MainWindowTest, MissingPacksEndTheStartWithoutAMessage) {
  WindowFixture f;
  // Removed before Start, as the packs are read there. Start has to report the failure by its
  // result, and no answer to a message box is prepared.
  std::filesystem::remove(f.dir / "data/Gravlin/Fonts.gvg");
  EXPECT_FALSE(f.Start());
}

// The program's end is counted instead of ending the tests, and ends them
// again once the test is over, whichever way it leaves.
class ErrorEventTest : public ::testing::Test {
 protected:
  // The hook refers to this test object, so TearDown has to replace it before the object is
  // destroyed.
  void SetUp() override { SetEndProgramHook([this] { ++ended; }); }
  void TearDown() override { SetEndProgramHook([] { std::exit(1); }); }

  WindowFixture f;
  int ended = 0;
};

// A pack that fails while the program runs: the packs in use stay, the
// player learns which file failed, and the program goes on.
TEST_F(ErrorEventTest, APackThatFailsAtRunTimeIsShownAndTheProgramGoesOn) {
  ASSERT_TRUE(f.Start());
  QString shown;
  WindowFixture::WhenModal([&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      shown = box->text();
      box->accept();
    }
  });
  f.s().config.graph40 = "Broken40.gvp";
  // The configured pack does not exist, and with the default pack gone as well there is nothing to
  // fall back on.
  std::filesystem::remove(LocateFile(DefaultGraph40Path(f.s().folders.data)));
  // The number of images is noted to show afterwards that the failed load left the packs in use as
  // they were.
  const auto tiles = f.s().graphics.images.size();
  // E asks for the editor. The load fails on the way there, so the mode must still be Title
  // afterwards.
  f.Key(Qt::Key_E);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
  EXPECT_TRUE(shown.contains("Broken40.gvp")) << shown.toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(f.s().mode, ShellMode::Title);
  EXPECT_EQ(f.s().graphics.images.size(), tiles);
}

TEST_F(ErrorEventTest, AnUnhandledErrorShowsItsMessageAndEndsTheProgram) {
  ASSERT_TRUE(f.Start());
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
  // The directories just created make Gravlin.ini a folder with something in it, so no settings
  // file can be written under that name.
  f.form->close();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(shown.contains("Gravlin.ini")) << shown.toStdString();
  // So does an error in any other event handler.
  WindowFixture::WhenModal([&](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  // The error is thrown from a timer's slot inside the event loop, not from a call of this test,
  // so only the application's own handling can catch it. It raises ended from 1 to 2.
  QTimer::singleShot(0, [] { throw std::runtime_error("boom"); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 2; }, 5000));
}

}  // namespace
}  // namespace gravlin

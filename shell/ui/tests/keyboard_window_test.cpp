// The keyboard in the real main window (offscreen): shortcuts after a test
// play was refused, a field's text replaced by typing, and no key left held
// when a dialog takes the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/app/virtual_keys.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

// Every modal window that comes up while it lives is noted and closed, so
// that a key that wrongly opens one fails the test instead of hanging it.
struct ModalWatch {
  QTimer poll;
  std::vector<std::string> seen;
  ModalWatch() {
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen.push_back(d->objectName().toStdString());
        d->done(0);
      }
    });
    poll.start();
  }
};

// The key goes where the keyboard is: the window's focused control.
void Press(TGravlinForm* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = w->focusWidget() ? w->focusWidget() : w;
  QTest::keyClick(target, key, mods);
}

struct KeyboardWindow : ::testing::Test {
  WindowFixture f;
  TGravlinForm* w = nullptr;
  std::string path;
  void Open(const CaveSet& set) {
    path = f.dir.WriteCaveSet("Keys.gvc", set);
    ASSERT_TRUE(f.Start({path}));
    w = f.form.get();
    OpenEditor(f.s());
    ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  }
  uint8_t Cell(int x, int y) { return f.s().document.Set()[CellIndex(x, 0, 0, y)]; }
  void Paint(int x, int y) {
    const auto px = [](int cell) { return 20 * cell + 10; };
    w->DXDraw->onMouseDown(LeftButton, 26 * 9 + 10, 450);  // the wall of the palette
    w->DXDraw->onMouseDown(LeftButton, px(x), px(y));
    w->DXDraw->onMouseUp(LeftButton, px(x), px(y));
  }
};

TEST_F(KeyboardWindow, AfterTestAndCancelCtrlZUndoesAndCtrlSSaves) {
  CaveSet set = PlayableSet();
  set[CellIndex(2, 0, 0, 2)] = Dirt;  // cave 0 level 0: no InBox, so Test asks first
  Open(set);
  Paint(10, 10);
  Paint(12, 12);
  ASSERT_EQ(Cell(12, 12), Wall);
  // Test, and Cancel in the note, as a user answers it.
  bool cancelled = false;
  WindowFixture::WhenModal([&](QWidget* box) {
    if (!QTest::qWaitForWindowActive(box, 10000)) return;
    if (auto* cancel = box->findChild<QPushButton*>("Cancel")) {
      QTest::mouseClick(cancel, Qt::LeftButton);
      cancelled = true;
    }
  });
  QTest::mouseClick(w->Panel().Editor_Button_TestCave, Qt::LeftButton);
  ASSERT_TRUE(f.WaitFor([&] { return cancelled && !QApplication::activeModalWidget(); }, 10000));
  ASSERT_EQ(f.s().mode, ShellMode::Editor);

  ModalWatch modals;
  Press(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(12, 12), Dirt) << "Ctrl+Z undoes the last paint";
  EXPECT_EQ(Cell(10, 10), Wall);
  Press(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(f.s().document.Modified()) << "Ctrl+S saves";
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(path, onDisk), LoadResult::Loaded);
  EXPECT_EQ(onDisk[CellIndex(10, 0, 0, 10)], Wall);
  EXPECT_EQ(onDisk[CellIndex(12, 0, 0, 12)], Dirt);
  EXPECT_TRUE(modals.seen.empty()) << "no dialog opened, first: " << (modals.seen.empty() ? "" : modals.seen[0]);
}

TEST_F(KeyboardWindow, EnteringAFieldSelectsItsTextSoTypingReplacesIt) {
  Open(PlayableSet());
  QLineEdit* edit = w->Panel().Edit[FieldCaveTime];
  const auto stored = [&] { return std::stoi(f.s().editor.fields[FieldCaveTime]); };
  struct Case {
    bool ctrlA;  // Ctrl+A after the click, as many users do
    const char* typed;
    int value;
  } const cases[] = {{false, "10", 10}, {false, "15", 15}, {true, "77", 77}, {true, "150", 150}};
  for (const Case& c : cases) {
    Press(w, Qt::Key_Tab);  // away from the field, so that the click enters it
    if (edit->hasFocus()) Press(w, Qt::Key_Tab);
    ASSERT_FALSE(edit->hasFocus());
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(f.WaitFor([&] { return edit->hasFocus() && edit->selectedText() == edit->text(); }, 5000)) << c.typed;
    if (c.ctrlA) Press(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), edit->text()) << c.typed;
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(edit->text().toStdString(), c.typed);
    EXPECT_EQ(stored(), c.value) << c.typed;
  }
}

TEST_F(KeyboardWindow, NoKeyStaysHeldWhenADialogTakesTheKeyboard) {
  ASSERT_TRUE(f.StartWithSet());
  w = f.form.get();
  Session& s = f.s();
  // Each kind of window that takes the keyboard from the main window.
  struct Case {
    const char* name;
    bool modal;
    Qt::Key close;  // the key that closes it
    std::function<void()> open;
  } const cases[] = {
      {"full screen", false, Qt::Key_Escape, [&] { w->ToggleFullScreen(); }},
      {"window again", false, Qt::Key_Escape, [&] { w->ToggleFullScreen(); }},
      // From here on in the editor, the keys pressed on its Test Cave button.
      {"speed dialog", true, Qt::Key_Escape, [&] { SpeedCommand(s); }},
      {"About box", true, Qt::Key_Escape, [&] { AboutCommand(s); }},
      {"name entry", true, Qt::Key_Return, [&] { w->AskHighScoreName(); }},
      {"file dialog", true, Qt::Key_Escape, [&] { w->ChooseCaveSetFile(f.dir.folder()); }},
      {"message box", true, Qt::Key_Escape, [&] { w->ShowMessage("Modified", FileProblem()); }},
      {"question", true, Qt::Key_Escape, [&] { w->AskSaveChanges(); }},
  };
  for (const Case& c : cases) {
    if (c.modal && !InEditor(s)) {
      OpenEditor(s);
      ASSERT_TRUE(f.StepUntil([&] { return w->Panel().isVisible(); }, 100));
    }
    w->activateWindow();
    QWidget* at = InEditor(s) ? static_cast<QWidget*>(w->Panel().Editor_Button_TestCave) : w->DXDraw;
    at->setFocus();
    // On the title screen cursor keys and Ctrl act; K and Z only steer.
    const std::vector<Qt::Key> keys =
        InEditor(s) ? std::vector{Qt::Key_Right, Qt::Key_Control} : std::vector{Qt::Key_K, Qt::Key_Z};
    for (Qt::Key k : keys) QTest::keyPress(at, k);
    const KeyState before = s.keys.Read();
    ASSERT_TRUE(before.right || before.up) << c.name;
    ASSERT_TRUE(before.ctrl || before.button1) << c.name;
    // Closed by its key once it has the keyboard, as a user would.
    bool closed = false;
    if (c.modal)
      WindowFixture::WhenModal([&](QWidget* d) {
        (void)QTest::qWaitForWindowActive(d, 10000);
        // The key goes where the keyboard is once a control of the dialog
        // has it; a dialog still busy giving its field the focus may miss
        // the first key, so it is pressed again until the dialog is gone.
        const QPointer<QWidget> dialog(d);
        const auto inside = [&] {
          QWidget* fw = QApplication::focusWidget();
          return dialog && fw && (fw == dialog || dialog->isAncestorOf(fw));
        };
        for (int tries = 0; dialog && dialog->isVisible() && tries < 50; ++tries) {
          (void)QTest::qWaitFor(inside, 2000);
          QTest::keyClick(inside() ? QApplication::focusWidget() : d, c.close);
          (void)QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 200);
        }
        closed = !dialog || !dialog->isVisible();
      });
    c.open();
    EXPECT_EQ(closed, c.modal) << c.name;
    const KeyState k = s.keys.Read();
    EXPECT_FALSE(k.right || k.left || k.up || k.down || k.button1 || k.ctrl) << c.name;
    for (Qt::Key key : keys) QTest::keyRelease(at, key);
  }
}

}  // namespace
}  // namespace gravlin::test

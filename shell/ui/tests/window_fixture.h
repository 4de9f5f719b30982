// The real main window and its dialogs over a program folder made by the
// test, with a recording sound device.
#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/app/tests/app_fixture.h"
#include "shell/ui/draw_surface.h"
#include "shell/ui/editor_panel.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/help_form.h"
#include "shell/ui/input_form.h"

namespace gravlin::test {

struct WindowFixture {
  ProgramFolder dir;
  FakeAudio* audio = nullptr;
  std::unique_ptr<TGravlinForm> form;
  THelpForm* help = nullptr;
  TGameSpeedForm* speed = nullptr;
  TInputForm* input = nullptr;

  WindowFixture() { dir.WriteDefaultPacks(); }
  ~WindowFixture() {
    if (form) form->hide();
  }

  bool Start(const std::vector<std::string>& args = {}) {
    auto fake = std::make_unique<FakeAudio>();
    audio = fake.get();
    form = std::make_unique<TGravlinForm>(PortableFolders(dir.folder()), args, std::move(fake));
    if (!form->Created()) return false;
    help = new THelpForm(form->session(), form.get());
    speed = new TGameSpeedForm(form->session(), form.get());
    input = new TInputForm(form->session(), form.get());
    form->SetDialogs({help, speed, input});
    form->show();
    return QTest::qWaitForWindowExposed(form.get());
  }
  bool StartWithSet() { return Start({dir.WriteCaveSet("Test.gvc", PlayableSet())}); }
  Session& s() { return form->session(); }

  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(form->DXDraw, static_cast<Qt::Key>(qtKey), mods); }

  // Lets the window's own timers run until the condition holds.
  bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
    return QTest::qWaitFor(done, ms);
  }

  // Runs the game's two timers by hand, frame after frame, until the
  // condition holds: the cave clock ticks once per its interval's worth of
  // frames, as it would at the game speed, but no real time has to pass.
  // While the window holds its game timer (a menu or dialog), its events
  // run until the timer is back. False when done still fails after the
  // given number of frames, or the timer stays held.
  bool StepUntil(const std::function<bool()>& done, int frames = 20000) {
    int sinceTick = 0;
    for (int f = 0; f < frames && !done(); ++f) {
      if (!form->Timer_GameSpeed.isActive() &&
          !QTest::qWaitFor([&] { return form->Timer_GameSpeed.isActive() || done(); }, 10000))
        return false;
      if (done()) break;
      if (!QMetaObject::invokeMethod(&form->Timer_GameSpeed, "timeout", Qt::DirectConnection)) return false;
      sinceTick += form->Timer_GameSpeed.interval();
      if (sinceTick >= form->Timer_GameClock.interval()) {
        sinceTick -= form->Timer_GameClock.interval();
        if (form->Timer_GameClock.isActive() &&
            !QMetaObject::invokeMethod(&form->Timer_GameClock, "timeout", Qt::DirectConnection))
          return false;
      }
    }
    return done();
  }

  // Runs f once the next modal dialog is up. Polls from a timer rather
  // than a nested wait, so that it also finds a dialog opened inside
  // another event handler.
  static void WhenModal(std::function<void(QWidget*)> f) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, f] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      poll->stop();
      poll->deleteLater();
      f(w);
    });
    poll->start();
  }
};

// Runs f once a visible modal dialog of type T is up (dialogs open one
// inside the other here, so the type tells them apart).
template <typename T>
void WhenUp(std::function<void(T*)> f) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, f] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    f(w);
  });
  poll->start();
}

}  // namespace gravlin::test

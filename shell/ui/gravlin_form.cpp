#include "shell/ui/gravlin_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "shell/app/commands.h"
#include "shell/app/key_router.h"
#include "shell/app/menu_table.h"
#include "shell/app/mouse.h"
#include "shell/audio/sound_font.h"
#include "shell/input/controller_db.h"
#include "shell/screen_state.h"
#include "shell/ui/check_set_window.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/draw_surface.h"
#include "shell/ui/editor_panel.h"
#include "shell/ui/error_event.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/help_form.h"
#include "shell/ui/input_form.h"
#include "shell/ui/focus_kind.h"
#include "shell/ui/key_translation.h"
#include "shell/ui/keys_form.h"
#include "shell/ui/qt_helpers.h"
#include "tools/window/window_start.h"

namespace gravlin {

TGravlinForm::TGravlinForm(const Folders& folders, const std::vector<std::string>& args,
                           std::unique_ptr<AudioPort> audio, DeviceSource devices)
    : audio_(std::move(audio)), devices_(std::move(devices)) {
  setObjectName("GravlinForm");
  setWindowTitle("Gravlin");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  s_.folders = folders;
  s_.window = this;
  // The sound player and the game pads come with the devices, loaded on a
  // thread of their own once the first frame is on screen: they only slow
  // the start. Until then the game is silent (the title music joins a
  // moment later) and the pads' polls find none.
  if (!audio_) {
    s_.soundFont = RunningSoundFont();
    auto deferred = std::make_unique<DeferredAudio>();
    deferredAudio_ = deferred.get();
    audio_ = std::move(deferred);
  }
  s_.audio = audio_.get();
  // Game pads hold keys beside the keyboard, read at every poll.
  s_.keys.SetPads(&pads_);
  Later([this] { devices_.Start(); });
  Later([this] { Panel(); });

  client_ = new QWidget(this);
  client_->setObjectName("ClientArea");
  client_->installEventFilter(this);
  setCentralWidget(client_);
  DXDraw = new DrawSurface(client_);
  s_.editorPort = this;
  // In the editor a double click is two clicks of a tool, never full screen.
  DXDraw->onDoubleClick = [this] {
    if (!InEditor(s_)) Guarded([this] { FullScreenCommand(s_); });
  };
  // Every key of the window goes through the key router, whatever has the
  // focus; the keyboard moving anywhere else releases every held key.
  qApp->installEventFilter(this);
  DXDraw->onFocusOut = [this] { s_.keys.Clear(); };
  DXDraw->onMouseDown = [this](MouseButton b, int x, int y) { Guarded([&] { MouseDown(s_, b, x, y); }); };
  DXDraw->onMouseMove = [this](unsigned held, int x, int y) { Guarded([&] { MouseMove(s_, held, x, y); }); };
  DXDraw->onMouseUp = [this](MouseButton b, int x, int y) { Guarded([&] { MouseUp(s_, b, x, y); }); };
  DXDraw->onMouseLeave = [this] { Guarded([this] { MouseLeft(s_); }); };

  Timer_GameSpeed.setObjectName("Timer_GameSpeed");
  Timer_GameSpeed.setTimerType(Qt::PreciseTimer);
  Timer_GameSpeed.setInterval(DefaultFrameMs);
  connect(&Timer_GameSpeed, &QTimer::timeout, this, [this] { Guarded([this] { GameTimer(); }); });
  Timer_GameClock.setObjectName("Timer_GameClock");
  Timer_GameClock.setTimerType(Qt::PreciseTimer);
  Timer_GameClock.setInterval(ClockStepMs);
  connect(&Timer_GameClock, &QTimer::timeout, this, [this] { Guarded([this] { GameClock(); }); });

  BuildMenus();
  created_ = Creation(s_, args);
  if (!created_) return;
  ApplyLanguage();
  ApplyLayout();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.left() + (r.width() - frameGeometry().width()) / 2, r.top() + (r.height() - frameGeometry().height()) / 2);
  }
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState st) { Guarded([&] { ApplicationStateChanged(st); }); });
  // The window stays inactive (no frames, no clock, no title music) until
  // the program really has the focus.
  ApplicationStateChanged(QGuiApplication::applicationState());
  DXDraw->setFocus();
}

TGravlinForm::~TGravlinForm() {
  delete checkSet_;  // stops its check before the session goes
  qApp->removeEventFilter(this);
  Timer_GameSpeed.stop();
  Timer_GameClock.stop();
  s_.window = &NoWindow();
  s_.editorPort = nullptr;
  s_.keys.SetPads(nullptr);
}

void TGravlinForm::SetDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }

void TGravlinForm::Later(std::function<void()> job) { afterFirstFrame_.Add(std::move(job)); }

void TGravlinForm::MakeDialogsNow() { afterFirstFrame_.RunAll(); }

QAction* TGravlinForm::Action(MenuId id) const { return actions_.at(static_cast<size_t>(id)); }

QMenu* TGravlinForm::Menu(MenuId id) const { return menus_.at(static_cast<size_t>(id)); }

void TGravlinForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("GravlinMenu");
  bar->setNativeMenuBar(false);
  const auto rows = MenuTable();
  actions_.assign(rows.size(), nullptr);
  menus_.assign(rows.size(), nullptr);
  QMenu* current = nullptr;
  QActionGroup* radios = nullptr;  // the exclusive choices of the current menu
  for (const MenuRow& row : rows) {
    const auto i = static_cast<size_t>(row.id);
    if (row.kind == MenuKind::Menu) {
      current = bar->addMenu(QString());
      current->setObjectName(row.name);
      radios = nullptr;
      menus_[i] = current;
      actions_[i] = current->menuAction();
      // An open menu runs its own loop: no frames meanwhile. Its command
      // runs as it opens.
      connect(current, &QMenu::aboutToShow, this, [this, &row] {
        Guarded([&] {
          s_.keys.Clear();  // the menu has the keyboard now
          ++menusOpen_;
          if (row.command) row.command(s_);
          UpdateGameTimer();
        });
      });
      connect(current, &QMenu::aboutToHide, this, [this] {
        menusOpen_ = std::max(0, menusOpen_ - 1);
        UpdateGameTimer();
      });
      continue;
    }
    QAction* a = row.kind == MenuKind::BarItem || !current ? bar->addAction(QString()) : current->addAction(QString());
    a->setObjectName(row.name);
    a->setCheckable(row.checked != nullptr);
    if (row.kind == MenuKind::Radio) {
      if (!radios) radios = new QActionGroup(current);
      a->setActionGroup(radios);
    }
    if (row.command) connect(a, &QAction::triggered, this, [this, &row] { Guarded([&] { row.command(s_); }); });
    actions_[i] = a;
  }
}

TEditorPanel& TGravlinForm::Panel() {
  if (!editorPanel_) {
    editorPanel_ = new TEditorPanel(s_, client_, client_);
    editorPanel_->hide();
    editorPanel_->onAdvanced = [this] { EditorDialog(false); };
    editorPanel_->onGenerator = [this] { EditorDialog(true); };
    editorPanel_->holdTimers = [this](bool hold) { HoldTimers(hold); };
    editorPanel_->ApplyLanguage();
    PlacePanel(CurrentLayout(s_));
  }
  return *editorPanel_;
}

void TGravlinForm::PlacePanel(const WindowLayout& l) {
  if (!editorPanel_) return;
  const ClientPlaces p = PlaceInClient(l, {client_->width(), client_->height()});
  editorPanel_->setGeometry(p.panelX, p.panelY, l.panelWidth, l.panelHeight);
}

void TGravlinForm::ApplyLanguage() {
  UseQtTranslation(qtWords_, s_.language.Text("Language", "Code"));
  MenusChanged();
  if (editorPanel_) editorPanel_->ApplyLanguage();
  if (checkSet_) checkSet_->ApplyLanguage();
}

void TGravlinForm::MenusChanged() {
  if (actions_.empty()) return;
  menuBar()->setVisible(MenuBarVisible(s_));
  for (const MenuRow& row : MenuTable()) {
    const MenuItemState m = ItemState(s_, row.id);
    QAction* a = Action(row.id);
    if (QMenu* menu = Menu(row.id)) menu->setTitle(Qs(m.caption));
    else a->setText(Qs(m.caption));
    // A hidden item's shortcut does not act.
    // A key the player cleared leaves the item without one.
    if (row.kind != MenuKind::Menu)
      a->setShortcuts(m.shortcut.empty() ? QList<QKeySequence>{} : QKeySequence::listFromString(Qs(m.shortcut)));
    a->setVisible(m.visible);
    a->setEnabled(m.enabled);
    if (row.checked) a->setChecked(m.checked);
  }
  if (editorPanel_) editorPanel_->ShowAllLevels();
}

void TGravlinForm::ApplyLayout() {
  const WindowLayout l = CurrentLayout(s_);
  const WindowLayout before = applied_;
  const bool first = !layoutApplied_;
  applied_ = l;
  layoutApplied_ = true;
  const bool panel = l.editorPanel;
  const bool panelChanged = panel != (editorPanel_ && editorPanel_->isVisibleTo(client_));
  if (panel || editorPanel_) Panel().setVisible(panel);
  // The editor keeps the focus on Test Cave; the game on the surface.
  if (panelChanged) {
    if (panel) Panel().FocusTestCave();
    else DXDraw->setFocus();
  }
  DXDraw->SetScaling(s_.config.window.smooth ? FrameScaling::Smooth : FrameScaling::Sharp);
  // Full screen hides the mouse, but the editor works with it.
  if (s_.fullScreen && !l.editorPanel) DXDraw->setCursor(Qt::BlankCursor);
  else DXDraw->unsetCursor();
  // The size before the new least size can push it.
  const ClientSize now{client_->width(), client_->height()};
  const ClientSize least = s_.fullScreen ? ClientSize{0, 0} : MinimumClient(l);
  client_->setMinimumSize(least.width, least.height);
  if (!s_.fullScreen && !isMaximized() && !isFullScreen()) {
    ClientSize next = NextClient(before, l, now);
    if (first) {
      // The size the player left the window at, or the layout's own.
      const WindowSettings& ws = s_.config.window;
      next = ws.width > 0 && !l.editorPanel ? ClientSize{std::max(ws.width, least.width), std::max(ws.height, least.height)}
                                            : NaturalClient(l);
    }
    if (first || !(next == now)) SizeClient(next);
  }
  PlaceClient();
}

void TGravlinForm::SizeClient(ClientSize size) {
  // A hidden menu bar cannot measure itself: the first show sizes the window.
  if (!isVisible()) {
    pendingClient_ = size;
    return;
  }
  pendingClient_.reset();
  const int menuHeight = menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0;
  // The window's least size follows the client's only once its layout has run.
  if (layout()) layout()->activate();
  resize(size.width, size.height + menuHeight);
  // A window grown past the screen's edge (the editor's zoom) moves back
  // onto it, as far as it fits.
  if (const QScreen* sc = screen()) {
    const QRect room = sc->availableGeometry(), at = frameGeometry();
    const int x = std::max(room.left(), std::min(at.left(), room.right() + 1 - at.width()));
    const int y = std::max(room.top(), std::min(at.top(), room.bottom() + 1 - at.height()));
    if (x != at.left() || y != at.top()) move(x, y);
  }
}

void TGravlinForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (pendingClient_ && !isMaximized() && !isFullScreen()) SizeClient(*pendingClient_);
  pendingClient_.reset();
}

void TGravlinForm::PlaceClient() {
  const ClientPlaces p = PlaceInClient(applied_, {client_->width(), client_->height()});
  const bool panel = applied_.editorPanel;
  if (panel) {
    DXDraw->setGeometry(0, 0, p.surfaceWidth, p.surfaceHeight);
    PlacePanel(applied_);
    // The surface lies at the client's corner: its pixels are the client's.
    const double dpr = DXDraw->devicePixelRatioF();
    const FramePlacement at =
        PlaceFrame(applied_.surfaceWidth, applied_.surfaceHeight, DevicePixels(p.surfaceWidth, dpr),
                   DevicePixels(p.surfaceHeight, dpr), s_.config.window.smooth ? FrameScaling::Smooth : FrameScaling::Sharp);
    // The panel names places in the editor's 800 x 472 units.
    const int zoom = applied_.surfaceWidth / EditorWidth;
    Panel().PlaceOnSurface([&](const QRect& r) {
      const TargetRect t = FrameRectInTarget(at, applied_.surfaceWidth, applied_.surfaceHeight, zoom * r.x(), zoom * r.y(),
                                             zoom * r.width(), zoom * r.height());
      return QRect(static_cast<int>(std::lround(t.x / dpr)), static_cast<int>(std::lround(t.y / dpr)),
                   static_cast<int>(std::lround(t.width / dpr)), static_cast<int>(std::lround(t.height / dpr)));
    });
  } else {
    DXDraw->setGeometry(client_->rect());
  }
  // The size to come back to: the play screens' size outside maximised and
  // full screen.
  if (!applied_.editorPanel && !s_.fullScreen && !isMaximized() && !isFullScreen() && isVisible()) {
    s_.config.window.width = client_->width();
    s_.config.window.height = client_->height();
  }
}

bool TGravlinForm::eventFilter(QObject* watched, QEvent* e) {
  // The surface and the panel follow the client area at every size.
  if (watched == client_ && e->type() == QEvent::Resize && layoutApplied_) PlaceClient();
  if (created_ && watched->isWidgetType() && KeyboardEvent(static_cast<QWidget*>(watched), e)) return true;
  return QMainWindow::eventFilter(watched, e);
}

void TGravlinForm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && !s_.fullScreen && !isFullScreen())
    s_.config.window.maximised = isMaximized();
  QMainWindow::changeEvent(e);
}

void TGravlinForm::ShowAsLeft() {
  // Shown at its own size first, which stays its size to come back to
  // (and its size where nothing maximises windows).
  const bool maximised = s_.config.window.maximised;
  show();
  if (maximised) showMaximized();
}

void TGravlinForm::LayoutChanged() {
  if (!DXDraw) return;
  ApplyLayout();
  DXDraw->ShowFrame(s_.surface);
}

void TGravlinForm::SetGameTimerInterval(int ms) {
  int interval = ms;
  if (ms == 0) {
    // As fast as the display shows frames.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    interval = std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
  }
  Timer_GameSpeed.setInterval(interval);
}

void TGravlinForm::StopClock() { Timer_GameClock.stop(); }
void TGravlinForm::StartClock() {
  if (!timersHeld_) Timer_GameClock.start();
}

void TGravlinForm::HoldTimers(bool hold) {
  timersHeld_ = hold;
  UpdateGameTimer();
  if (hold) {
    StopClock();
  } else if (active_) {
    StartClock();
  }
}

void TGravlinForm::UpdateGameTimer() {
  const bool run = created_ && active_ && menusOpen_ == 0 && systemDialogs_ == 0 && !timersHeld_;
  if (run && !Timer_GameSpeed.isActive()) Timer_GameSpeed.start();
  if (!run && Timer_GameSpeed.isActive()) Timer_GameSpeed.stop();
}

void TGravlinForm::GameTimer() {
  if (!Timer_GameClock.isActive()) Timer_GameClock.start();
  PadPresses();
  gravlin::GameTimer(s_);
  // The shell mode decides the layout (and the menus' captions); a change
  // shows from this frame on.
  if (!(CurrentLayout(s_) == applied_)) {
    ApplyLayout();
    MenusChanged();
  }
  DXDraw->ShowFrame(s_.surface);
  DXDraw->FrameComposed();
  // The level pictures follow every change, whichever command made it.
  if (editorPanel_ && InEditor(s_) && editorPanel_->isVisible()) editorPanel_->ShowLevels();
  if (onFrame) onFrame();
  afterFirstFrame_.Tick();
}

void TGravlinForm::AttachDevices() {
  if (pads_.Attached() || !devices_.Done()) return;
  const DeviceEntries* entries = devices_.Entries();
  if (!entries && !devices_.Error().empty())
    std::cerr << "gravlin: no sound and no game pads: " << devices_.Error() << '\n';
  if (deferredAudio_) deferredAudio_->Attach(entries ? entries->makeAudio(s_.soundFont) : nullptr);
  pads_.Attach(entries ? entries->makePads(s_.folders.config + PadMappingFileName, std::cerr) : nullptr);
}

void TGravlinForm::PadPresses() {
  AttachDevices();
  const std::vector<int> presses = pads_.Poll();
  // A dialog has the keyboard: the pad's commands must not act behind it.
  if (QApplication::activeModalWidget()) return;
  for (int key : presses) gravlin::FormKeyDown(s_, KeyPress{key});
}

void TGravlinForm::GameClock() { gravlin::GameClock(s_); }

void TGravlinForm::ApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) {
    if (!active_) {
      active_ = true;
      Activation(s_);
    }
  } else if (active_) {
    active_ = false;
    Deactivation(s_);
  }
  UpdateGameTimer();
}

bool TGravlinForm::KeyboardEvent(QWidget* w, QEvent* e) {
  const QEvent::Type type = e->type();
  // A dialog or message box opening or closing takes or gives back the
  // keyboard: the key-ups it sees never come here.
  if ((type == QEvent::Show || type == QEvent::Hide) && (qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))) {
    s_.keys.Clear();
    return false;
  }
  if (w->window() != this) return false;
  if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) {
    if (w == this) s_.keys.Clear();
    return false;
  }
  if (type == QEvent::FocusIn) {
    // Entering a field selects its text, so that typing replaces it; a
    // click places the cursor after the focus came, so it waits its turn.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return false;
  }
  // The window's shortcuts are the router's, not the toolkit's: the key
  // comes as a press to the focused control, and the router decides.
  if (type == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // A key a control kept but left unused travels on to its parents: it was
  // the control's, and is nobody else's.
  auto* k = static_cast<QKeyEvent*>(e);
  if (kept_.Same(k, w)) return true;
  const int key = VirtualKey(k->key(), k->modifiers());
  const FocusKind focus = FocusKindOf(w);
  if (type == QEvent::KeyRelease) {
    if (key != 0 && !k->isAutoRepeat()) KeyUp(s_, key);
    if (focus == FocusKind::Surface) return true;
    kept_ = KeptKey::Of(k, w);
    return false;
  }
  const Qt::KeyboardModifiers m = k->modifiers();
  const KeyPress press{key, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                       m.testFlag(Qt::AltModifier)};
  // A control marked so keeps its plain keys; only chords reach the router.
  if (w->property(KeepsPlainKeys).toBool() && !press.ctrl && !press.alt) {
    kept_ = KeptKey::Of(k, w);
    return false;
  }
  bool controlKeeps = false;
  Guarded([&] {
    // A key the game does not know is the control's (its cursor keys, its text).
    controlKeeps = key == 0 ? focus != FocusKind::Surface : KeyDown(s_, focus, press, k->isAutoRepeat());
  });
  if (controlKeeps) {
    kept_ = KeptKey::Of(k, w);
    return false;
  }
  k->accept();
  return true;
}

void TGravlinForm::closeEvent(QCloseEvent* e) {
  if (!created_) {
    e->accept();
    return;
  }
  bool mayClose = true;
  Guarded([&] { mayClose = TheEnd(s_); });
  // A running set check ends with the program, not after it.
  if (mayClose && checkSet_) checkSet_->close();
  if (mayClose) e->accept(); else e->ignore();
}

void TGravlinForm::AskHighScoreName() {
  MakeDialogsNow();
  if (dialogs_.input) dialogs_.input->AskHighScoreName();
}

void TGravlinForm::ShowSpeedDialog() {
  MakeDialogsNow();
  if (dialogs_.speed) dialogs_.speed->ShowSpeedDialog();
}

void TGravlinForm::ShowAbout() {
  MakeDialogsNow();
  if (dialogs_.help) dialogs_.help->ShowAbout();
}

void TGravlinForm::ShowCustomGame() {
  MakeDialogsNow();
  if (dialogs_.custom) dialogs_.custom->ShowCustomGame();
}

void TGravlinForm::ShowKeysDialog() {
  TKeysForm keys(s_, this);
  HoldTimers(true);
  keys.ShowKeysDialog();
  HoldTimers(false);
}

void TGravlinForm::CloseWindow() { close(); }

void TGravlinForm::ShowProblem(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, "Gravlin", Qs(text), QMessageBox::Ok, this);
  box.setObjectName("ProblemMessage");
  ++systemDialogs_;
  UpdateGameTimer();
  box.exec();
  --systemDialogs_;
  UpdateGameTimer();
  DXDraw->setFocus();
}

std::optional<std::string> TGravlinForm::ChooseCaveSetFile(const std::string& folder) {
  ++systemDialogs_;
  UpdateGameTimer();
  QFileDialog dialog(this, QString(), Qs(folder), Qs(s_.language.Text("Messages", "CaveSets")) + " (*.gvc)");
  dialog.setObjectName("OpenDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix("gvc");
  const int result = dialog.exec();
  --systemDialogs_;
  UpdateGameTimer();
  DXDraw->setFocus();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void TGravlinForm::ToggleFullScreen() {
  if (s_.fullScreen) {
    s_.fullScreen = false;
    MenusChanged();
    if (s_.config.window.maximised) {
      showMaximized();
    } else {
      showNormal();
      // Back to the size and place it had, even where the system forgets them.
      if (savedGeometry_.isValid()) setGeometry(savedGeometry_);
    }
    ApplyLayout();
  } else {
    savedGeometry_ = s_.config.window.maximised ? QRect() : geometry();
    s_.fullScreen = true;
    MenusChanged();
    ApplyLayout();
    // The desktop's own resolution: the frame is scaled, the display mode stays.
    // Without a window manager nothing but this makes the window cover the screen.
    if (const QScreen* sc = screen()) setGeometry(sc->geometry());
    showFullScreen();
  }
  s_.keys.Clear();  // the window moved under the keys
  DXDraw->setFocus();
}

}  // namespace gravlin

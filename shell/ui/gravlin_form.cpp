#include "shell/ui/gravlin_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "shell/app/commands.h"
#include "shell/app/custom_game.h"
#include "shell/app/menu_state.h"
#include "shell/audio/sdl_audio.h"
#include "shell/input/controller_db.h"
#include "shell/input/sdl_pads.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/draw_surface.h"
#include "shell/ui/error_event.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/help_form.h"
#include "shell/ui/input_form.h"
#include "shell/ui/key_translation.h"

namespace gravlin {

namespace {

QString Text(const Session& s, const char* section, const char* key) {
  return QString::fromStdString(s.language.Text(section, key));
}

QAction* Item(QMenu* menu, const char* name) {
  QAction* a = menu->addAction(QString());
  a->setObjectName(name);
  return a;
}

}  // namespace

TGravlinForm::TGravlinForm(const Folders& folders, const std::vector<std::string>& args,
                           std::unique_ptr<AudioPort> audio)
    : audio_(std::move(audio)) {
  setObjectName("GravlinForm");
  setWindowTitle("Gravlin ");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  if (!audio_) audio_ = std::make_unique<SdlAudio>();
  s_.folders = folders;
  s_.audio = audio_.get();
  s_.window = this;
  // Game pads hold keys beside the keyboard, read at every poll.
  pads_ = std::make_unique<SdlPads>(folders.config + PadMappingFileName);
  s_.keys.SetPads(pads_.get());

  DXDraw = new DrawSurface(this);
  setCentralWidget(DXDraw);
  DXDraw->onDoubleClick = [this] { Guarded([this] { ToggleFullScreen(); }); };
  DXDraw->onKeyPress = [this](QKeyEvent* e) { FormKeyDown(e); };
  DXDraw->onKeyRelease = [this](QKeyEvent* e) { FormKeyUp(e); };
  // A key released while a dialog or menu has the keyboard must not stay held.
  DXDraw->onFocusOut = [this] { s_.keys.Clear(); };

  Timer_GameSpeed.setObjectName("Timer_GameSpeed");
  Timer_GameSpeed.setTimerType(Qt::PreciseTimer);
  Timer_GameSpeed.setInterval(DefaultGameSpeed);
  connect(&Timer_GameSpeed, &QTimer::timeout, this, [this] { Guarded([this] { GameTimer(); }); });
  Timer_GameClock.setObjectName("Timer_GameClock");
  Timer_GameClock.setTimerType(Qt::PreciseTimer);
  Timer_GameClock.setInterval(ClockIntervalMs);
  connect(&Timer_GameClock, &QTimer::timeout, this, [this] { Guarded([this] { GameClock(); }); });

  BuildMenus();
  created_ = Creation(s_, args);
  if (!created_) return;
  ApplyLanguage();
  SizeToZoom();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.left() + (r.width() - frameGeometry().width()) / 2, r.top() + (r.height() - frameGeometry().height()) / 2);
  }
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState st) { Guarded([&] { ApplicationStateChanged(st); }); });
  // The window counts as active from its start; the first real activation
  // does not start the music a second time.
  Activation(s_);
  Timer_GameSpeed.start();
  DXDraw->setFocus();
}

TGravlinForm::~TGravlinForm() {
  Timer_GameSpeed.stop();
  Timer_GameClock.stop();
  s_.window = nullptr;
  s_.keys.SetPads(nullptr);
}

void TGravlinForm::SetDialogs(THelpForm* help, TGameSpeedForm* speed, TInputForm* input) {
  help_ = help;
  speed_ = speed;
  input_ = input;
}

void TGravlinForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("GravlinMenu");
  bar->setNativeMenuBar(false);
  GameMenu = bar->addMenu(QString());
  GameMenu->setObjectName("GameMenu");
  GameMenu_LoadGame = Item(GameMenu, "GameMenu_LoadGame");
  GameMenu_Start = Item(GameMenu, "GameMenu_Start");
  GameMenu_Stop = Item(GameMenu, "GameMenu_Stop");
  GameMenu_CavesEditor = Item(GameMenu, "GameMenu_CavesEditor");
  GameMenu_New = Item(GameMenu, "GameMenu_New");
  GameMenu_LoadCaves = Item(GameMenu, "GameMenu_LoadCaves");
  GameMenu_SaveCaves = Item(GameMenu, "GameMenu_SaveCaves");
  GameMenu_SaveCavesAs = Item(GameMenu, "GameMenu_SaveCavesAs");
  PlayDemo1 = Item(GameMenu, "PlayDemo1");
  RecordDemo1 = Item(GameMenu, "RecordDemo1");
  GameMenu_Exit = Item(GameMenu, "GameMenu_Exit");
  EditMenu = bar->addMenu(QString());
  EditMenu->setObjectName("EditMenu");
  Edit_Copy = Item(EditMenu, "Edit_Copy");
  Edit_Paste = Item(EditMenu, "Edit_Paste");
  Edit_Clear = Item(EditMenu, "Edit_Clear");
  OptionsMenu = bar->addMenu(QString());
  OptionsMenu->setObjectName("OptionsMenu");
  Menu_Zoom = Item(OptionsMenu, "Menu_Zoom");
  Menu_Zoom->setCheckable(true);
  FullScreen = Item(OptionsMenu, "FullScreen");
  OptionsMenu_Speed = Item(OptionsMenu, "OptionsMenu_Speed");
  OptionsMenu_Mute = Item(OptionsMenu, "OptionsMenu_Mute");
  OptionsMenu_Mute->setCheckable(true);
  CustomWindow = Item(OptionsMenu, "CustomWindow");
  HelpMenu = bar->addAction(QString());
  HelpMenu->setObjectName("HelpMenu");

  const auto on = [this](QAction* a, auto handler) {
    connect(a, &QAction::triggered, this, [handler] { Guarded([&] { handler(); }); });
  };
  on(GameMenu_LoadGame, [this] { LoadGameClick(s_); });
  on(GameMenu_LoadCaves, [this] { LoadGameClick(s_); });
  on(GameMenu_Start, [this] { StartCommand(s_); });
  on(GameMenu_Stop, [this] { StopCommand(s_); });
  on(PlayDemo1, [this] { PlayDemoClick(s_); });
  on(RecordDemo1, [this] { RecordDemoClick(s_); });
  on(GameMenu_Exit, [this] { close(); });
  on(Menu_Zoom, [this] { ZoomCommand(s_); });
  on(FullScreen, [this] { ToggleFullScreen(); });
  on(OptionsMenu_Speed, [this] { SpeedCommand(s_); });
  on(OptionsMenu_Mute, [this] { MuteCommand(s_); });
  on(HelpMenu, [this] { ShowAbout(); });
  on(CustomWindow, [this] { CustomWindowClick(s_); });

  // An open menu runs its own loop: no frames meanwhile. The Options menu
  // also stops the looping effects and the cave clock.
  for (QMenu* menu : {GameMenu, EditMenu, OptionsMenu}) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      Guarded([&] {
        ++menusOpen_;
        if (menu == OptionsMenu) GamePauseWhenMenu(s_);
        UpdateGameTimer();
      });
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
      menusOpen_ = std::max(0, menusOpen_ - 1);
      UpdateGameTimer();
    });
  }
}

void TGravlinForm::ApplyLanguage() {
  const struct {
    QAction* action;
    const char* section;
    const char* key;
  } items[] = {
      {GameMenu_LoadGame, "Menu", "LoadGame"},   {GameMenu_Start, "Menu", "Start"},
      {GameMenu_Stop, "Menu", "Stop"},           {GameMenu_CavesEditor, "Menu", "CavesEditor"},
      {GameMenu_New, "Menu", "New"},             {GameMenu_LoadCaves, "Menu", "Load"},
      {GameMenu_SaveCaves, "Menu", "Save"},      {GameMenu_SaveCavesAs, "Menu", "SaveAs"},
      {PlayDemo1, "Menu", "PlayDemo"},           {RecordDemo1, "Menu", "RecordDemo"},
      {Menu_Zoom, "Menu", "Zoom"},               {FullScreen, "Menu", "FullScreen"},
      {OptionsMenu_Speed, "Menu", "Speed"},      {OptionsMenu_Mute, "Menu", "Mute"},
      {CustomWindow, "Menu", "Settings"},        {HelpMenu, "Menu", "Info"},
      {Edit_Clear, "Editor", "ClearCave"},       {Edit_Copy, "Editor", "Copy"},
      {Edit_Paste, "Editor", "Paste"},
  };
  for (const auto& it : items) it.action->setText(Text(s_, it.section, it.key));
  EditMenu->setTitle(Text(s_, "Menu", "Edit"));
  OptionsMenu->setTitle(Text(s_, "Menu", "Options"));
  MenusChanged();
}

void TGravlinForm::MenusChanged() {
  if (!GameMenu) return;
  const MenuState m = CurrentMenuState(s_);
  menuBar()->setVisible(m.menusVisible);
  GameMenu->setTitle(QString::fromStdString(m.gameCaption));
  GameMenu_Exit->setText(QString::fromStdString(m.exitCaption));
  GameMenu_Start->setEnabled(m.startEnabled);
  GameMenu_Stop->setEnabled(m.stopEnabled);
  PlayDemo1->setEnabled(m.playDemoEnabled);
  RecordDemo1->setEnabled(m.recordDemoEnabled);
  GameMenu_New->setVisible(m.newVisible);
  GameMenu_LoadCaves->setVisible(m.loadVisible);
  GameMenu_SaveCaves->setVisible(m.saveVisible);
  GameMenu_SaveCavesAs->setVisible(m.saveAsVisible);
  EditMenu->menuAction()->setVisible(m.editMenuVisible);
  GameMenu_CavesEditor->setEnabled(m.editorEnabled);
  CustomWindow->setEnabled(m.settingsEnabled);
  Menu_Zoom->setChecked(m.zoomChecked);
  OptionsMenu_Mute->setChecked(m.muteChecked);
}

void TGravlinForm::SizeToZoom() {
  const int w = PlayWidth(s_.screen.zoom), h = PlayHeight(s_.screen.zoom);
  if (s_.fullScreen) {
    DXDraw->setMinimumSize(0, 0);
    DXDraw->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  DXDraw->setFixedSize(w, h);
  const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
  setFixedSize(w, h + menuHeight);
}

void TGravlinForm::TileGraphicsChanged() {
  if (!DXDraw) return;
  SizeToZoom();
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
  DXDraw->ShowFrame(s_.surface);
  if (onFrame) onFrame();
}

void TGravlinForm::PadPresses() {
  const std::vector<int> presses = pads_->Poll();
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

void TGravlinForm::FormKeyDown(QKeyEvent* e) {
  Guarded([&] {
    const int key = VirtualKey(e->key(), e->modifiers());
    if (key == 0) return;
    // Game keys are held state: an auto-repeated press changes nothing.
    if (!e->isAutoRepeat()) s_.keys.Press(key);
    const Qt::KeyboardModifiers m = e->modifiers();
    gravlin::FormKeyDown(s_, KeyPress{key, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                                      m.testFlag(Qt::AltModifier)});
  });
}

void TGravlinForm::FormKeyUp(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  const int key = VirtualKey(e->key(), e->modifiers());
  if (key != 0) s_.keys.Release(key);
}

void TGravlinForm::keyPressEvent(QKeyEvent* e) { FormKeyDown(e); }
void TGravlinForm::keyReleaseEvent(QKeyEvent* e) { FormKeyUp(e); }

void TGravlinForm::closeEvent(QCloseEvent* e) {
  if (!created_) {
    e->accept();
    return;
  }
  bool mayClose = true;
  Guarded([&] { mayClose = TheEnd(s_); });
  if (mayClose) e->accept(); else e->ignore();
}

void TGravlinForm::AskHighScoreName() {
  if (input_) input_->AskHighScoreName();
}

void TGravlinForm::ShowSpeedDialog() {
  if (speed_) speed_->ShowSpeedDialog();
}

void TGravlinForm::ShowAbout() {
  if (help_) help_->ShowAbout();
}

void TGravlinForm::ShowCustomGame() {
  if (custom_) custom_->ShowCustomGame();
}

std::optional<std::string> TGravlinForm::ChooseCaveSetFile(const std::string& folder) {
  ++systemDialogs_;
  UpdateGameTimer();
  QFileDialog dialog(this, QString(), QString::fromStdString(folder), "Gravlin Caves *.gvc (*.gvc)");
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
  if (s_.game.testMode) return;
  if (s_.fullScreen) {
    s_.fullScreen = false;
    DXDraw->unsetCursor();
    showNormal();
    MenusChanged();
    SizeToZoom();
    if (savedGeometry_.isValid()) move(savedGeometry_.topLeft());
  } else {
    savedGeometry_ = frameGeometry();
    s_.fullScreen = true;
    DXDraw->setCursor(Qt::BlankCursor);
    MenusChanged();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SizeToZoom();
    // Without a window manager nothing but this makes the window cover the screen.
    if (const QScreen* sc = screen()) setGeometry(sc->geometry());
    showFullScreen();
  }
  DXDraw->setFocus();
}

}  // namespace gravlin

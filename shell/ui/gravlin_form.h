// TGravlinForm: the main window. It holds the session, the drawing surface
// and the editor panel below it, the two timers, the sound player and the
// main menu (built from the menu table), and carries out what the shell's
// commands ask of the window.
#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caves/editor/editor_port.h"
#include "shell/app/after_first_frame.h"
#include "shell/app/deferred_devices.h"
#include "shell/app/device_loader.h"
#include "shell/app/menu_table.h"
#include "shell/app/ports.h"
#include "shell/app/session.h"
#include "shell/app/window_layout.h"

class QAction;
class QMenu;

namespace gravlin {

class DrawSurface;
class TAdvancedOptionsForm;
class TCheckSetWindow;
class TEditorPanel;
class TGeneratorForm;
class TCustomGameForm;
class TGameSpeedForm;
class THelpForm;
class TInputForm;

// The dialogs made after the main window; a new dialog adds a field.
struct Dialogs {
  THelpForm* help = nullptr;
  TGameSpeedForm* speed = nullptr;
  TInputForm* input = nullptr;
  TCustomGameForm* custom = nullptr;
  TGeneratorForm* generator = nullptr;
  TAdvancedOptionsForm* advanced = nullptr;
};

// A key event left to a control, known again as it travels on to the
// control's parents (the toolkit hands an unused key to each in turn).
struct KeptKey {
  const QKeyEvent* event = nullptr;
  QEvent::Type type = QEvent::None;
  int key = 0;
  quint64 time = 0;
  QPointer<QWidget> control;
  static KeptKey Of(const QKeyEvent* e, QWidget* w) { return {e, e->type(), e->key(), e->timestamp(), w}; }
  bool Same(const QKeyEvent* e, const QWidget* w) const {
    return e == event && control && e->type() == type && e->key() == key && e->timestamp() == time &&
           w != control && w->isAncestorOf(control);
  }
};

class TGravlinForm final : public QMainWindow, public WindowPort, public EditorPort {
  Q_OBJECT
 public:
  // Runs the start-up sequence (Creation); Created() tells whether it got
  // through. audio may be null: then the player comes from the devices,
  // which also bring the game pads (no source: silent, without pads). The
  // timers run only once the program has the focus.
  TGravlinForm(const Folders& folders, const std::vector<std::string>& args,
               std::unique_ptr<AudioPort> audio = nullptr, DeviceSource devices = nullptr);
  ~TGravlinForm() override;

  bool Created() const { return created_; }
  Session& session() { return s_; }
  void SetDialogs(const Dialogs& dialogs);
  Dialogs& dialogs() { return dialogs_; }
  // Work the first frame does not need: runs once that frame is on screen,
  // one job per game-timer tick, in the order given.
  void Later(std::function<void()> job);
  // The game pads (they come with the devices, loaded by a job of Later's).
  DeferredPads& Pads() { return pads_; }
  DeviceLoader& Devices() { return devices_; }
  // While a dialog holds them, the game timer and the cave clock stand still;
  // released, both run again (the clock only while the program is active).
  void HoldTimers(bool hold);

  // ApplyLanguage: the texts of the language in use on the menus.
  void ApplyLanguage();
  // The menu item (or the menu's own entry on the bar) of a table row.
  QAction* Action(MenuId id) const;
  // The menu of a Menu row; null for items.
  QMenu* Menu(MenuId id) const;

  // Shows the window maximised or at its size, as the player left it.
  void ShowAsLeft();

  // Frame observer for measurements: called after every game-timer tick.
  std::function<void()> onFrame;

  // WindowPort
  void AskHighScoreName() override;
  void ShowSpeedDialog() override;
  void ShowAbout() override;
  void ShowCustomGame() override;
  void ShowKeysDialog() override;
  std::optional<std::string> ChooseCaveSetFile(const std::string& folder) override;
  void ShowProblem(const std::string& text) override;
  void ToggleFullScreen() override;
  void LayoutChanged() override;
  void MenusChanged() override;
  void SetGameTimerInterval(int ms) override;
  void StopClock() override;
  void StartClock() override;
  void CloseWindow() override;
  void EditorChanged() override;
  void ShowEditorPopup(const PopupRequest& popup) override;
  void ShowEditorHover(const std::string& text) override;
  void ShowEditorCell(int x, int y, const std::string& element) override;
  bool AskTestAnyway(std::string_view noteKey) override;
  // Editor > Solve (gravlin_form_solve.cpp)
  void ShowEditorProgress(const std::string& text) override;
  WayChoice AskAboutWay(const std::string& text) override;
  void ShowSolveAnswer(const std::string& text) override;
  // Editor > Check set (gravlin_form_editor.cpp)
  void ShowCheckSet() override;

  // EditorPort (gravlin_form_editor.cpp)
  SaveAnswer AskSaveChanges() override;
  bool AskYesNo(std::string_view key) override;
  bool AskYesNoNoting(std::string_view key, std::string_view noteKey) override;
  bool AskKeepMine(const std::string& file) override;
  std::optional<std::string> ChooseOpenFile(const std::string& folder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& folder) override;
  void ShowMessage(std::string_view key, const FileProblem& why) override;
  void FocusTestCave() override;
  void CaptionChanged(const std::string& caption) override;
  void StopLoopingSounds() override;

  QTimer Timer_GameSpeed;
  QTimer Timer_GameClock;
  DrawSurface* DXDraw = nullptr;
  // The editor's controls, below the surface in the editor layout; made
  // after the first frame, or when first wanted.
  TEditorPanel& Panel();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QTranslator qtWords_;  // Qt's own words in the language in use
  void BuildMenus();
  void GameTimer();
  void GameClock();
  void ApplicationStateChanged(Qt::ApplicationState state);
  // The game timer runs only while the program is active, no menu is open
  // and no system dialog runs its own loop.
  void UpdateGameTimer();
  // The keyboard's events of the whole program: presses and releases in this
  // window go to the key router; the keyboard moving releases every key.
  // True when the event is used up.
  bool KeyboardEvent(QWidget* w, QEvent* e);
  // Places the surface and the panel as CurrentLayout says and sizes the
  // window by NextClient (maximised and in full screen it keeps its size).
  void ApplyLayout();
  // The surface (and the panel) placed in the client area as it is now.
  void PlaceClient();
  // Sizes the window so that its client area is `size`.
  void SizeClient(ClientSize size);
  void PlacePanel(const WindowLayout& l);
  // The pads' presses since the last tick, as key-downs to the key table.
  void PadPresses();
  // Once the devices are loaded, the player and the pads take over.
  void AttachDevices();
  // Advanced and Cave generator of the editor: the dialog on the shown slot.
  void EditorDialog(bool generator);
  // A dialog is wanted before its turn after the first frame came: every
  // waiting job runs now.
  void MakeDialogsNow();
  // A modal box of the editor's; the timers stand still while it is open.
  int EditorQuestion(std::string_view key, int buttons, std::string_view noteKey = {});

  Session s_;
  std::unique_ptr<AudioPort> audio_;
  DeferredAudio* deferredAudio_ = nullptr;  // audio_, while it waits for the player
  DeferredPads pads_;
  DeviceLoader devices_;
  bool created_ = false;
  bool active_ = false;
  int menusOpen_ = 0;
  int systemDialogs_ = 0;
  QRect savedGeometry_;
  WindowLayout applied_;
  bool layoutApplied_ = false;
  std::optional<ClientSize> pendingClient_;  // the size for the first show
  QWidget* client_ = nullptr;
  std::vector<QAction*> actions_;  // by MenuId
  std::vector<QMenu*> menus_;      // by MenuId, null for items
  Dialogs dialogs_;
  bool timersHeld_ = false;
  AfterFirstFrame afterFirstFrame_;
  TEditorPanel* editorPanel_ = nullptr;
  QWidget* solveProgress_ = nullptr;  // the search's progress window, made when first shown
  TCheckSetWindow* checkSet_ = nullptr;  // made when first shown; its threads end before the session goes
  KeptKey kept_;  // the key event last left to a control
};

}  // namespace gravlin

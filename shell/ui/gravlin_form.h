// TGravlinForm: the main window. It holds the session, the drawing surface,
// the two timers, the sound player and the main menu, and carries out what
// the shell's commands ask of the window.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/ports.h"
#include "shell/app/session.h"

class QAction;
class QMenu;

namespace gravlin {

class DrawSurface;
class SdlPads;
class TCustomGameForm;
class TGameSpeedForm;
class THelpForm;
class TInputForm;

class TGravlinForm final : public QMainWindow, public WindowPort {
  Q_OBJECT
 public:
  // Runs the start-up sequence (Creation); Created() tells whether it got
  // through. audio may be null: then the SDL player is opened.
  TGravlinForm(const Folders& folders, const std::vector<std::string>& args,
               std::unique_ptr<AudioPort> audio = nullptr);
  ~TGravlinForm() override;

  bool Created() const { return created_; }
  Session& session() { return s_; }
  // The dialogs made after the main window, in the program's order.
  void SetDialogs(THelpForm* help, TGameSpeedForm* speed, TInputForm* input);
  void SetCustomGameForm(TCustomGameForm* custom) { custom_ = custom; }
  // While a dialog holds them, the game timer and the cave clock stand still;
  // released, both run again (the clock only while the program is active).
  void HoldTimers(bool hold);

  // ApplyLanguage: the texts of the language in use on the menus.
  void ApplyLanguage();

  // Frame observer for measurements: called after every game-timer tick.
  std::function<void()> onFrame;

  // WindowPort
  void AskHighScoreName() override;
  void ShowSpeedDialog() override;
  void ShowAbout() override;
  void ShowCustomGame() override;
  std::optional<std::string> ChooseCaveSetFile(const std::string& folder) override;
  void ToggleFullScreen() override;
  void TileGraphicsChanged() override;
  void MenusChanged() override;
  void SetGameTimerInterval(int ms) override;
  void StopClock() override;
  void StartClock() override;

  QTimer Timer_GameSpeed;
  QTimer Timer_GameClock;
  DrawSurface* DXDraw = nullptr;

  QMenu* GameMenu = nullptr;
  QAction* GameMenu_LoadGame = nullptr;
  QAction* GameMenu_Start = nullptr;
  QAction* GameMenu_Stop = nullptr;
  QAction* GameMenu_CavesEditor = nullptr;
  QAction* GameMenu_New = nullptr;
  QAction* GameMenu_LoadCaves = nullptr;
  QAction* GameMenu_SaveCaves = nullptr;
  QAction* GameMenu_SaveCavesAs = nullptr;
  QAction* PlayDemo1 = nullptr;
  QAction* RecordDemo1 = nullptr;
  QAction* GameMenu_Exit = nullptr;
  QMenu* EditMenu = nullptr;
  QAction* Edit_Copy = nullptr;
  QAction* Edit_Paste = nullptr;
  QAction* Edit_Clear = nullptr;
  QMenu* OptionsMenu = nullptr;
  QAction* Menu_Zoom = nullptr;
  QAction* FullScreen = nullptr;
  QAction* OptionsMenu_Speed = nullptr;
  QAction* OptionsMenu_Mute = nullptr;
  QAction* CustomWindow = nullptr;
  QAction* HelpMenu = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void BuildMenus();
  void GameTimer();
  void GameClock();
  void ApplicationStateChanged(Qt::ApplicationState state);
  // The game timer runs only while the program is active, no menu is open
  // and no system dialog runs its own loop.
  void UpdateGameTimer();
  void FormKeyDown(QKeyEvent* e);
  void FormKeyUp(QKeyEvent* e);
  // The pads' presses since the last tick, as key-downs to the key table.
  void PadPresses();
  void SizeToZoom();

  Session s_;
  std::unique_ptr<AudioPort> audio_;
  std::unique_ptr<SdlPads> pads_;
  bool created_ = false;
  bool active_ = true;
  int menusOpen_ = 0;
  int systemDialogs_ = 0;
  QRect savedGeometry_;
  THelpForm* help_ = nullptr;
  TGameSpeedForm* speed_ = nullptr;
  TInputForm* input_ = nullptr;
  TCustomGameForm* custom_ = nullptr;
  bool timersHeld_ = false;
};

}  // namespace gravlin

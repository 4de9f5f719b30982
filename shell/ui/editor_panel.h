// TEditorPanel: the cave editor's controls below the drawing surface (the
// six parameter fields with their horizontal up-downs, the cave and level
// buttons with the cave/level label and the Demo box, Test Cave, Random,
// Advanced and Cave generator), the Graphics set button it places over the
// surface, and the two middle-click popups.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "caves/editor/editor_popup.h"
#include "caves/editor/editor_state.h"
#include "shell/app/session.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace gravlin {

class TEditorPanel final : public QWidget {
  Q_OBJECT
 public:
  // surfaceParent: the widget the surface lies in, which takes the Graphics
  // set button at its place over the surface.
  TEditorPanel(Session& s, QWidget* surfaceParent, QWidget* parent);
  // The buttons over the surface follow the frame where the window shows
  // it: `toWidget` maps a rectangle of frame pixels to the surface's parent.
  void PlaceOnSurface(const std::function<QRect(const QRect&)>& toWidget);

  // The captions of the language in use.
  void ApplyLanguage();
  // The fields, the cave/level label and the Demo box from the editor's state.
  void ShowState();
  // The column, row and element under the mouse (x < 0: none).
  void ShowCell(int x, int y, const std::string& element);
  // The All levels box as the editor's state has it.
  void ShowAllLevels();
  // The five level pictures of the shown cave, drawn anew when a level changed.
  void ShowLevels();
  // Opens a popup at a point on the screen and hands the chosen item on.
  void ShowPopup(const PopupRequest& popup, QPoint global);
  void FocusTestCave();
  void setVisible(bool visible) override;

  // Advanced and Cave generator were clicked.
  std::function<void()> onAdvanced, onGenerator;
  // A popup runs its own loop: the window holds its timers meanwhile.
  std::function<void(bool)> holdTimers;

  std::array<QLabel*, EditorFieldCount> Label{};       // Editor_Label_CaveTime ..
  std::array<QLineEdit*, EditorFieldCount> Edit{};     // Editor_Edit_CaveTime ..
  std::array<QWidget*, EditorFieldCount> UpDown{};     // Editor_UpDown_CaveTime ..
  std::array<QToolButton*, EditorFieldCount> UpDownDown{}, UpDownUp{};
  QPushButton* Editor_Button_IncCave = nullptr;
  QPushButton* Editor_Button_DecCave = nullptr;
  QPushButton* Editor_Button_IncLevel = nullptr;
  QPushButton* Editor_Button_DecLevel = nullptr;
  QLabel* Editor_Label_CaveLevel = nullptr;
  QRadioButton* DRadio = nullptr;
  QPushButton* Editor_Button_TestCave = nullptr;
  QPushButton* Editor_Button_Random = nullptr;
  QPushButton* Editor_Button_Advanced = nullptr;
  QPushButton* Editor_Button_GenerateCave = nullptr;
  QPushButton* Editor_Button_GrpSet = nullptr;
  QLabel* Editor_Label_Cell = nullptr;
  QCheckBox* Editor_Check_AllLevels = nullptr;
  // Editor_Button_Level1 .. 5: the shown cave's levels, the shown one checked.
  std::array<QToolButton*, LevelCount> LevelPicture{};
  QMenu* PopupMenu_Flies = nullptr;
  QMenu* PopupMenu_StoneDiamond = nullptr;
  // By PopupItem: FacingLeft, FacingUp, FacingRight, FacingDown, Stationary, Falling, Glued.
  std::array<QAction*, 7> PopupAction{};
  QAction* PopupMenu_UseAsBrush = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPushButton* Button(const char* name, int x, int y, int w, int h, QWidget* parent);
  // Runs a button's command, then shows the state and keeps the focus on Test Cave.
  void Act(const std::function<void()>& command);

  Session& s_;
  struct CellShown {
    int x = -1, y = -1;
    std::string element;
  } cell_;
  // The bytes the level pictures were last drawn from, and where.
  std::vector<uint8_t> levelBytes_;
  int levelsCave_ = -1, levelsShown_ = -1;
  uint64_t levelsEdits_ = 0;  // the document's edit count the strip was drawn at
};

}  // namespace gravlin

// The main menu as one table: every menu and item with its name, caption
// (language key, and another one in the editor), command, and when it is
// visible, enabled and checked. The window builds its menu bar from the
// table and refreshes it from ItemState; adding an item is adding a row.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "shell/app/key_chord.h"
#include "shell/app/session.h"

namespace gravlin {

enum class MenuId {
  GameMenu, LoadGame, Start, Stop, CavesEditor, New, LoadCaves, SaveCaves, SaveCavesAs, PlayDemo, RecordDemo, Exit,
  EditMenu, Copy, Paste, Clear, Undo, Redo, CopyRegion, PasteRegion, CutRegion, FillRegion,
  ToolsMenu, ToolPencil, ToolLine, ToolRectangle, ToolFilledRectangle, ToolFloodFill, ToolPick, ToolSelect, AllLevels, Solve, StopSolve,
  ViewMenu, SharpPixels, SmoothScaling, Grid,
  OptionsMenu, Zoom, FullScreen, Speed, Mute, Settings, Keys,
  Info,
};

enum class MenuKind {
  Menu,     // a menu on the bar; the items after it belong to it
  Item,     // an item of the last menu
  BarItem,  // an item straight on the bar
  Radio,    // an item of the last menu, one of its group of exclusive choices
};

struct MenuRow {
  MenuId id;
  MenuKind kind;
  const char* name;  // the control's name
  const char* section;
  const char* key;        // caption: the language text of section/key
  const char* editorKey;  // caption in the editor (same section), or null
  // An item's command when chosen; a menu's when it opens. Null: none.
  void (*command)(Session&);
  bool (*visible)(const Session&);
  bool (*enabled)(const Session&);
  bool (*checked)(const Session&);  // null: not checkable
};

// Every menu and item, in the order they appear.
std::span<const MenuRow> MenuTable();
// The row of an id.
const MenuRow& MenuRowOf(MenuId id);

struct MenuItemState {
  std::string caption;
  // The item's keys in portable names, "; " between two ("Ctrl+Z"); empty for none.
  std::string shortcut;
  bool visible = true, enabled = true, checked = false;
};
// How the item shows now.
MenuItemState ItemState(const Session& s, MenuId id);
// The menu bar is hidden in full screen.
bool MenuBarVisible(const Session& s);
// The visible, enabled item whose own shortcut the chord is; none when no
// such item (the key table's keys shown beside items are not theirs).
std::optional<MenuId> ShortcutItem(const Session& s, const KeyChord& chord);
// The item whose fixed shortcut (the editor's: Ctrl+S, Ctrl+Z) the chord
// is, whatever the state; none for the others.
std::optional<MenuId> FixedShortcutItem(const KeyChord& chord);
// The item whose shortcuts are the action's chosen keys (the tools, Solve,
// Grid); none for the key table's actions.
std::optional<MenuId> ShortcutOfAction(KeyAction action);

}  // namespace gravlin

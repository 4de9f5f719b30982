/*
 * Holds the menu bar as static rows of captions, commands and state predicates, plus the tables
 * that tie keys to those rows. State flows one way: ItemState looks a row up by id, runs its
 * predicates on the session and gathers caption and key names into a fresh MenuItemState, so
 * nothing is cached here. Key presses go the other way, from a chord through ShortcutItem to an
 * id, under the same visible and enabled predicates the menu shows. Changes to the session come
 * only from the rows' commands. An id named in a shortcut table must also have a row, or the
 * lookup throws.
 */
#include "shell/app/menu_table.h"

#include <stdexcept>

#include "shell/app/commands.h"
#include "shell/app/custom_game.h"
#include "shell/app/editor_glue.h"
#include "shell/app/editor_solve.h"
#include "shell/app/editor_tools.h"
#include "shell/app/key_choice.h"
#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

bool Always(const Session&) { return true; }
// From entering the editor until leaving it, test plays included, the menus
// are the editor's.
bool EditorOpen(const Session& s) { return s.editor.testMode; }
// The exact opposite of EditorOpen, so a pair of rows using the two never shows together: Load
// Game and Start give way to New and Load in the editor, and stay away during a test play.
bool OutsideEditor(const Session& s) { return !s.editor.testMode; }
// Zoom acts on the editor's view there, on the play screens elsewhere (a
// test play included).
void ZoomClick(Session& s) {
  if (InEditor(s)) EditorZoomClick(s);
  else ZoomCommand(s);
}
// The check mark must read the same zoom that ZoomClick changes, hence the same InEditor split:
// editor zoom 2 counts as checked there, Zoom::Large elsewhere.
bool Zoomed(const Session& s) { return InEditor(s) ? EditorZoom(s.editor) == 2 : s.screen.zoom == Zoom::Large; }
// The InEditor test matters during a test play: the Edit menu is still visible then, but undoing
// would change the document under the running play.
bool CanUndo(const Session& s) { return InEditor(s) && s.document.CanUndo(); }
bool CanRedo(const Session& s) { return InEditor(s) && s.document.CanRedo(); }
bool SetPresent(const Session& s) { return s.document.Present(); }
bool InTitle(const Session& s) { return s.mode == ShellMode::Title; }
// Both conditions are needed: Solve is greyed while the session holds a search, and also during a
// test play, where InEditor is false although the Tools menu still shows.
bool CanSolve(const Session& s) { return InEditor(s) && !s.solve; }
bool CanStopSolve(const Session& s) { return Solving(s); }

using K = MenuKind;
using I = MenuId;

// A radio item of the Tools menu: its command chooses the tool, its check
// mark shows the tool in use.
template <DrawTool T>
constexpr MenuRow ToolRow(MenuId id, const char* name, const char* key) {
  // The row stores plain function pointers, which a lambda can become only without captures. That
  // is why the tool is a template argument and not a parameter: the lambdas can use T without
  // capturing it.
  return {id,     K::Radio, name, "Editor", key, nullptr, [](Session& s) { ChooseEditorTool(s, T); }, EditorOpen,
          InEditor, [](const Session& s) { return EditorToolIs(s, T); }};
}

// Row order is the menu's structure: an item belongs to the nearest K::Menu row above it, so
// moving a row can move it to another menu. The fields are positional, ending in command, visible,
// enabled, checked. Many editor rows pair EditorOpen with InEditor, which keeps them in place but
// greyed during a test play. The View and Options menus carry a command of their own, run when
// they open.
constexpr MenuRow Rows[] = {
    {I::GameMenu, K::Menu, "GameMenu", "Menu", "Game", "CavesEditor", nullptr, Always, Always, nullptr},
    {I::LoadGame, K::Item, "GameMenu_LoadGame", "Menu", "LoadGame", nullptr, LoadGameClick, OutsideEditor, Always,
     nullptr},
    {I::Start, K::Item, "GameMenu_Start", "Menu", "Start", nullptr, StartCommand, OutsideEditor, SetPresent, nullptr},
    {I::Stop, K::Item, "GameMenu_Stop", "Menu", "Stop", nullptr, StopCommand, OutsideEditor, SetPresent, nullptr},
    {I::CavesEditor, K::Item, "GameMenu_CavesEditor", "Menu", "CavesEditor", nullptr, OpenEditor, OutsideEditor, InTitle,
     nullptr},
    {I::New, K::Item, "GameMenu_New", "Menu", "New", nullptr, EditorCommandOf<EditorCommand::New>, EditorOpen, InEditor, nullptr},
    {I::LoadCaves, K::Item, "GameMenu_LoadCaves", "Menu", "Load", nullptr, EditorCommandOf<EditorCommand::Load>, EditorOpen, InEditor, nullptr},
    {I::SaveCaves, K::Item, "GameMenu_SaveCaves", "Menu", "Save", nullptr, EditorCommandOf<EditorCommand::Save>, EditorOpen, InEditor, nullptr},
    {I::SaveCavesAs, K::Item, "GameMenu_SaveCavesAs", "Menu", "SaveAs", nullptr, EditorCommandOf<EditorCommand::SaveAs>, EditorOpen, InEditor,
     nullptr},
    {I::PlayDemo, K::Item, "PlayDemo1", "Menu", "PlayDemo", nullptr, PlayDemoClick, Always, SetPresent, nullptr},
    {I::RecordDemo, K::Item, "RecordDemo1", "Menu", "RecordDemo", nullptr, RecordDemoClick, Always, SetPresent,
     nullptr},
    {I::Exit, K::Item, "GameMenu_Exit", "Menu", "Exit", "ExitEditor", ExitCommand, Always, Always, nullptr},

    {I::EditMenu, K::Menu, "EditMenu", "Menu", "Edit", nullptr, nullptr, EditorOpen, Always, nullptr},
    {I::Copy, K::Item, "Edit_Copy", "Editor", "Copy", nullptr, EditorCommandOf<EditorCommand::Copy>, EditorOpen, InEditor, nullptr},
    {I::Paste, K::Item, "Edit_Paste", "Editor", "Paste", nullptr, EditorCommandOf<EditorCommand::Paste>, EditorOpen, InEditor, nullptr},
    {I::Clear, K::Item, "Edit_Clear", "Editor", "ClearCave", nullptr, EditorCommandOf<EditorCommand::Clear>, EditorOpen, InEditor, nullptr},
    {I::Undo, K::Item, "Edit_Undo", "Editor", "Undo", nullptr, EditorCommandOf<EditorCommand::Undo>, EditorOpen, CanUndo, nullptr},
    {I::Redo, K::Item, "Edit_Redo", "Editor", "Redo", nullptr, EditorCommandOf<EditorCommand::Redo>, EditorOpen, CanRedo, nullptr},
    {I::CopyRegion, K::Item, "Edit_CopyRegion", "Editor", "CopyRegion", nullptr, CopyRegionClick, EditorOpen, InEditor,
     nullptr},
    {I::PasteRegion, K::Item, "Edit_PasteRegion", "Editor", "PasteRegion", nullptr, PasteRegionClick, EditorOpen,
     InEditor, nullptr},
    {I::CutRegion, K::Item, "Edit_CutRegion", "Editor", "CutRegion", nullptr, CutRegionClick, EditorOpen, InEditor,
     nullptr},
    {I::FillRegion, K::Item, "Edit_FillRegion", "Editor", "FillRegion", nullptr, FillRegionClick, EditorOpen, InEditor,
     nullptr},

    {I::ToolsMenu, K::Menu, "ToolsMenu", "Menu", "Tools", nullptr, nullptr, EditorOpen, Always, nullptr},
    ToolRow<DrawTool::Pencil>(I::ToolPencil, "Tools_Pencil", "Pencil"),
    ToolRow<DrawTool::Line>(I::ToolLine, "Tools_Line", "Line"),
    ToolRow<DrawTool::Rectangle>(I::ToolRectangle, "Tools_Rectangle", "Rectangle"),
    ToolRow<DrawTool::FilledRectangle>(I::ToolFilledRectangle, "Tools_FilledRectangle", "FilledRectangle"),
    ToolRow<DrawTool::FloodFill>(I::ToolFloodFill, "Tools_FloodFill", "FloodFill"),
    ToolRow<DrawTool::Pick>(I::ToolPick, "Tools_Pick", "Pick"),
    ToolRow<DrawTool::Select>(I::ToolSelect, "Tools_Select", "Select"),
    {I::AllLevels, K::Item, "Tools_AllLevels", "Editor", "AllLevels", nullptr, AllLevelsClick, EditorOpen, InEditor,
     [](const Session& s) { return s.editor.allLevels; }},
    {I::Solve, K::Item, "Tools_Solve", "Editor", "Solve", nullptr, SolveClick, EditorOpen, CanSolve, nullptr},
    {I::StopSolve, K::Item, "Tools_StopSolve", "Editor", "StopSolve", nullptr, StopSolveClick, EditorOpen,
     CanStopSolve, nullptr},

    {I::ViewMenu, K::Menu, "ViewMenu", "Menu", "View", nullptr, GamePauseWhenMenu, Always, Always, nullptr},
    {I::SharpPixels, K::Radio, "View_SharpPixels", "Menu", "SharpPixels", nullptr,
     [](Session& s) { SetSmoothScaling(s, false); }, Always, Always,
     [](const Session& s) { return !s.config.window.smooth; }},
    {I::SmoothScaling, K::Radio, "View_Smooth", "Menu", "Smooth", nullptr, [](Session& s) { SetSmoothScaling(s, true); },
     Always, Always, [](const Session& s) { return s.config.window.smooth; }},
    {I::Grid, K::Item, "View_Grid", "Editor", "Grid", nullptr, GridClick, EditorOpen, InEditor,
     [](const Session& s) { return s.editor.grid; }},

    {I::OptionsMenu, K::Menu, "OptionsMenu", "Menu", "Options", nullptr, GamePauseWhenMenu, Always, Always, nullptr},
    {I::Zoom, K::Item, "Menu_Zoom", "Menu", "Zoom", nullptr, ZoomClick, Always, Always, Zoomed},
    {I::FullScreen, K::Item, "FullScreen", "Menu", "FullScreen", nullptr, FullScreenCommand, Always, Always, nullptr},
    {I::Speed, K::Item, "OptionsMenu_Speed", "Menu", "Speed", nullptr, SpeedCommand, Always, Always, nullptr},
    {I::Mute, K::Item, "OptionsMenu_Mute", "Menu", "Mute", nullptr, MuteCommand, Always, Always,
     [](const Session& s) { return s.muted; }},
    {I::Settings, K::Item, "CustomWindow", "Menu", "Settings", nullptr, CustomWindowClick, Always, Always, nullptr},
    {I::Keys, K::Item, "OptionsMenu_Keys", "Keys", "MenuItem", nullptr, KeysClick, Always, Always, nullptr},

    {I::Info, K::BarItem, "HelpMenu", "Menu", "Info", nullptr, AboutCommand, Always, Always, nullptr},
};

// Shift is part of the chord, so Ctrl('S') and Ctrl('S', true) are different shortcuts and lead to
// SaveCaves and SaveCavesAs.
constexpr KeyChord Ctrl(int key, bool shift = false) { return {key, shift, true, false}; }

struct ShortcutRow {
  MenuId id;
  // Code that walks both slots has to skip a vk of 0; only Redo fills the second one.
  KeyChord chords[2];  // the second one's vk is 0 when there is none
};

// The editor's shortcuts. Their items are visible only in the editor, so
// outside it (where Ctrl is a game key) they never act.
constexpr ShortcutRow Shortcuts[] = {
    {I::New, {Ctrl('N')}},
    {I::LoadCaves, {Ctrl('O')}},
    {I::SaveCaves, {Ctrl('S')}},
    {I::SaveCavesAs, {Ctrl('S', true)}},
    {I::Copy, {Ctrl('C')}},
    {I::Paste, {Ctrl('V')}},
    {I::Undo, {Ctrl('Z')}},
    {I::Redo, {Ctrl('Z', true), Ctrl('Y')}},
    {I::CopyRegion, {Ctrl('C', true)}},
    {I::PasteRegion, {Ctrl('V', true)}},
    {I::CutRegion, {Ctrl('X', true)}},
    {I::FillRegion, {Ctrl('F', true)}},
};

// The editor's items whose shortcuts are the keys the player chose (by
// default Ctrl+L, Ctrl+Shift+L and letters the editor has no other use for).
// Like the fixed ones they act exactly as shown.
constexpr struct {
  MenuId id;
  // Looked up in the session's key settings at each use, so a newly chosen key shows and acts
  // without any change to this table.
  KeyAction action;
} ChosenShortcuts[] = {
    {I::Solve, KeyAction::Solve},           {I::StopSolve, KeyAction::StopSolve},
    {I::ToolPencil, KeyAction::ToolPencil}, {I::ToolLine, KeyAction::ToolLine},
    {I::ToolRectangle, KeyAction::ToolRectangle}, {I::ToolFilledRectangle, KeyAction::ToolFilledRectangle},
    {I::ToolFloodFill, KeyAction::ToolFloodFill}, {I::ToolPick, KeyAction::ToolPick},
    {I::ToolSelect, KeyAction::ToolSelect}, {I::AllLevels, KeyAction::AllLevels},
    {I::Grid, KeyAction::Grid},
};

// The key table's actions for the items that do the same; the key table
// carries them out with the keys the player chose, the menu only shows them.
constexpr struct {
  MenuId id;
  // Used by ItemState only. ShortcutItem does not search this table, so a key listed here is not
  // carried out a second time through the menu.
  KeyAction action;
} KeyTableHints[] = {
    {I::LoadGame, KeyAction::Load},     {I::Stop, KeyAction::Stop}, {I::PlayDemo, KeyAction::PlayDemo},
    {I::RecordDemo, KeyAction::RecordDemo}, {I::FullScreen, KeyAction::FullScreen}, {I::Speed, KeyAction::Speed},
    {I::Mute, KeyAction::Mute},
};

// Takes the array by reference so that its length is deduced. The result points into the static
// table, and is null for an item without a fixed shortcut, which AddNames accepts.
template <size_t N>
const ShortcutRow* RowIn(const ShortcutRow (&rows)[N], MenuId id) {
  for (const ShortcutRow& r : rows)
    if (r.id == id) return &r;
  return nullptr;
}

// Appends to the text, putting "; " only between names: Redo, with two chords, gets two names and
// one separator, while Undo gets a single name and none.
void AddNames(const ShortcutRow* row, std::string& text) {
  if (!row) return;
  for (const KeyChord& c : row->chords) {
    if (c.vk == 0) continue;
    if (!text.empty()) text += "; ";
    text += PortableName(c);
  }
}

// A caption of the language file may carry its key after a run of spaces
// ("Stop                    Q"); the menu shows the key in its own column.
std::string WithoutKeyHint(const std::string& caption) {
  // Two spaces in a row mark the gap, so single spaces inside a caption survive. For "Stop"
  // followed by a run of spaces and "Q", the gap is at 4 and "Stop" is returned.
  const size_t gap = caption.find("  ");
  if (gap == std::string::npos) return caption;
  return caption.substr(0, gap);
}

}  // namespace

// The span views the static table, so it and the rows behind it stay valid for the whole run.
std::span<const MenuRow> MenuTable() { return Rows; }

const MenuRow& MenuRowOf(MenuId id) {
  for (const MenuRow& r : Rows)
    if (r.id == id) return r;
  // Reached only when an id was added to MenuId without a row here, a programming mistake rather
  // than a state of the session.
  throw std::logic_error("menu id without a row");
}

MenuItemState ItemState(const Session& s, MenuId id) {
  const MenuRow& r = MenuRowOf(id);
  MenuItemState m;
  // EditorOpen, not InEditor, decides the caption, so Exit keeps its "ExitEditor" text during a
  // test play. Rows without an editorKey use the same key everywhere.
  const char* key = r.editorKey && EditorOpen(s) ? r.editorKey : r.key;
  m.caption = WithoutKeyHint(s.language.Text(r.section, key));
  // The three shortcut tables share no id, so an item's text comes from one of them at most. An id
  // added to a second table would show the keys of both, joined by "; ".
  AddNames(RowIn(Shortcuts, id), m.shortcut);
  for (const auto& hint : ChosenShortcuts) {
    if (hint.id != id) continue;
    for (const NamedKey& k : s.config.keys.Of(hint.action)) {
      if (!m.shortcut.empty()) m.shortcut += "; ";
      m.shortcut += PortableName(ChordOf(k));
    }
  }
  for (const auto& hint : KeyTableHints) {
    if (hint.id != id) continue;
    for (const NamedKey& k : s.config.keys.Of(hint.action)) {
      if (!m.shortcut.empty()) m.shortcut += "; ";
      m.shortcut += PortableName(ChordOf(k));
    }
  }
  // The two answers are independent: Load Game is hidden in the editor yet still reports enabled.
  // Whoever acts on an item has to test both, as ShortcutItem does.
  m.visible = r.visible(s);
  m.enabled = r.enabled(s);
  // The null test comes first because most rows have no checked function; those report unchecked.
  m.checked = r.checked && r.checked(s);
  return m;
}

// The editor keeps its menus in full screen: its tools live there.
bool MenuBarVisible(const Session& s) { return !s.fullScreen || InEditor(s); }

std::optional<MenuId> FixedShortcutItem(const KeyChord& chord) {
  for (const ShortcutRow& r : Shortcuts)
    for (const KeyChord& c : r.chords)
      if (c.vk != 0 && c == chord) return r.id;
  return std::nullopt;
}

// Gives nothing for actions such as Stop or Mute, which appear only in KeyTableHints.
std::optional<MenuId> ShortcutOfAction(KeyAction action) {
  for (const auto& r : ChosenShortcuts)
    if (r.action == action) return r.id;
  return std::nullopt;
}

std::optional<MenuId> ShortcutItem(const Session& s, const KeyChord& chord) {
  // Chosen keys are searched before the fixed ones, so if the player picks Ctrl+S for Grid, the
  // chord toggles the grid while that item is enabled.
  for (const auto& r : ChosenShortcuts)
    for (const NamedKey& k : s.config.keys.Of(r.action)) {
      if (!(ChordOf(k) == chord)) continue;
      const MenuRow& row = MenuRowOf(r.id);
      // A match that is hidden or greyed does not end the search. If Solve and Stop Solve were
      // given the same key, the press would reach whichever is enabled at that moment, and a later
      // table may still answer.
      if (row.visible(s) && row.enabled(s)) return r.id;
    }
  for (const ShortcutRow& r : Shortcuts)
    for (const KeyChord& c : r.chords) {
      if (c.vk == 0 || !(c == chord)) continue;
      const MenuRow& row = MenuRowOf(r.id);
      if (row.visible(s) && row.enabled(s)) return r.id;
    }
  return std::nullopt;
}

}  // namespace gravlin

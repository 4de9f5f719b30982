// The key router: every key press in the main window is resolved once, by
// the shell mode and by what has the focus, to exactly one outcome, so that
// a key is never both typed into a field and a command, and a shortcut acts
// wherever the focus is inside the window.
#pragma once

#include <optional>

#include "shell/app/commands.h"
#include "shell/app/menu_table.h"
#include "shell/app/session.h"

namespace gravlin {

// What has the keyboard inside the main window.
enum class FocusKind {
  Surface,  // the play surface
  Field,    // a text field
  List,     // a list or drop-down
  Button,   // a button or check box
  Dialog,   // a dialog or message box over the window
};

// The shell mode as the keys see it: a test play is play with the editor's menus.
enum class KeyMode { Title, Playing, Editor, TestPlay };

enum class KeyOutcome {
  Control,    // the focused control's own: a field's editing, a button's press, a list's move
  Command,    // a menu item's shortcut or the key table
  GameInput,  // only a game key, read as held by the rules
  Nothing,
};

struct KeyRoute {
  KeyOutcome outcome = KeyOutcome::Nothing;
  std::optional<MenuId> item;  // Command: the item whose shortcut it is; none: the key table
  bool holds = false;          // the press counts as held for the rules' reads
  bool operator==(const KeyRoute&) const = default;
};

// The mode the keys of the session see.
KeyMode KeyModeOf(const Session& s);
// Whether the key is one the rules read as held (shell/app/held_keys.h).
bool IsGameKey(int vk);
// The same with the move and snap keys the player chose.
bool IsGameKey(const Session& s, int vk);
// Where a press goes now. Auto-repeats resolve the same way.
KeyRoute RouteKey(const Session& s, FocusKind focus, const KeyPress& key);
// Resolves a press and carries it out. True when the focused control is to
// handle the key itself (KeyOutcome::Control), false when it was consumed.
bool KeyDown(Session& s, FocusKind focus, const KeyPress& key, bool autoRepeat);
// A key went up, wherever the focus is.
void KeyUp(Session& s, int vk);

}  // namespace gravlin

// Options > Keys without its window: the keys and pad buttons being chosen,
// the rule that refuses a key another action already answers to in a mode
// both act in, and putting a choice in force at once.
#pragma once

#include <optional>
#include <string>

#include "settings/key_bindings.h"
#include "settings/pad_bindings.h"
#include "shell/app/menu_table.h"
#include "shell/app/session.h"

namespace gravlin {

struct KeyChoice {
  KeyBindings keys = DefaultKeyBindings();
  PadBindings pads = DefaultPadBindings();
  bool operator==(const KeyChoice&) const = default;
};

// Who already answers to a key: another action, or a menu item whose own
// fixed shortcut it is (the editor's Ctrl+S, Ctrl+Z and the like).
struct KeyOwner {
  std::optional<KeyAction> action;
  std::optional<MenuId> item;
  bool operator==(const KeyOwner&) const = default;
};

// The shell modes (KeyMode bits) in which an action's keys act.
unsigned KeyActionModes(KeyAction a);
// The other action or item that answers to the key in a mode the action acts
// in; none when the key is free for it. Keys of the play actions count by
// the key alone (they are held whatever the modifiers), menu items' by the
// exact chord, the key table's commands by chord, a plain key also answering
// with modifiers.
std::optional<KeyOwner> KeyTakenBy(const KeyBindings& b, KeyAction action, const NamedKey& key);
// Makes the key the action's key number slot (0 or 1; past its keys it is
// added). A key the action has already only moves. False, with the owner,
// when another one has it; nothing changes then.
bool ChooseKey(KeyBindings& b, KeyAction action, size_t slot, const NamedKey& key, KeyOwner* owner);
// Removes the action's key number slot; the one after it moves up.
void ClearKey(KeyBindings& b, KeyAction action, size_t slot);
// Makes the button the only one of a pad action; false, with the other
// action, when that one has it. A button already the action's is kept alone.
bool ChoosePadButton(PadBindings& p, KeyAction action, PadButton button, KeyAction* owner);
// The choice in force now.
KeyChoice CurrentKeyChoice(const Session& s);
// Puts the choice in force at once (the router, the held keys, the pads and
// the menus' shortcuts) and stores it in "Gravlin.ini"; false with the
// reason when the file could not be written (the choice holds all the same).
bool ApplyKeyChoice(Session& s, const KeyChoice& choice, FileProblem* problem);
// Options > Keys: the dialog.
void KeysClick(Session& s);

}  // namespace gravlin

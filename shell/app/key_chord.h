// A key with its modifiers, as menus show it and the key router matches it.
#pragma once

#include <string>

#include "settings/key_bindings.h"
#include "shell/app/held_keys.h"

namespace gravlin {

struct KeyChord {
  int vk = 0;  // virtual-key code (shell/app/virtual_keys.h)
  bool shift = false, ctrl = false, alt = false;
  bool operator==(const KeyChord&) const = default;
};

// The chord in the toolkit's portable key names ("Ctrl+Shift+S", "Alt+Return").
std::string PortableName(const KeyChord& chord);

// The key code of a portable key name ("Right", "D", "="); 0 for none.
int KeyCodeOfName(const std::string& name);
// The key a press chooses in Options > Keys; its key is empty for a key
// the settings cannot name (the keypad's digits).
NamedKey NamedKeyOf(const KeyChord& chord);
// The chord of a key chosen in the settings.
KeyChord ChordOf(const NamedKey& key);
// Whether the press is one of the action's chosen keys: the same key with
// at least the chosen modifiers (a plain key answers with any of them).
bool ChosenKeyMatches(const KeyBindings& bindings, KeyAction action, const KeyChord& press);
// The keyboard keys the rules read for the chosen move and snap keys.
PlayKeys PlayKeysOf(const KeyBindings& bindings);

}  // namespace gravlin

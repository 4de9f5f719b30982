// A key with its modifiers, as menus show it and the key router matches it.
#pragma once

#include <string>

namespace gravlin {

struct KeyChord {
  int vk = 0;  // virtual-key code (shell/app/virtual_keys.h)
  bool shift = false, ctrl = false, alt = false;
  bool operator==(const KeyChord&) const = default;
};

// The chord in the toolkit's portable key names ("Ctrl+Shift+S", "Alt+Return").
std::string PortableName(const KeyChord& chord);

}  // namespace gravlin

#include "shell/app/key_chord.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

std::string KeyName(int key) {
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  switch (key) {
    case vk::Return: return "Return";
    case vk::Escape: return "Esc";
    case vk::Space: return "Space";
    case vk::Left: return "Left";
    case vk::Up: return "Up";
    case vk::Right: return "Right";
    case vk::Down: return "Down";
    case vk::Equals: return "=";
    case vk::Comma: return ",";
    case vk::Minus: return "-";
    case vk::Period: return ".";
    case vk::LeftBracket: return "[";
    case vk::RightBracket: return "]";
    default: return {};
  }
}

}  // namespace

std::string PortableName(const KeyChord& chord) {
  std::string name;
  if (chord.ctrl) name += "Ctrl+";
  if (chord.alt) name += "Alt+";
  if (chord.shift) name += "Shift+";
  return name + KeyName(chord.vk);
}

}  // namespace gravlin

/*
 * Turns keys between virtual-key codes as presses bring them, names as the settings store them,
 * and the text that menus show. KeyName is the one source of names and KeyCodeOfName searches it
 * backwards, so both directions agree. On top of that pair, ChosenKeyMatches compares a press with
 * an action's bindings, and PlayKeysOf gives HeldKeys its plain codes.
 */
#include "shell/app/key_chord.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

// A key newly named in the switch must join NamedCodes too, or its name is turned back into 0.
std::string KeyName(int key) {
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  switch (key) {
    case vk::Back: return "Backspace";
    case vk::Tab: return "Tab";
    case vk::Control: return "Ctrl";
    case vk::Delete: return "Del";
    case vk::Home: return "Home";
    case vk::End: return "End";
    case vk::F2: return "F2";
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

// Every code KeyName names, so that a name can be turned back.
constexpr int NamedCodes[] = {vk::Back,  vk::Tab,    vk::Control, vk::Delete, vk::Home,        vk::End,
                              vk::F2,    vk::Return, vk::Escape,  vk::Space,  vk::Left,        vk::Up,
                              vk::Right, vk::Down,   vk::Equals,  vk::Comma,  vk::Minus,       vk::Period,
                              vk::LeftBracket, vk::RightBracket};

}  // namespace

int KeyCodeOfName(const std::string& name) {
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  // Each code listed must have a name, or an empty name would find it instead of giving 0.
  for (int code : NamedCodes)
    if (KeyName(code) == name) return code;
  return 0;
}

NamedKey NamedKeyOf(const KeyChord& chord) { return {KeyName(chord.vk), chord.shift, chord.ctrl, chord.alt}; }

KeyChord ChordOf(const NamedKey& key) { return {KeyCodeOfName(key.key), key.shift, key.ctrl, key.alt}; }

bool ChosenKeyMatches(const KeyBindings& bindings, KeyAction action, const KeyChord& press) {
  for (const NamedKey& k : bindings.Of(action)) {
    const KeyChord c = ChordOf(k);
    // An unknown name gives code 0 and never matches. A chosen D answers to Shift+D as well, but a
    // chosen Shift+D needs Shift down.
    if (c.vk != 0 && c.vk == press.vk && (!c.shift || press.shift) && (!c.ctrl || press.ctrl) && (!c.alt || press.alt))
      return true;
  }
  return false;
}

PlayKeys PlayKeysOf(const KeyBindings& bindings) {
  const auto codes = [&](KeyAction a) {
    std::vector<int> v;
    // Modifiers are dropped, as held keys are read by code alone, and unknown names are left out.
    // An action without a usable key gets an empty list, not the default of PlayKeys.
    for (const NamedKey& k : bindings.Of(a))
      if (const int code = KeyCodeOfName(k.key); code != 0) v.push_back(code);
    return v;
  };
  PlayKeys p;
  p.up = codes(KeyAction::Up);
  p.down = codes(KeyAction::Down);
  p.left = codes(KeyAction::Left);
  p.right = codes(KeyAction::Right);
  p.snap = codes(KeyAction::Snap);
  return p;
}

std::string PortableName(const KeyChord& chord) {
  std::string name;
  if (chord.ctrl) name += "Ctrl+";
  if (chord.alt) name += "Alt+";
  if (chord.shift) name += "Shift+";
  return name + KeyName(chord.vk);
}

}  // namespace gravlin

#include "shell/app/key_router.h"

#include "shell/app/key_chord.h"
#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

bool Letter(int vk) { return vk >= 'A' && vk <= 'Z'; }
bool Digit(int vk) { return (vk >= '0' && vk <= '9') || (vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9); }
bool Modifier(int vk) { return vk == vk::Shift || vk == vk::Control || vk == vk::Alt; }

// A field's own keys: typing, moving and selecting in its text, the
// clipboard, stepping by its up-down and leaving it by Tab.
bool FieldKey(const KeyPress& k) {
  if (k.alt) return false;
  if (k.ctrl) return !k.shift && (k.vk == 'A' || k.vk == 'C' || k.vk == 'X' || k.vk == 'V');
  if (Letter(k.vk) || Digit(k.vk)) return true;  // refused or typed, but the field's
  switch (k.vk) {
    case vk::Back: case vk::Delete: case vk::Left: case vk::Right: case vk::Home: case vk::End:
    case vk::Up: case vk::Down: case vk::Tab: return true;
    default: return false;
  }
}

bool ButtonKey(const KeyPress& k) {
  if (k.ctrl || k.alt) return false;
  return k.vk == vk::Space || k.vk == vk::Return || k.vk == vk::Tab;
}

bool ListKey(const KeyPress& k) {
  if (k.ctrl || k.alt) return false;
  if (Letter(k.vk) || Digit(k.vk)) return true;
  switch (k.vk) {
    case vk::Up: case vk::Down: case vk::Home: case vk::End: case vk::Space: case vk::Return: case vk::Tab:
      return true;
    default: return false;
  }
}

// Whether a chosen key with Ctrl or Alt is the press (Alt+Return for full
// screen): such a chord is the key table's own, also in the editor.
bool ChosenChord(const KeyBindings& b, const KeyChord& press) {
  for (size_t i = 0; i < KeyActionCount; ++i)
    for (const NamedKey& k : b.keys[i])
      if ((k.ctrl || k.alt) && ChordOf(k).vk == press.vk && (!k.ctrl || press.ctrl) && (!k.alt || press.alt) &&
          (!k.shift || press.shift))
        return true;
  return false;
}

bool ControlKeeps(FocusKind focus, const KeyPress& k) {
  switch (focus) {
    case FocusKind::Field: return FieldKey(k);
    case FocusKind::Button: return ButtonKey(k);
    case FocusKind::List: return ListKey(k);
    case FocusKind::Surface: case FocusKind::Dialog: return false;
  }
  return false;
}

}  // namespace

KeyMode KeyModeOf(const Session& s) {
  switch (s.mode) {
    case ShellMode::Title: return KeyMode::Title;
    case ShellMode::Editor: return KeyMode::Editor;
    case ShellMode::Playing: return s.editor.testMode ? KeyMode::TestPlay : KeyMode::Playing;
  }
  return KeyMode::Title;
}

bool IsGameKey(int key) {
  switch (key) {
    case 'K': case 'J': case 'H': case 'L': case 'Z':
    case vk::Up: case vk::Down: case vk::Left: case vk::Right:
    case vk::Numpad0 + 8: case vk::Numpad0 + 2: case vk::Numpad0 + 4: case vk::Numpad0 + 6:
    case vk::Space: case vk::Control: return true;
    default: return false;
  }
}

bool IsGameKey(const Session& s, int key) {
  if (IsGameKey(key) && key != 'K' && key != 'J' && key != 'H' && key != 'L' && key != vk::Up && key != vk::Down &&
      key != vk::Left && key != vk::Right && key != vk::Control)
    return true;  // the keypad, Z and Space, which cannot be chosen away
  const PlayKeys& p = s.keys.Chosen();
  for (const std::vector<int>* v : {&p.up, &p.down, &p.left, &p.right, &p.snap})
    for (int k : *v)
      if (k == key) return true;
  return false;
}

KeyRoute RouteKey(const Session& s, FocusKind focus, const KeyPress& key) {
  // A dialog's keys are its own; the window does nothing with them.
  if (focus == FocusKind::Dialog) return {};
  if (ControlKeeps(focus, key)) return {KeyOutcome::Control, std::nullopt, false};
  const bool holds = IsGameKey(s, key.vk) && (focus == FocusKind::Surface || focus == FocusKind::Button);
  if (const auto item = ShortcutItem(s, KeyChord{key.vk, key.shift, key.ctrl, key.alt}))
    return {KeyOutcome::Command, item, holds};
  const KeyMode mode = KeyModeOf(s);
  // In the editor Ctrl is no game key: a chord with Ctrl that is no item's
  // shortcut must not reach the letter's row (Ctrl+S is Save, never Speed).
  // Full screen's chord (Alt+Enter) is the key table's own.
  const bool chord = (key.ctrl || key.alt) && !Modifier(key.vk) && !ChosenChord(s.config.keys, KeyChord{key.vk, key.shift, key.ctrl, key.alt});
  if (mode == KeyMode::Editor && chord) return {};
  if (KeyTableMatches(s, key)) return {KeyOutcome::Command, std::nullopt, holds};
  const bool play = mode == KeyMode::Playing || mode == KeyMode::TestPlay;
  if (play && IsGameKey(s, key.vk)) return {KeyOutcome::GameInput, std::nullopt, holds};
  return {KeyOutcome::Nothing, std::nullopt, holds};
}

bool KeyDown(Session& s, FocusKind focus, const KeyPress& key, bool autoRepeat) {
  const KeyRoute r = RouteKey(s, focus, key);
  // Game keys are held state: an auto-repeated press changes nothing.
  if (r.holds && !autoRepeat) s.keys.Press(key.vk);
  if (r.outcome != KeyOutcome::Command) return r.outcome == KeyOutcome::Control;
  if (r.item) {
    MenuRowOf(*r.item).command(s);
  } else {
    FormKeyDown(s, key);
  }
  return false;
}

void KeyUp(Session& s, int vk) { s.keys.Release(vk); }

}  // namespace gravlin

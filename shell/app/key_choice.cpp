/*
 * Decides whether a key or pad button may be given to an action, changes the bindings, and puts a
 * finished choice in force. ChooseKey asks KeyTakenBy, which compares the new chord with the keys
 * of the actions that share a mode with it; ChoosePadButton compares buttons by itself. Both work
 * on bindings passed in, so the session keeps its keys until ApplyKeyChoice copies the choice
 * there and then saves it.
 */
#include "shell/app/key_choice.h"

#include <algorithm>

#include "base/profile_file.h"
#include "shell/app/key_chord.h"
#include "shell/app/key_router.h"

namespace gravlin {

namespace {

using A = KeyAction;

constexpr unsigned Bit(KeyMode m) { return 1u << static_cast<unsigned>(m); }
constexpr unsigned Play = Bit(KeyMode::Playing) | Bit(KeyMode::TestPlay);
// With Title, Playing, Editor and TestPlay as bits 1, 2, 4 and 8, Play is 10 and Everywhere 15.
constexpr unsigned Everywhere = Bit(KeyMode::Title) | Play | Bit(KeyMode::Editor);

// The play actions are read as held keys, whatever modifiers are down.
bool Held(KeyAction a) { return IsPadAction(a); }

// Whether a press of chord b has at least the modifiers of a.
bool Within(const KeyChord& a, const KeyChord& b) {
  return (!a.shift || b.shift) && (!a.ctrl || b.ctrl) && (!a.alt || b.alt);
}

// Whether one press could act for both actions.
bool Overlap(KeyAction a, const KeyChord& ca, KeyAction b, const KeyChord& cb) {
  // Code 0 stands for a key without a known name; two of those must not count as the same key.
  if (ca.vk == 0 || ca.vk != cb.vk) return false;
  if (Held(a) || Held(b)) return true;
  // A menu item's shortcut takes its chord exactly, before the key table.
  if (ShortcutOfAction(a) || ShortcutOfAction(b)) return ca == cb;
  // M and Ctrl+M clash, since a Ctrl+M press has all that either asks for; Shift+M and Ctrl+M do
  // not, as neither contains the other.
  if (!Within(ca, cb) && !Within(cb, ca)) return false;
  // Play demo steps aside for a record key that is its key with more
  // modifiers (D and Shift+D).
  if (a == A::PlayDemo && b == A::RecordDemo && Within(ca, cb) && !(ca == cb)) return false;
  // The same exception from the other side, as KeyTakenBy may be asked for either of the two
  // actions.
  if (b == A::PlayDemo && a == A::RecordDemo && Within(cb, ca) && !(ca == cb)) return false;
  return true;
}

}  // namespace

unsigned KeyActionModes(KeyAction a) {
  switch (a) {
    case A::Up: case A::Down: case A::Left: case A::Right: case A::Snap: case A::Pause: return Play;
    case A::NextCave: return Bit(KeyMode::Playing);
    case A::Load: return Bit(KeyMode::Title) | Bit(KeyMode::Playing);
    case A::GiveUp: case A::Stop: case A::PlayDemo: case A::RecordDemo: case A::Mute: case A::Speed:
    case A::FullScreen: return Everywhere;
    case A::Test: return Bit(KeyMode::Editor) | Bit(KeyMode::TestPlay);
    case A::NextTool: case A::PreviousTool: case A::PreviousCave: case A::NextCaveInEditor: case A::PreviousLevel:
    case A::NextLevel: case A::ToolPencil: case A::ToolLine: case A::ToolRectangle: case A::ToolFilledRectangle:
    case A::ToolFloodFill: case A::ToolPick: case A::ToolSelect: case A::AllLevels: case A::Grid: case A::Solve:
    case A::StopSolve: return Bit(KeyMode::Editor);
  }
  return 0;
}

std::optional<KeyOwner> KeyTakenBy(const KeyBindings& b, KeyAction action, const NamedKey& key) {
  const KeyChord chord = ChordOf(key);
  const unsigned modes = KeyActionModes(action);
  // The editor's own shortcuts come before its key table.
  if (modes & Bit(KeyMode::Editor))
    if (const std::optional<MenuId> item = FixedShortcutItem(chord)) return KeyOwner{std::nullopt, item};
  for (size_t i = 0; i < KeyActionCount; ++i) {
    const auto other = static_cast<KeyAction>(i);
    // Actions that share no mode may have the same key: NextCave (2) and Grid (4) give 2 & 4 = 0,
    // while NextCave and Up (10) give 2.
    if (other == action || (KeyActionModes(other) & modes) == 0) continue;
    for (const NamedKey& k : b.Of(other))
      if (Overlap(action, chord, other, ChordOf(k))) return KeyOwner{other, std::nullopt};
  }
  return std::nullopt;
}

bool ChooseKey(KeyBindings& b, KeyAction action, size_t slot, const NamedKey& key, KeyOwner* owner) {
  std::vector<NamedKey>& keys = b.keys[static_cast<size_t>(action)];
  const bool own = std::find(keys.begin(), keys.end(), key) != keys.end();
  if (const std::optional<KeyOwner> taken = own ? std::nullopt : KeyTakenBy(b, action, key)) {
    if (owner) *owner = *taken;
    return false;
  }
  // Removed first so that the key is never listed twice: with {A, B}, putting A in slot 1 leaves
  // {B}; slot 1 is then past the end, so A is added, giving {B, A}.
  std::erase(keys, key);
  if (slot < keys.size()) {
    keys[slot] = key;
  } else {
    keys.push_back(key);
  }
  return true;
}

void ClearKey(KeyBindings& b, KeyAction action, size_t slot) {
  std::vector<NamedKey>& keys = b.keys[static_cast<size_t>(action)];
  if (slot < keys.size()) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(slot));
}

bool ChoosePadButton(PadBindings& p, KeyAction action, PadButton button, KeyAction* owner) {
  // The cast needs the pad actions to be the first PadActionCount values of KeyAction.
  for (size_t i = 0; i < PadActionCount; ++i) {
    const auto other = static_cast<KeyAction>(i);
    const std::vector<PadButton>& has = p.Of(other);
    if (other != action && std::find(has.begin(), has.end(), button) != has.end()) {
      if (owner) *owner = other;
      return false;
    }
  }
  p.Of(action) = {button};
  return true;
}

KeyChoice CurrentKeyChoice(const Session& s) { return {s.config.keys, s.config.pads}; }

bool ApplyKeyChoice(Session& s, const KeyChoice& choice, FileProblem* problem) {
  s.config.keys = choice.keys;
  s.config.pads = choice.pads;
  s.keys.Clear();  // a key held under its old meaning counts again at its next press
  s.keys.Choose(PlayKeysOf(choice.keys));
  s.keys.ChoosePads(choice.pads);
  s.window->MenusChanged();
  const std::string path = s.folders.ConfigFile();
  // The session is changed before the file is touched, so a failed save leaves the choice in
  // force. Loading first lets the save start from what the file holds now.
  ProfileFile file = ProfileFile::Load(path);
  StoreKeyBindings(file, choice.keys);
  StorePadBindings(file, choice.pads);
  return file.Save(path, problem);
}

void KeysClick(Session& s) { s.window->ShowKeysDialog(); }

}  // namespace gravlin

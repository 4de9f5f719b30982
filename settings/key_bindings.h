// The keys the player chose for the actions of the keyboard table, kept in
// "Gravlin.ini", section Keys, one line per action of up to two keys in the
// toolkit's portable key names ("Right=Right, L", "RecordDemo=Shift+D").
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/profile_file.h"

namespace gravlin {

enum class KeyAction {
  Up, Down, Left, Right, Snap,  // the play keys the rules read as held
  GiveUp, Pause, NextCave, Stop, PlayDemo, RecordDemo, Load, Mute, Speed, FullScreen,
  NextTool, PreviousTool, PreviousCave, NextCaveInEditor, PreviousLevel, NextLevel, Test,  // the editor's
  // The editor's menu items with keys of their own.
  ToolPencil, ToolLine, ToolRectangle, ToolFilledRectangle, ToolFloodFill, ToolPick, ToolSelect, AllLevels, Grid,
  Solve, StopSolve,
};

inline constexpr size_t KeyActionCount = static_cast<size_t>(KeyAction::StopSolve) + 1;
inline constexpr size_t MaxKeysPerAction = 2;

// One key with its modifiers, the key by its portable name ("D", "Return", "=").
struct NamedKey {
  std::string key;
  bool shift = false, ctrl = false, alt = false;
  bool operator==(const NamedKey&) const = default;
};

struct KeyBindings {
  std::array<std::vector<NamedKey>, KeyActionCount> keys;  // by KeyAction, at most two each
  bool operator==(const KeyBindings&) const = default;
  // The keys of one action.
  const std::vector<NamedKey>& Of(KeyAction a) const { return keys[static_cast<size_t>(a)]; }
};

// The action's key in section Keys ("Right", "GiveUp", "EditorNextCave").
const char* KeyActionName(KeyAction a);
// Whether the portable name is one of the keys the game can tell apart.
bool IsKnownKeyName(const std::string& name);
// The keys the game has always used.
KeyBindings DefaultKeyBindings();
// A line's value ("Shift+D, Right") read as keys, an empty one as no key;
// false when any part is not a known key or it names more than two keys.
bool ParseKeyList(const std::string& text, std::vector<NamedKey>& out);
// The keys as one line's value, the way ParseKeyList reads them.
std::string KeyListText(const std::vector<NamedKey>& keys);
// Reads section Keys; a missing or unreadable line keeps its default and
// says so in one line to warn. Without any line of the section, as before
// keys could be chosen, every default holds silently.
KeyBindings ReadKeyBindings(const ProfileFile& file, const std::function<void(const std::string&)>& warn);
// Writes one line per action into section Keys, keeping the rest of the file.
void StoreKeyBindings(ProfileFile& file, const KeyBindings& bindings);

}  // namespace gravlin

/*
 * Converts key bindings between their text in the settings file and lists of NamedKey. One table
 * gives each action its name in the file and its default keys, and the array index ties a row to
 * the same slot of KeyBindings. Reading starts from the defaults and replaces an action only when
 * its line parses, while storing writes text that ParseKeyList takes back.
 */
#include "settings/key_bindings.h"

#include <algorithm>
#include <string_view>

namespace gravlin {

namespace {

// name is the entry's key in the file, so changing one makes existing files look as if that line
// were missing. defaults is parsed like a player's own line.
struct ActionRow {
  const char* name;
  const char* defaults;
};

// In the order of KeyAction.
constexpr ActionRow Actions[KeyActionCount] = {
    {"Up", "Up, K"},           {"Down", "Down, J"},         {"Left", "Left, H"},
    {"Right", "Right, L"},     {"Snap", "Ctrl"},            {"GiveUp", "Esc"},
    {"Pause", "P"},            {"NextCave", "N"},           {"Stop", "Q"},
    {"PlayDemo", "D"},         {"RecordDemo", "Shift+D"},   {"Load", "L"},
    {"Mute", "M"},             {"Speed", "S"},              {"FullScreen", "Alt+Return"},
    {"EditorNextTool", "."},   {"EditorPreviousTool", ","}, {"EditorPreviousCave", "-"},
    {"EditorNextCave", "="},   {"EditorPreviousLevel", "["}, {"EditorNextLevel", "]"},
    {"EditorTest", "T"},
    {"EditorPencil", "P"},     {"EditorLine", "N"},         {"EditorRectangle", "R"},
    {"EditorFilledRectangle", "F"}, {"EditorFloodFill", "B"}, {"EditorPick", "I"},
    {"EditorSelect", "A"},     {"EditorAllLevels", "E"},    {"EditorGrid", "G"},
    {"EditorSolve", "Ctrl+L"}, {"EditorStopSolve", "Ctrl+Shift+L"},
};

// The named keys besides letters and digits.
constexpr std::string_view OtherKeys[] = {"Return", "Esc", "Space", "Left", "Up", "Right", "Down", "Ctrl", "Tab",
                                          "Backspace", "Del", "Home", "End", "F2", "=", ",", "-", ".", "[", "]"};

std::string Trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

// "Ctrl+Shift+S"; the key's own name may be "+" only as the last part.
bool ParseKey(const std::string& text, NamedKey& key) {
  std::string rest = text;
  for (;;) {
    const size_t plus = rest.find('+');
    // A plus sign in last place belongs to the key name and ends the search for modifiers.
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    const std::string mod = rest.substr(0, plus);
    // Modifiers may come in any order but only once each: "Ctrl+Ctrl+S" fails. A lone "Ctrl" never
    // gets here and counts as a key.
    if (mod == "Ctrl" && !key.ctrl) key.ctrl = true;
    else if (mod == "Shift" && !key.shift) key.shift = true;
    else if (mod == "Alt" && !key.alt) key.alt = true;
    else return false;
    rest = rest.substr(plus + 1);
  }
  if (!IsKnownKeyName(rest)) return false;
  key.key = rest;
  return true;
}

}  // namespace

// The action is used as an index without a check, so it has to be a real row.
const char* KeyActionName(KeyAction a) { return Actions[static_cast<size_t>(a)].name; }

bool IsKnownKeyName(const std::string& name) {
  // Letters are accepted in upper case only; "k" is refused.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
  return std::find(std::begin(OtherKeys), std::end(OtherKeys), name) != std::end(OtherKeys);
}

// Fills out only on success. ReadKeyBindings depends on that to keep the default when a line is
// unreadable.
bool ParseKeyList(const std::string& text, std::vector<NamedKey>& out) {
  // An action may have no key at all: the player cleared them.
  if (Trimmed(text).empty()) {
    out.clear();
    return true;
  }
  // Parts are split at commas; a comma where a key is still due ("," or
  // "Ctrl+,") is the comma key itself.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    const std::string sofar = Trimmed(parts.back());
    // "Ctrl+,, K" splits into "Ctrl+," and "K": the first comma follows a plus and is the key, the
    // second ends the part. A trailing comma as in "K," leaves an empty part, which makes the list
    // unreadable.
    if (c == ',' && !sofar.empty() && sofar.back() != '+') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  std::vector<NamedKey> keys;
  for (const std::string& raw : parts) {
    NamedKey key;
    if (!ParseKey(Trimmed(raw), key)) return false;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  // Repeats are already gone, so they do not count towards the limit.
  if (keys.size() > MaxKeysPerAction) return false;
  out = keys;
  return true;
}

// Modifiers come out in a fixed order, so "Shift+Ctrl+S" is written back as "Ctrl+Shift+S". An
// empty list gives empty text, which reads back as no keys.
std::string KeyListText(const std::vector<NamedKey>& keys) {
  std::string text;
  for (const NamedKey& k : keys) {
    if (!text.empty()) text += ", ";
    if (k.ctrl) text += "Ctrl+";
    if (k.alt) text += "Alt+";
    if (k.shift) text += "Shift+";
    text += k.key;
  }
  return text;
}

KeyBindings DefaultKeyBindings() {
  KeyBindings b;
  // The parse result is not looked at, so a mistyped default in the table would silently leave its
  // action without keys.
  for (size_t i = 0; i < KeyActionCount; ++i) ParseKeyList(Actions[i].defaults, b.keys[i]);
  return b;
}

KeyBindings ReadKeyBindings(const ProfileFile& file, const std::function<void(const std::string&)>& warn) {
  KeyBindings b = DefaultKeyBindings();
  // A file without any line of the section was written before keys could be
  // chosen: the defaults hold without a word.
  bool any = false;
  for (const ActionRow& row : Actions) any = any || file.Find("Keys", row.name).has_value();
  if (!any) return b;
  for (size_t i = 0; i < KeyActionCount; ++i) {
    const std::optional<std::string> text = file.Find("Keys", Actions[i].name);
    // A missing line keeps the default, whereas a line with empty text means the action has no
    // key.
    if (!text) {
      warn(std::string("Gravlin.ini: [Keys] ") + Actions[i].name + " is missing; using " + Actions[i].defaults);
    } else if (!ParseKeyList(*text, b.keys[i])) {
      warn(std::string("Gravlin.ini: [Keys] ") + Actions[i].name + "=" + *text + " is not readable; using " +
           Actions[i].defaults);
    }
  }
  return b;
}

void StoreKeyBindings(ProfileFile& file, const KeyBindings& bindings) {
  // Actions without keys are written as well; otherwise the next start would report them missing
  // and bring their defaults back.
  for (size_t i = 0; i < KeyActionCount; ++i) file.Set("Keys", Actions[i].name, KeyListText(bindings.keys[i]));
}

}  // namespace gravlin

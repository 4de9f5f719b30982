/*
 * Translates between the lines of section Pad and lists of buttons. Reading starts from the
 * defaults and replaces an action's list only when its line parses; storing writes the lists back
 * as text that ParsePadButtons accepts. ButtonNames serves both directions, so a button's place
 * there must equal its PadButton value.
 */
#include "settings/pad_bindings.h"

#include <algorithm>
#include <string_view>

namespace gravlin {

namespace {

// In the order of PadButton.
constexpr const char* ButtonNames[PadButtonCount] = {"DPadUp", "DPadDown", "DPadLeft", "DPadRight", "A",
                                                     "B",      "X",        "Y",        "LeftShoulder",
                                                     "RightShoulder"};

// In the order of KeyAction, up to Snap: DefaultPadBindings as text.
constexpr const char* Defaults[PadActionCount] = {"DPadUp", "DPadDown", "DPadLeft", "DPadRight", "A, B, X"};

std::string Trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

// Works because the pad actions are the first values of KeyAction, so indexes 0 to 4 are Up to
// Snap.
KeyAction ActionAt(size_t i) { return static_cast<KeyAction>(i); }

}  // namespace

const char* PadButtonName(PadButton b) { return ButtonNames[static_cast<size_t>(b)]; }

bool ParsePadButtons(const std::string& text, std::vector<PadButton>& out) {
  std::vector<PadButton> buttons;
  if (!Trimmed(text).empty()) {
    size_t from = 0;
    for (;;) {
      const size_t comma = text.find(',', from);
      // At the last part comma is npos, and substr cuts the overlong count down to the end of the
      // text.
      const std::string part = Trimmed(std::string_view(text).substr(from, comma - from));
      const auto* at = std::find_if(std::begin(ButtonNames), std::end(ButtonNames),
                                    [&](const char* n) { return part == n; });
      // Names must match exactly, case included. An empty part matches none, so "A,,B" and "A,"
      // are refused.
      if (at == std::end(ButtonNames)) return false;
      const auto b = static_cast<PadButton>(at - std::begin(ButtonNames));
      // A repeated button is dropped: "A, B, A" gives A and B.
      if (std::find(buttons.begin(), buttons.end(), b) == buttons.end()) buttons.push_back(b);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }
  // Written only once every part is known, so after a failure the caller's list, here the default
  // in ReadPadBindings, is untouched.
  out = buttons;
  return true;
}

std::string PadButtonsText(const std::vector<PadButton>& buttons) {
  std::string text;
  for (PadButton b : buttons) {
    if (!text.empty()) text += ", ";
    text += PadButtonName(b);
  }
  return text;
}

PadBindings ReadPadBindings(const ProfileFile& file, const std::function<void(const std::string&)>& warn) {
  PadBindings p = DefaultPadBindings();
  bool any = false;
  for (size_t i = 0; i < PadActionCount; ++i) any = any || file.Find("Pad", KeyActionName(ActionAt(i))).has_value();
  if (!any) return p;
  for (size_t i = 0; i < PadActionCount; ++i) {
    const char* name = KeyActionName(ActionAt(i));
    const std::optional<std::string> text = file.Find("Pad", name);
    if (!text) {
      warn(std::string("Gravlin.ini: [Pad] ") + name + " is missing; using " + Defaults[i]);
    } else if (!ParsePadButtons(*text, p.buttons[i])) {
      warn(std::string("Gravlin.ini: [Pad] ") + name + "=" + *text + " is not readable; using " + Defaults[i]);
    }
  }
  return p;
}

void StorePadBindings(ProfileFile& file, const PadBindings& bindings) {
  for (size_t i = 0; i < PadActionCount; ++i)
    file.Set("Pad", KeyActionName(ActionAt(i)), PadButtonsText(bindings.buttons[i]));
}

}  // namespace gravlin

// The game-pad buttons the player chose for the play actions (the four
// directions and snap), kept in "Gravlin.ini", section Pad, one line per
// action in the buttons' own names ("Snap=A, B, X"). The left stick always
// steers and Start and Back keep their keys; only these buttons are chosen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/profile_file.h"
#include "settings/key_bindings.h"

namespace gravlin {

enum class PadButton { DPadUp, DPadDown, DPadLeft, DPadRight, A, B, X, Y, LeftShoulder, RightShoulder };

inline constexpr size_t PadButtonCount = static_cast<size_t>(PadButton::RightShoulder) + 1;
// The actions a pad button can have: KeyAction::Up up to KeyAction::Snap.
inline constexpr size_t PadActionCount = static_cast<size_t>(KeyAction::Snap) + 1;

// Whether the action is one a pad button can be chosen for.
constexpr bool IsPadAction(KeyAction a) { return static_cast<size_t>(a) < PadActionCount; }

struct PadBindings {
  std::array<std::vector<PadButton>, PadActionCount> buttons;  // by KeyAction, each button once
  bool operator==(const PadBindings&) const = default;
  // The buttons of a pad action.
  const std::vector<PadButton>& Of(KeyAction a) const { return buttons[static_cast<size_t>(a)]; }
  std::vector<PadButton>& Of(KeyAction a) { return buttons[static_cast<size_t>(a)]; }
};

// The button's name in section Pad ("DPadUp", "A", "LeftShoulder").
const char* PadButtonName(PadButton b);
// The buttons the game has always used: the D-pad steers, A, B and X snap.
// Here in full, so that the pads' reader needs nothing else of the settings.
inline PadBindings DefaultPadBindings() {
  return {{{{PadButton::DPadUp}, {PadButton::DPadDown}, {PadButton::DPadLeft}, {PadButton::DPadRight},
            {PadButton::A, PadButton::B, PadButton::X}}}};
}
// A line's value ("A, B") read as buttons; an empty value is no button.
// False when a part is no button's name.
bool ParsePadButtons(const std::string& text, std::vector<PadButton>& out);
// The buttons as one line's value, the way ParsePadButtons reads them.
std::string PadButtonsText(const std::vector<PadButton>& buttons);
// Reads section Pad as ReadKeyBindings reads section Keys: a missing or
// unreadable line keeps its default and says so in one line to warn; a file
// without the section keeps every default silently.
PadBindings ReadPadBindings(const ProfileFile& file, const std::function<void(const std::string&)>& warn);
// Writes one line per action into section Pad, keeping the rest of the file.
void StorePadBindings(ProfileFile& file, const PadBindings& bindings);

}  // namespace gravlin

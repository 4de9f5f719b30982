// Options > Keys without its window: which keys are refused and why, Reset,
// and a choice put in force at once and kept in the settings file.
#include "shell/app/key_choice.h"

#include <gtest/gtest.h>

#include "shell/app/editor_glue.h"
#include "shell/app/key_router.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin::test {
namespace {

using A = KeyAction;

// The flags come in the order Shift, Ctrl, Alt and are off by default, so Key("S", false, true) is
// Ctrl+S and Key("Return", false, false, true) is Alt+Return.
NamedKey Key(const char* name, bool shift = false, bool ctrl = false, bool alt = false) {
  return {name, shift, ctrl, alt};
}

TEST(KeyChoiceTest, AKeyAnotherActionAnswersToInTheSameModeIsRefusedWithThatAction) {
  struct Case {
    const char* what;
    KeyAction action;
    size_t slot;
    NamedKey key;
    std::optional<KeyOwner> owner;  // none: stored
  };
  // An owner is either an action or a menu item, with the other part left empty, so a refusal has
  // to report the right kind as well as the right name.
  const auto by = [](KeyAction a) { return std::optional<KeyOwner>(KeyOwner{a, std::nullopt}); };
  const auto item = [](MenuId i) { return std::optional<KeyOwner>(KeyOwner{std::nullopt, i}); };
  const Case cases[] = {
      {"a free letter", A::Right, 0, Key("G"), std::nullopt},
      {"a free second key", A::Up, 1, Key("W"), std::nullopt},
      {"another move key", A::Up, 1, Key("L"), by(A::Right)},
      {"a command of play", A::Right, 1, Key("P"), by(A::Pause)},
      {"a command of every mode", A::Left, 0, Key("M"), by(A::Mute)},
      // Play keys are held whatever the modifiers: Ctrl+S would walk too.
      {"a command's letter with Ctrl", A::Down, 0, Key("S", false, true), by(A::Speed)},
      {"the same chord", A::Speed, 0, Key("Return", false, false, true), by(A::FullScreen)},
      // A plain key also answers with modifiers, so Shift+M would mute.
      {"a plain key's chord", A::Speed, 0, Key("M", true), by(A::Mute)},
      {"a chord's plain key", A::Mute, 0, Key("Return"), by(A::FullScreen)},
      {"the same letter, other modifiers", A::Speed, 0, Key("Return", false, true), std::nullopt},
      // Play demo leaves its key's chords to Record demo, not the other way.
      {"record on play's key with Shift", A::RecordDemo, 0, Key("D", true, true), std::nullopt},
      {"play on record's key without Shift", A::PlayDemo, 0, Key("D"), std::nullopt},
      {"record on the plain play key", A::RecordDemo, 0, Key("D"), by(A::PlayDemo)},
      // Modes apart: the editor's keys may be play's and back.
      {"an editor key on a play key", A::NextTool, 0, Key("P"), by(A::ToolPencil)},
      {"an editor key on a move key", A::NextTool, 0, Key("K"), std::nullopt},
      {"a play key on an editor key", A::Pause, 0, Key("["), std::nullopt},
      {"next cave of play on the editor's", A::NextCave, 0, Key("="), std::nullopt},
      {"test, also in test play", A::Test, 0, Key("K"), by(A::Up)},
      {"an editor key on a command of every mode", A::PreviousLevel, 0, Key("Q"), by(A::Stop)},
      {"load, not in the editor", A::NextTool, 0, Key("L"), std::nullopt},
      // The editor's fixed shortcuts come first there.
      {"the editor's Save", A::PreviousCave, 0, Key("S", false, true), item(MenuId::SaveCaves)},
      {"the editor's Select tool", A::Test, 0, Key("A"), by(A::ToolSelect)},
      // A menu item's chosen key acts only as shown: Shift+A is no tool's.
      {"a tool letter with Shift", A::Test, 0, Key("A", true), std::nullopt},
      {"a tool on a tool's key", A::Grid, 0, Key("B"), by(A::ToolFloodFill)},
      {"a tool on a key of the table", A::Grid, 0, Key("T"), by(A::Test)},
      {"a tool on Save", A::Grid, 1, Key("S", false, true), item(MenuId::SaveCaves)},
      {"Solve on a key of play", A::Solve, 0, Key("K"), std::nullopt},
      {"Save's letter with Alt", A::PreviousCave, 0, Key("S", false, false, true), by(A::Speed)},
      {"a fixed shortcut outside the editor", A::Pause, 0, Key("Y", false, true), std::nullopt},
      // An action's own key only moves.
      {"its own second key first", A::Right, 0, Key("L"), std::nullopt},
  };
  for (const Case& c : cases) {
    // Each row works on fresh defaults, so a key stored by one row can't block a later one. The
    // copy shows whether a refusal left a half-made change behind, such as a slot emptied before
    // the clash was found.
    KeyBindings b = DefaultKeyBindings();
    const KeyBindings before = b;
    KeyOwner owner;
    const bool stored = ChooseKey(b, c.action, c.slot, c.key, &owner);
    EXPECT_EQ(stored, !c.owner) << c.what;
    if (c.owner) {
      EXPECT_EQ(owner, *c.owner) << c.what;
      EXPECT_EQ(b, before) << c.what << ": a refused key changes nothing";
    } else {
      const std::vector<NamedKey>& keys = b.Of(c.action);
      // The size is checked before the index, since a choice can shorten the list: L put in slot 0
      // of Right turns the arrow and L into L alone, and slot 1 is then past the end.
      ASSERT_LT(c.slot, keys.size()) << c.what;
      EXPECT_EQ(keys[c.slot], c.key) << c.what;
      EXPECT_LE(keys.size(), MaxKeysPerAction) << c.what;
    }
  }
}

TEST(KeyChoiceTest, KeysMoveClearAndResetAsTheDialogShowsThem) {
  KeyBindings b = DefaultKeyBindings();
  ASSERT_TRUE(ChooseKey(b, A::Right, 0, Key("L"), nullptr));
  EXPECT_EQ(b.Of(A::Right), (std::vector<NamedKey>{Key("L")})) << "the key left the second place for the first";
  // With L alone left, slot 1 is one past the end and the choice appends: L, G. Clearing slot 0
  // then closes the gap and G moves up to it, so a slot number is good only until the next change.
  ASSERT_TRUE(ChooseKey(b, A::Right, 1, Key("G"), nullptr));
  ClearKey(b, A::Right, 0);
  EXPECT_EQ(b.Of(A::Right), (std::vector<NamedKey>{Key("G")}));
  ClearKey(b, A::Right, 1);  // there is no second key
  ClearKey(b, A::Right, 0);
  EXPECT_TRUE(b.Of(A::Right).empty());
  // A cleared key is free for another action.
  ClearKey(b, A::Mute, 0);
  // M was refused to Left in the table above because Mute held it; the cleared slot is what lets
  // Up take it here.
  EXPECT_TRUE(ChooseKey(b, A::Up, 1, Key("M"), nullptr));
  EXPECT_EQ(KeyChoice{}.keys, DefaultKeyBindings()) << "Reset";
  EXPECT_EQ(KeyChoice{}.pads, DefaultPadBindings());

  // The defaults hold each other's keys only where the table always did:
  // L is a move key and Load game.
  const KeyBindings d = DefaultKeyBindings();
  // Each default key is looked up as if its own action asked for it again. The asking action must
  // not count as the owner, or each key would report one. L clashes both ways, once when Right
  // asks and once when Load does.
  for (size_t i = 0; i < KeyActionCount; ++i)
    for (const NamedKey& k : d.keys[i]) {
      const std::optional<KeyOwner> owner = KeyTakenBy(d, static_cast<KeyAction>(i), k);
      const bool theL = k.key == "L" && (static_cast<KeyAction>(i) == A::Right || static_cast<KeyAction>(i) == A::Load);
      EXPECT_EQ(owner.has_value(), theL) << KeyActionName(static_cast<KeyAction>(i)) << " " << k.key;
    }
}

TEST(KeyChoiceTest, APadButtonIsOneActionsAndMayBeNone) {
  PadBindings p = DefaultPadBindings();
  // The start value differs from the expected one, so Snap in the check below can only have been
  // written by the refusal.
  KeyAction owner = A::Up;
  EXPECT_FALSE(ChoosePadButton(p, A::Up, PadButton::B, &owner));
  EXPECT_EQ(owner, A::Snap);
  EXPECT_EQ(p, DefaultPadBindings());
  EXPECT_TRUE(ChoosePadButton(p, A::Up, PadButton::Y, nullptr));
  EXPECT_EQ(p.Of(A::Up), (std::vector<PadButton>{PadButton::Y}));
  // Taking A makes Snap give up its other buttons, B among them. That is why Right gets B below
  // although Up was refused it at the start.
  EXPECT_TRUE(ChoosePadButton(p, A::Snap, PadButton::A, nullptr));
  EXPECT_EQ(p.Of(A::Snap), (std::vector<PadButton>{PadButton::A})) << "one button replaces several";
  EXPECT_TRUE(ChoosePadButton(p, A::Right, PadButton::B, nullptr)) << "B is free again";
}

TEST(KeyChoiceTest, AChoiceActsAtOnceShowsInTheMenusAndIsKeptInTheSettings) {
  AppFixture f;
  f.StartWithSet();
  // c is a copy, and nothing in the app changes until ApplyKeyChoice. Slot 0 of Right goes from
  // the arrow to G, then clearing slot 1 drops L, so G alone is expected from here on.
  KeyChoice c = CurrentKeyChoice(f.s);
  ASSERT_TRUE(ChooseKey(c.keys, A::Right, 0, Key("G"), nullptr));
  ClearKey(c.keys, A::Right, 1);
  ASSERT_TRUE(ChooseKey(c.keys, A::Mute, 0, Key("U"), nullptr));
  ASSERT_TRUE(ChoosePadButton(c.pads, A::Snap, PadButton::RightShoulder, nullptr));
  f.s.keys.Press(vk::Right);  // held under the old meaning
  FileProblem why;
  ASSERT_TRUE(ApplyKeyChoice(f.s, c, &why)) << FileFailure(why);
  EXPECT_EQ(CurrentKeyChoice(f.s), c);
  EXPECT_FALSE(f.s.keys.Read().right) << "nothing stays held across the change";

  f.s.mode = ShellMode::Playing;
  f.s.game.gameRunning = true;
  f.s.game.caveState = StatePlay;
  KeyDown(f.s, FocusKind::Surface, KeyPress{'G'}, false);
  EXPECT_TRUE(f.s.keys.Read().right);
  // G has to come up before the arrow is tried, since both would show in the same right flag.
  KeyUp(f.s, 'G');
  KeyDown(f.s, FocusKind::Surface, KeyPress{vk::Right}, false);
  EXPECT_FALSE(f.s.keys.Read().right);
  EXPECT_EQ(ItemState(f.s, MenuId::Mute).shortcut, "U");
  // The old value is kept for two checks: U flips the flag once, and a second flip by M would
  // bring it back to this value and fail the last one.
  const bool muted = f.s.muted;
  KeyDown(f.s, FocusKind::Surface, KeyPress{'U'}, false);
  EXPECT_NE(f.s.muted, muted);
  KeyDown(f.s, FocusKind::Surface, KeyPress{'M'}, false);
  EXPECT_NE(f.s.muted, muted) << "M is no key of Mute any more";

  const ProfileFile file = ProfileFile::Load(f.s.folders.ConfigFile());
  EXPECT_EQ(file.Find("Keys", "Right"), "G");
  EXPECT_EQ(file.Find("Keys", "Mute"), "U");
  EXPECT_EQ(file.Find("Pad", "Snap"), "RightShoulder");
  // Up was not touched, yet it stands in the file: unchanged actions are written along with the
  // chosen ones.
  EXPECT_EQ(file.Find("Pad", "Up"), "DPadUp");
  int warnings = 0;
  const auto count = [&](const std::string&) { ++warnings; };
  EXPECT_EQ(ReadKeyBindings(file, count), c.keys);
  EXPECT_EQ(ReadPadBindings(file, count), c.pads);
  EXPECT_EQ(warnings, 0);

  // The next start reads them.
  AppFixture again;
  // The folders must be set before Start, which reads the settings from them. Right then has G
  // alone, so the stored list replaces the defaults and L does not come back as a second key.
  again.s.folders = f.s.folders;
  again.Start();
  EXPECT_EQ(CurrentKeyChoice(again.s), c);
  EXPECT_EQ(again.s.keys.Chosen().right, std::vector<int>{'G'});
}

TEST(KeyChoiceTest, AnEditorItemsChosenKeyIsItsShortcutExactlyAsShown) {
  AppFixture f;
  f.StartWithSet();
  OpenEditor(f.s);
  ASSERT_TRUE(InEditor(f.s));
  KeyChoice c = CurrentKeyChoice(f.s);
  ASSERT_TRUE(ChooseKey(c.keys, A::Grid, 0, Key("G", false, true), nullptr));
  ASSERT_TRUE(ChooseKey(c.keys, A::Solve, 0, Key("F2"), nullptr));
  ASSERT_TRUE(ApplyKeyChoice(f.s, c, nullptr));
  EXPECT_EQ(ItemState(f.s, MenuId::Grid).shortcut, "Ctrl+G");
  EXPECT_EQ(ItemState(f.s, MenuId::Solve).shortcut, "F2");
  const auto route = [&](int vk, bool ctrl) { return RouteKey(f.s, FocusKind::Surface, KeyPress{vk, false, ctrl, false}); };
  EXPECT_EQ(route('G', true), (KeyRoute{KeyOutcome::Command, MenuId::Grid, false}));
  // A menu item's chosen key needs its exact modifiers, so plain G must not reach Grid, unlike
  // Mute, whose plain M answers with Shift too.
  EXPECT_NE(route('G', false).item, std::optional<MenuId>(MenuId::Grid));
  EXPECT_EQ(route(vk::F2, false), (KeyRoute{KeyOutcome::Command, MenuId::Solve, false}));
  EXPECT_NE(route('L', true).item, std::optional<MenuId>(MenuId::Solve));
  // The routes above only name the outcome; KeyDown carries it out, which shows as the flag
  // flipping.
  const bool grid = f.s.editor.grid;
  KeyDown(f.s, FocusKind::Surface, KeyPress{'G', false, true, false}, false);
  EXPECT_NE(f.s.editor.grid, grid);
}

}  // namespace
}  // namespace gravlin::test

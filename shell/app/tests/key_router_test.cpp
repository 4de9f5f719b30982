// The key router: one table of (mode, focus, key, modifiers) -> outcome,
// and taps between two scans counting in live play.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/app/editor_glue.h"
#include "shell/app/key_chord.h"
#include "shell/app/key_router.h"
#include "shell/app/mouse.h"
#include "shell/app/tests/app_fixture.h"
#include "shell/app/virtual_keys.h"

namespace gravlin {
namespace {

using test::AppFixture;

// Opens the editor and paints one wall: one undo step, the set modified.
void PaintInTheEditor(AppFixture& f) {
  OpenEditor(f.s);
  MouseDown(f.s, LeftButton, 26 * 9 + 10, 450);
  // 20 * 10 + 5 = 205 lies five pixels inside a 20-pixel step, clear of its edges, in both
  // directions. Press and release fall on the same point, so the stroke does not move and makes
  // the single undo step.
  MouseDown(f.s, LeftButton, 20 * 10 + 5, 20 * 10 + 5);
  MouseUp(f.s, LeftButton, 20 * 10 + 5, 20 * 10 + 5);
}

// Sets the fields directly, without starting a game. testMode is on for both the editor and a test
// play; what tells them apart is the shell mode and gameRunning, which is on for TestPlay and off
// for Editor. Title turns both flags off, and Playing turns on gameRunning alone.
void GoTo(AppFixture& f, KeyMode m) {
  f.s.mode = m == KeyMode::Title ? ShellMode::Title : m == KeyMode::Editor ? ShellMode::Editor : ShellMode::Playing;
  f.s.editor.testMode = m == KeyMode::Editor || m == KeyMode::TestPlay;
  f.s.game.gameRunning = m == KeyMode::Playing || m == KeyMode::TestPlay;
  f.s.game.caveState = StatePlay;
}

TEST(KeyRouterTest, EveryPressResolvesToOneOutcomeByModeAndFocus) {
  AppFixture f;
  f.StartWithSet();
  f.s.screen.introRunning = false;
  // An undo step, so that Undo is enabled in the editor.
  PaintInTheEditor(f);
  // The Ctrl+Z rows expect an enabled Undo, so a painting that failed stops the test here and not
  // at a puzzling row. Nothing has been undone, which is why Ctrl+Y is expected to do nothing.
  ASSERT_TRUE(f.s.document.CanUndo());

  using O = KeyOutcome;
  using F = FocusKind;
  using M = KeyMode;
  using I = MenuId;
  // All four are true; the letter only shows which column is set, and 0 stands for false. 'D', S,
  // 0, 0 is Shift+D and vk::Return, 0, 0, A is Alt+Return.
  constexpr bool S = true, C = true, A = true, H = true;  // Shift, Ctrl, Alt, holds
  // An empty item means that no menu item was chosen. It stands in the rows for the key table and
  // also in those for Nothing and Control, so the outcome tells which of them is meant.
  const std::optional<MenuId> table;                    // the key table
  struct Case {
    M mode;
    F focus;
    int vk;
    bool shift, ctrl, alt;
    O outcome;
    std::optional<MenuId> item;
    // Tells whether the key also counts as held for the game, which is separate from the outcome.
    // L in play is a command and held at once, L in the editor does nothing yet is held, and
    // Ctrl+Z is Undo and held from a button but not held from a field.
    bool holds;
  } const cases[] = {
      // The title screen's key table on the play surface.
      {M::Title, F::Surface, vk::Right, 0, 0, 0, O::Command, table, H},
      {M::Title, F::Surface, vk::Up, 0, 0, 0, O::Command, table, H},
      {M::Title, F::Surface, vk::Space, 0, 0, 0, O::Command, table, H},
      {M::Title, F::Surface, vk::Control, 0, C, 0, O::Command, table, H},
      {M::Title, F::Surface, 'E', 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, 'L', 0, 0, 0, O::Command, table, H},
      {M::Title, F::Surface, 'D', S, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, 'D', 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, 'M', 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, 'S', 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, 'Q', 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, vk::Escape, 0, 0, 0, O::Command, table, 0},
      {M::Title, F::Surface, vk::Return, 0, 0, A, O::Command, table, 0},
      {M::Title, F::Surface, vk::Return, 0, 0, 0, O::Nothing, table, 0},
      {M::Title, F::Surface, 'P', 0, 0, 0, O::Nothing, table, 0},  // the tools' letters are the editor's
      {M::Title, F::Surface, 'X', 0, 0, 0, O::Nothing, table, 0},
      {M::Title, F::Dialog, 'S', 0, 0, 0, O::Nothing, table, 0},
      // Playing: the game keys are held, L is also Load Game, Ctrl is fire.
      {M::Playing, F::Surface, vk::Right, 0, 0, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, vk::Numpad0 + 8, 0, 0, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, 'K', 0, 0, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, 'Z', 0, 0, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, vk::Control, 0, C, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, vk::Right, 0, C, 0, O::GameInput, table, H},
      {M::Playing, F::Surface, 'L', 0, 0, 0, O::Command, table, H},
      {M::Playing, F::Surface, 'N', 0, 0, 0, O::Command, table, 0},
      {M::Playing, F::Surface, 'P', 0, 0, 0, O::Command, table, 0},
      {M::Playing, F::Surface, 'S', 0, C, 0, O::Command, table, 0},
      {M::Playing, F::Surface, 'T', 0, 0, 0, O::Nothing, table, 0},
      {M::Playing, F::Surface, vk::Escape, 0, 0, 0, O::Command, table, 0},
      {M::Playing, F::Dialog, vk::Right, 0, 0, 0, O::Nothing, table, 0},
      // A test play: T tries again, P pauses (the tools' P is off), Save is off.
      {M::TestPlay, F::Surface, 'T', 0, 0, 0, O::Command, table, 0},
      {M::TestPlay, F::Surface, 'P', 0, 0, 0, O::Command, table, 0},
      {M::TestPlay, F::Surface, 'N', 0, 0, 0, O::Nothing, table, 0},
      {M::TestPlay, F::Surface, 'L', 0, 0, 0, O::GameInput, table, H},
      {M::TestPlay, F::Surface, vk::Left, 0, 0, 0, O::GameInput, table, H},
      // The editor, focus on a button (Test Cave after Test -> Cancel).
      {M::Editor, F::Button, 'S', 0, C, 0, O::Command, I::SaveCaves, 0},
      {M::Editor, F::Button, 'S', S, C, 0, O::Command, I::SaveCavesAs, 0},
      {M::Editor, F::Button, 'Z', 0, C, 0, O::Command, I::Undo, H},
      {M::Editor, F::Button, 'N', 0, C, 0, O::Command, I::New, 0},
      {M::Editor, F::Button, 'O', 0, C, 0, O::Command, I::LoadCaves, 0},
      {M::Editor, F::Button, 'C', 0, C, 0, O::Command, I::Copy, 0},
      {M::Editor, F::Button, 'V', 0, C, 0, O::Command, I::Paste, 0},
      {M::Editor, F::Button, 'C', S, C, 0, O::Command, I::CopyRegion, 0},
      {M::Editor, F::Button, 'V', S, C, 0, O::Command, I::PasteRegion, 0},
      {M::Editor, F::Button, 'Y', 0, C, 0, O::Nothing, table, 0},  // nothing to redo
      {M::Editor, F::Button, 'M', 0, C, 0, O::Nothing, table, 0},  // a chord no item has
      {M::Editor, F::Button, 'P', 0, 0, 0, O::Command, I::ToolPencil, 0},
      {M::Editor, F::Button, 'N', 0, 0, 0, O::Command, I::ToolLine, 0},
      {M::Editor, F::Button, 'R', 0, 0, 0, O::Command, I::ToolRectangle, 0},
      {M::Editor, F::Button, 'F', 0, 0, 0, O::Command, I::ToolFilledRectangle, 0},
      {M::Editor, F::Button, 'B', 0, 0, 0, O::Command, I::ToolFloodFill, 0},
      {M::Editor, F::Button, 'I', 0, 0, 0, O::Command, I::ToolPick, 0},
      {M::Editor, F::Button, 'A', 0, 0, 0, O::Command, I::ToolSelect, 0},
      {M::Editor, F::Button, 'S', 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, 'M', 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, 'L', 0, 0, 0, O::Nothing, table, H},  // no Load Game in the editor
      {M::Editor, F::Button, vk::Return, 0, 0, A, O::Command, table, 0},
      {M::Editor, F::Button, vk::Space, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Button, vk::Return, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Button, vk::Tab, 0, 0, 0, O::Control, table, 0},
      // +, -, brackets with or without Shift (the keypad's come as the same keys).
      {M::Editor, F::Button, vk::Equals, 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::Equals, S, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::Minus, 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::Minus, S, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::LeftBracket, S, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::RightBracket, 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::Period, 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Button, vk::Comma, S, 0, 0, O::Command, table, 0},
      {M::Editor, F::Surface, vk::Escape, 0, 0, 0, O::Command, table, 0},
      // A field keeps its editing keys and its letters and digits.
      {M::Editor, F::Field, 'A', 0, C, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'C', 0, C, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'X', 0, C, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'V', 0, C, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Home, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::End, S, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Left, S, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Right, S, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Delete, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Back, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Up, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, '1', 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, vk::Numpad0 + 7, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'S', 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'P', S, 0, 0, O::Control, table, 0},
      {M::Editor, F::Field, 'S', 0, C, 0, O::Command, I::SaveCaves, 0},
      {M::Editor, F::Field, 'Z', 0, C, 0, O::Command, I::Undo, 0},
      {M::Editor, F::Field, 'C', S, C, 0, O::Command, I::CopyRegion, 0},
      {M::Editor, F::Field, vk::Period, 0, 0, 0, O::Command, table, 0},
      {M::Editor, F::Field, vk::Escape, 0, 0, 0, O::Command, table, 0},
      // A list keeps its moves; chords are the window's.
      {M::Editor, F::List, vk::Down, 0, 0, 0, O::Control, table, 0},
      {M::Editor, F::List, 'S', 0, C, 0, O::Command, I::SaveCaves, 0},
      {M::Editor, F::Dialog, 'S', 0, C, 0, O::Nothing, table, 0},
  };
  for (const Case& c : cases) {
    GoTo(f, c.mode);
    const KeyRoute r = RouteKey(f.s, c.focus, KeyPress{c.vk, c.shift, c.ctrl, c.alt});
    const std::string label = "mode " + std::to_string(static_cast<int>(c.mode)) + " focus " +
                              std::to_string(static_cast<int>(c.focus)) + " key " + std::to_string(c.vk) +
                              (c.shift ? " shift" : "") + (c.ctrl ? " ctrl" : "") + (c.alt ? " alt" : "");
    EXPECT_EQ(r.outcome, c.outcome) << label;
    EXPECT_EQ(r.item, c.item) << label;
    EXPECT_EQ(r.holds, c.holds) << label;
  }
}

// Ctrl+S has two meanings: in play the speed command answers to it, as a plain key does with
// modifiers, while in the editor Save comes first. The set has to be modified beforehand, since an
// unmodified set afterwards would otherwise prove nothing.
TEST(KeyRouterTest, CtrlSInTheEditorSavesAndNeverOpensTheSpeedDialog) {
  AppFixture f;
  f.StartWithSet();
  PaintInTheEditor(f);
  ASSERT_TRUE(f.s.document.Modified());
  EXPECT_FALSE(KeyDown(f.s, FocusKind::Button, KeyPress{'S', false, true, false}, false));
  EXPECT_FALSE(f.s.document.Modified());
  EXPECT_EQ(f.window.Count("speed dialog"), 0);
}

// Frames until Delvin stands and the next frame is a scan's.
void ToPlayBeforeAScan(AppFixture& f) {
  Game& g = f.s.game;
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  // A frame run at subFrame 0 does the scan and leaves 1. Waiting for 1 and then for 0 therefore
  // stops just before a scan, wherever in the cycle the birth was seen.
  ASSERT_TRUE(f.RunUntil([&] { return g.subFrame == 1; }));
  ASSERT_TRUE(f.RunUntil([&] { return g.subFrame == 0; }));
}

TEST(KeyRouterTest, ATapBetweenTwoScansCountsForTheNextScanOnly) {
  AppFixture f;
  f.StartWithSet();
  f.s.screen.introRunning = false;
  StartCommand(f.s);
  Game& g = f.s.game;
  ToPlayBeforeAScan(f);
  const int x = g.delvinX;
  // A tap inside the frames between two scans: one cell, then no more.
  for (int i = 0; i < 8; ++i) GameTimer(f.s);  // the scan, then up to the next
  // Eight frames bring subFrame from 0 back to 0, so one scan falls in every eight. With no key
  // down Delvin has stayed put, which makes the later steps the work of the key alone.
  ASSERT_EQ(g.subFrame, 0);
  ASSERT_EQ(g.delvinX, x);
  GameTimer(f.s);  // a scan
  // This frame lies between two scans. Press and release then follow with no frame in between, so
  // no scan can see the key down and only a remembered tap can move Delvin.
  GameTimer(f.s);
  KeyDown(f.s, FocusKind::Surface, KeyPress{vk::Right}, false);
  KeyUp(f.s, vk::Right);
  while (g.subFrame != 0) GameTimer(f.s);
  EXPECT_EQ(g.delvinX, x);
  GameTimer(f.s);  // the scan that reads the tap
  EXPECT_EQ(g.delvinX, x + 1);
  // Sixteen frames hold two scans. A tap that was not used up by the scan before them would carry
  // him on past x + 1.
  for (int i = 0; i < 16; ++i) GameTimer(f.s);
  EXPECT_EQ(g.delvinX, x + 1);
  // A key held over a scan and let go after it counts no longer.
  while (g.subFrame != 0) GameTimer(f.s);
  // subFrame is 0, so the next frame is a scan and sees the key down: x + 1 becomes x + 2. The
  // release after it must not count as a fresh tap, and the two scans in the last sixteen frames
  // would show it if it did.
  KeyDown(f.s, FocusKind::Surface, KeyPress{vk::Right}, false);
  GameTimer(f.s);  // a scan
  EXPECT_EQ(g.delvinX, x + 2);
  KeyUp(f.s, vk::Right);
  for (int i = 0; i < 16; ++i) GameTimer(f.s);
  EXPECT_EQ(g.delvinX, x + 2);
}

TEST(KeyRouterTest, NoTapOutsideLivePlayAndNoneAfterTheKeyboardMoved) {
  HeldKeys keys;
  keys.Press(vk::Right);
  keys.Release(vk::Right);
  EXPECT_FALSE(keys.Read().right) << "no live play: a released key counts no more";
  // Before this call a press and release leave nothing behind; ScanBoundary(true) is what turns
  // the remembering of taps on.
  keys.ScanBoundary(true);
  keys.Press(vk::Left);
  keys.Release(vk::Left);
  EXPECT_TRUE(keys.Read().left) << "a tap in live play";
  // Reading does not use the tap up: two reads in a row see it, and it lasts until the next
  // ScanBoundary.
  EXPECT_TRUE(keys.Read().left) << "until the scan";
  keys.ScanBoundary(true);
  EXPECT_FALSE(keys.Read().left);
  // The boundary just before kept live play on, so this press could count as a tap as well as a
  // held key. Clear has to drop both, though no release was ever seen.
  keys.Press(vk::Up);
  keys.Clear();
  EXPECT_FALSE(keys.Read().up) << "the keyboard moved: nothing held, no tap";
}

// Names as the settings keep them and the codes the router matches.
TEST(KeyRouterTest, PortableKeyNamesTurnIntoCodesAndBack) {
  // Code 0 means the name is unknown. Names are case-sensitive: "X" is a key and "x" is not.
  const struct {
    const char* name;
    int code;
  } cases[] = {{"X", 'X'},          {"7", '7'},          {"Right", vk::Right}, {"Ctrl", vk::Control},
               {"Return", vk::Return}, {"Esc", vk::Escape}, {"=", vk::Equals},   {",", vk::Comma},
               {"]", vk::RightBracket}, {"Del", vk::Delete}, {"x", 0},           {"Hyper", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeOfName(c.name), c.code) << c.name;
    // Unknown names have no way back, so only the others are turned round. The spelling must
    // return exactly, Esc for Esc, so that a name written out is one that can be read in again.
    if (c.code != 0) {
      EXPECT_TRUE(IsKnownKeyName(c.name)) << c.name;
      EXPECT_EQ(PortableName(KeyChord{c.code}), c.name);
    }
  }
  EXPECT_EQ(ChordOf(NamedKey{"D", true}), (KeyChord{'D', true, false, false}));
  // The default keys stand in two places, the settings' bindings and a PlayKeys made with no
  // arguments. They have to agree, or the keys that walk would depend on whether bindings had been
  // chosen yet.
  EXPECT_TRUE(PlayKeysOf(DefaultKeyBindings()) == PlayKeys{}) << "the settings' defaults are the rules' keys";
}

TEST(KeyRouterTest, ChosenMoveKeysWalkDelvinAndTheOldOnesNoLonger) {
  AppFixture f;
  f.StartWithSet();
  GoTo(f, KeyMode::Playing);
  ASSERT_TRUE(f.s.keys.Chosen().right == (std::vector<int>{vk::Right, 'L'}));  // the defaults, as the settings read them
  KeyBindings b = DefaultKeyBindings();
  b.keys[static_cast<size_t>(KeyAction::Right)] = {{"X"}};
  b.keys[static_cast<size_t>(KeyAction::Snap)] = {{"Ctrl"}, {"C"}};
  // Choose puts the keys in force directly, with no settings file involved. Right now has X alone:
  // the arrow and L are both gone.
  f.s.keys.Choose(PlayKeysOf(b));

  EXPECT_EQ(RouteKey(f.s, FocusKind::Surface, KeyPress{'X'}), (KeyRoute{KeyOutcome::GameInput, std::nullopt, true}));
  // The expected route is a blank one: no item and not held. With the defaults the same press is
  // game input, as the table above shows.
  EXPECT_EQ(RouteKey(f.s, FocusKind::Surface, KeyPress{vk::Right}), (KeyRoute{}));
  KeyDown(f.s, FocusKind::Surface, KeyPress{'X'}, false);
  EXPECT_TRUE(f.s.keys.Read().right);
  // X must come up first, since X and the arrow would set the same right flag and a held X would
  // hide the result.
  KeyUp(f.s, 'X');
  KeyDown(f.s, FocusKind::Surface, KeyPress{vk::Right}, false);
  EXPECT_FALSE(f.s.keys.Read().right);
  KeyDown(f.s, FocusKind::Surface, KeyPress{'C'}, false);
  // The ctrl flag stands for Snap whichever key is bound to it, so C sets it with no Ctrl key
  // down.
  EXPECT_TRUE(f.s.keys.Read().ctrl);
  // The keypad is no choice: it keeps walking.
  KeyDown(f.s, FocusKind::Surface, KeyPress{vk::Numpad0 + 6}, false);
  EXPECT_TRUE(f.s.keys.Read().right);
}

}  // namespace
}  // namespace gravlin

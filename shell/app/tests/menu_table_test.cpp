// The main menu's table: captions, visibility, enabling and checks by mode,
// and the commands its rows run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/app/editor_glue.h"
#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

// Walks the table by position and ties three things together for each row: its id equals its
// index, its name is new, and MenuRowOf leads back to it. A row inserted out of id order fails
// here at the first index that no longer matches.
TEST(MenuTableTest, EveryIdHasOneRowWithItsOwnName) {
  std::set<std::string> names;
  for (size_t i = 0; i < MenuTable().size(); ++i) {
    const MenuRow& r = MenuTable()[i];
    EXPECT_EQ(static_cast<size_t>(r.id), i) << r.name;  // rows in id order: the window indexes by id
    // insert reports false in second when the name is already in the set, so a duplicate fails at
    // its second row.
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    // Compares addresses, not contents: MenuRowOf must hand out the table's own element, and a
    // copy with equal fields would fail.
    EXPECT_EQ(&MenuRowOf(r.id), &r);
  }
  // With ids equal to indexes, a last row of Info also fixes the table's length at Info's value
  // plus one.
  EXPECT_EQ(MenuTable().back().id, MenuId::Info);
}

// Three places: the title screen, the editor screen and a test play from
// the editor, whose menus stay the editor's (with Zoom back for the play).
enum Place { Title, EditorScreen, TestPlay };

// Sets the two fields directly, without the work of really opening the editor or starting a play,
// so the rest of the state carries over. The flag is on for the editor screen as well as for the
// test play; only the mode tells those two apart.
void GoTo(AppFixture& f, Place p) {
  f.s.mode = p == Title ? ShellMode::Title : p == EditorScreen ? ShellMode::Editor : ShellMode::Playing;
  f.s.editor.testMode = p != Title;
}

TEST(MenuTableTest, TheEditorsMenusStayThroughATestPlay) {
  AppFixture f;
  f.StartWithSet();
  struct Case {
    MenuId id;
    const char* caption;  // on the title screen / in the editor and its test plays
    const char* editorCaption;
    // Both arrays are indexed by Place, so their values stand in the order title, editor screen,
    // test play.
    bool visible[3];
    bool enabled[3];
  } const cases[] = {
      {MenuId::GameMenu, "Game", "Editor", {true, true, true}, {true, true, true}},
      {MenuId::Exit, "Exit", "Exit Editor", {true, true, true}, {true, true, true}},
      {MenuId::LoadGame, "Load Game..", "Load Game..", {true, false, false}, {true, true, true}},
      {MenuId::Start, "Start", "Start", {true, false, false}, {true, true, true}},
      {MenuId::Stop, "Stop", "Stop", {true, false, false}, {true, true, true}},
      {MenuId::CavesEditor, "Editor", "Editor", {true, false, false}, {true, false, false}},
      {MenuId::New, "New", "New", {false, true, true}, {false, true, false}},
      {MenuId::LoadCaves, "Load", "Load", {false, true, true}, {false, true, false}},
      {MenuId::SaveCaves, "Save", "Save", {false, true, true}, {false, true, false}},
      {MenuId::SaveCavesAs, "Save as..", "Save as..", {false, true, true}, {false, true, false}},
      {MenuId::EditMenu, "Edit", "Edit", {false, true, true}, {true, true, true}},
      {MenuId::Clear, "Clear cave", "Clear cave", {false, true, true}, {false, true, false}},
      {MenuId::Zoom, "Zoom", "Zoom", {true, true, true}, {true, true, true}},
      {MenuId::FullScreen, "Full screen", "Full screen", {true, true, true}, {true, true, true}},
      {MenuId::Mute, "Mute", "Mute", {true, true, true}, {true, true, true}},
  };
  for (const Place p : {Title, EditorScreen, TestPlay}) {
    GoTo(f, p);
    for (const auto& c : cases) {
      const MenuItemState m = ItemState(f.s, c.id);
      EXPECT_EQ(m.caption, p == Title ? c.caption : c.editorCaption) << MenuRowOf(c.id).name << " " << p;
      EXPECT_EQ(m.visible, c.visible[p]) << MenuRowOf(c.id).name << " " << p;
      // A hidden item's enabled state is not compared. For EditMenu on the title screen,
      // visible[0] is false, so the true in enabled[0] is never checked.
      if (c.visible[p]) {
        EXPECT_EQ(m.enabled, c.enabled[p]) << MenuRowOf(c.id).name << " " << p;
      }
    }
  }
}

TEST(MenuTableTest, UndoAndRedoAreEnabledOnlyWithSomethingToTakeBack) {
  AppFixture f;
  f.StartWithSet();
  OpenEditor(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_FALSE(ItemState(f.s, MenuId::Undo).enabled);
  EXPECT_FALSE(ItemState(f.s, MenuId::Redo).enabled);
  // The edit goes through the document's Change, which leaves exactly one step to undo; Redo stays
  // disabled until that step is taken back.
  f.s.document.Change([](CaveSet& set) { ++set[CellIndex(3, 0, 0, 3)]; });
  EXPECT_TRUE(ItemState(f.s, MenuId::Undo).enabled);
  EXPECT_FALSE(ItemState(f.s, MenuId::Redo).enabled);
  // Only the mode changes here and the undo step is still held, so the disabled state comes from
  // the test play and not from an empty history.
  GoTo(f, TestPlay);
  EXPECT_FALSE(ItemState(f.s, MenuId::Undo).enabled) << "nothing is taken back during a test play";
  GoTo(f, EditorScreen);
  MenuRowOf(MenuId::Undo).command(f.s);
  EXPECT_FALSE(ItemState(f.s, MenuId::Undo).enabled);
  EXPECT_TRUE(ItemState(f.s, MenuId::Redo).enabled);
}

TEST(MenuTableTest, ExitClosesTheWindowOutsideTheEditorOnly) {
  AppFixture f;
  f.StartWithSet();
  MenuRowOf(MenuId::Exit).command(f.s);
  EXPECT_EQ(f.window.Count("close"), 1);
  for (const Place p : {EditorScreen, TestPlay}) {
    // Set again on each pass, because the Exit command of the pass before has left the editor. The
    // close count is cumulative, so staying at 1 means neither pass closed the window.
    GoTo(f, p);
    MenuRowOf(MenuId::Exit).command(f.s);  // Exit Editor leaves the editor instead
    EXPECT_EQ(f.window.Count("close"), 1) << p;
  }
}

TEST(MenuTableTest, ChecksFollowZoomAndMuting) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  EXPECT_FALSE(ItemState(f.s, MenuId::Zoom).checked);
  MenuRowOf(MenuId::Zoom).command(f.s);
  EXPECT_TRUE(ItemState(f.s, MenuId::Zoom).checked);
  EXPECT_EQ(f.s.screen.zoom, Zoom::Large);
  MenuRowOf(MenuId::Mute).command(f.s);
  EXPECT_TRUE(ItemState(f.s, MenuId::Mute).checked);
  EXPECT_TRUE(f.s.muted);
  // Options stops the cave clock as it opens.
  MenuRowOf(MenuId::OptionsMenu).command(f.s);
  EXPECT_FALSE(f.window.clockRunning);
}

}  // namespace
}  // namespace gravlin

// The main menu's table: captions, visibility, enabling and checks by mode,
// and the commands its rows run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

TEST(MenuTableTest, EveryIdHasOneRowWithItsOwnName) {
  std::set<std::string> names;
  for (size_t i = 0; i < MenuTable().size(); ++i) {
    const MenuRow& r = MenuTable()[i];
    EXPECT_EQ(static_cast<size_t>(r.id), i) << r.name;  // rows in id order: the window indexes by id
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    EXPECT_EQ(&MenuRowOf(r.id), &r);
  }
  EXPECT_EQ(MenuTable().back().id, MenuId::Info);
}

TEST(MenuTableTest, TheEditorSwitchesCaptionsAndShowsItsOwnItems) {
  AppFixture f;
  f.StartWithSet();
  struct Case {
    MenuId id;
    const char* caption;  // outside the editor / in it
    const char* editorCaption;
    bool visible, editorVisible;
  } const cases[] = {
      {MenuId::GameMenu, "Game", "Editor", true, true},
      {MenuId::Exit, "Exit", "Exit Editor", true, true},
      {MenuId::LoadGame, "Load Game..       L", "Load Game..       L", true, false},
      {MenuId::Start, "Start", "Start", true, false},
      {MenuId::Stop, "Stop                    Q", "Stop                    Q", true, false},
      {MenuId::CavesEditor, "Editor", "Editor", true, false},
      {MenuId::New, "New", "New", false, true},
      {MenuId::LoadCaves, "Load", "Load", false, true},
      {MenuId::SaveCaves, "Save", "Save", false, true},
      {MenuId::SaveCavesAs, "Save as..", "Save as..", false, true},
      {MenuId::EditMenu, "Edit", "Edit", false, true},
      {MenuId::Clear, "Clear cave", "Clear cave", false, true},
      {MenuId::Zoom, "Zoom", "Zoom", true, false},
      {MenuId::FullScreen, "Full screen       ALT+ENTER", "Full screen       ALT+ENTER", true, false},
      {MenuId::Mute, "Mute                M", "Mute                M", true, true},
  };
  for (const bool editor : {false, true}) {
    f.s.game.mode = editor ? ShellMode::Editor : ShellMode::Title;
    for (const auto& c : cases) {
      const MenuItemState m = ItemState(f.s, c.id);
      EXPECT_EQ(m.caption, editor ? c.editorCaption : c.caption) << MenuRowOf(c.id).name;
      EXPECT_EQ(m.visible, editor ? c.editorVisible : c.visible) << MenuRowOf(c.id).name;
    }
  }
}

TEST(MenuTableTest, ExitClosesTheWindowOutsideTheEditorOnly) {
  AppFixture f;
  f.StartWithSet();
  MenuRowOf(MenuId::Exit).command(f.s);
  EXPECT_EQ(f.window.Count("close"), 1);
  f.s.game.mode = ShellMode::Editor;
  MenuRowOf(MenuId::Exit).command(f.s);  // Exit Editor leaves the editor instead
  EXPECT_EQ(f.window.Count("close"), 1);
}

TEST(MenuTableTest, ChecksFollowZoomAndMuting) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  EXPECT_FALSE(ItemState(f.s, MenuId::Zoom).checked);
  MenuRowOf(MenuId::Zoom).command(f.s);
  EXPECT_TRUE(ItemState(f.s, MenuId::Zoom).checked);
  EXPECT_EQ(f.s.screen.zoom, 2);
  MenuRowOf(MenuId::Mute).command(f.s);
  EXPECT_TRUE(ItemState(f.s, MenuId::Mute).checked);
  EXPECT_TRUE(f.s.muted);
  // Options stops the cave clock as it opens.
  MenuRowOf(MenuId::OptionsMenu).command(f.s);
  EXPECT_FALSE(f.window.clockRunning);
}

}  // namespace
}  // namespace gravlin

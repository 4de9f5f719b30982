// The key table: title moves with their limits, the intro, Start by Space
// and Ctrl, the command keys with their mode conditions, and the game keys
// as held state.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

TEST(KeyTableTest, FirstTitleKeyOnlyEndsTheIntroAndTheSecondActs) {
  for (int key : {vk::Right, vk::Left, vk::Down, vk::Up, vk::Space, vk::Control}) {
    AppFixture f;
    const std::string path = f.dir.WriteCaveSet("S.gvc", test::PlayableSet());
    f.dir.WriteIni("[Config]\nOpen=" + path + "\n");
    ASSERT_TRUE(f.Start());
    ASSERT_TRUE(f.s.screen.introRunning);
    f.s.game.currentCave = 5;
    f.s.game.currentLevel = 2;
    f.Key(key);
    EXPECT_FALSE(f.s.screen.introRunning) << key;
    EXPECT_EQ(f.s.game.currentCave, 5) << key;
    EXPECT_EQ(f.s.game.currentLevel, 2) << key;
    EXPECT_EQ(f.s.mode, ShellMode::Title) << key;
    EXPECT_EQ(f.audio.Count("play 21"), 0) << key;
    f.Key(key);
    const bool moved = f.s.game.currentCave != 5 || f.s.game.currentLevel != 2;
    const bool started = f.s.mode == ShellMode::Playing;
    EXPECT_TRUE(moved != started) << key;
  }
}

TEST(KeyTableTest, TitleChoiceStopsAtItsEdgesAndSkipsUnplayableCaves) {
  AppFixture f;
  CaveSet set = test::PlayableSet();
  set[CellIndex(2, 7, 0, 2)] = Dirt;  // cave 7 level 0: no InBox
  ASSERT_TRUE(f.Start({f.dir.WriteCaveSet("S.gvc", set)}));
  Game& g = f.s.game;
  struct Step {
    int key, cave, level;
    bool click;
  } const steps[] = {
      {vk::Left, 0, 0, false},  {vk::Up, 0, 0, false},    {vk::Down, 0, 1, true},  {vk::Down, 0, 2, true},
      {vk::Down, 0, 3, true},   {vk::Down, 0, 4, true},   {vk::Down, 0, 4, false}, {vk::Up, 0, 3, true},
  };
  for (const auto& st : steps) {
    f.audio.log.clear();
    f.s.titleDemoDelay = 0;
    f.Key(st.key);
    EXPECT_EQ(g.currentCave, st.cave);
    EXPECT_EQ(g.currentLevel, st.level);
    EXPECT_EQ(f.audio.Count("play 21"), st.click ? 1 : 0);
    EXPECT_EQ(f.s.titleDemoDelay, st.click ? 5 : 0);
  }
  g.currentLevel = 0;
  for (int i = 0; i < 30; ++i) f.Key(vk::Right);
  EXPECT_EQ(g.currentCave, 6);  // cave 7 is not playable at level 0
  g.currentCave = 14;
  for (int i = 0; i < 5; ++i) f.Key(vk::Right);
  EXPECT_EQ(g.currentCave, 15);  // never an intermission
}

TEST(KeyTableTest, TitleKeysNeedACaveSet) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  f.Key(vk::Right);
  EXPECT_TRUE(f.s.screen.introRunning);  // the row does not apply
  f.Key(vk::Space);                      // but the GameRunning row's ESC does
  EXPECT_FALSE(f.s.screen.introRunning);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
}

TEST(KeyTableTest, CommandKeysActOnlyUnderTheirConditions) {
  AppFixture f;
  f.StartWithSet();
  Game& g = f.s.game;
  // Title mode: N, P and T do nothing; S clicks and shows the speed dialog;
  // Alt+Enter toggles full screen, Enter alone not.
  for (int key : {'N', 'P', 'T'}) f.Key(key);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  EXPECT_EQ(f.audio.Count("play 21"), 0);
  f.Key('S');
  EXPECT_EQ(f.window.Count("speed dialog"), 1);
  EXPECT_EQ(f.audio.Count("play 21"), 1);
  f.Key(vk::Return);
  EXPECT_EQ(f.window.Count("full screen"), 0);
  FormKeyDown(f.s, KeyPress{vk::Return, false, false, true});
  EXPECT_EQ(f.window.Count("full screen"), 1);

  // Playing: P pauses and resumes; N skips only in state 0.
  f.Key(vk::Space);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  f.Key('N');
  EXPECT_NE(g.caveState, StateNextCaveWait);  // curtain: state 1
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay; }));
  f.Key('P');
  EXPECT_EQ(g.caveState, StatePaused);
  f.Key('N');
  EXPECT_EQ(g.caveState, StatePaused);
  f.Key('P');
  EXPECT_EQ(g.caveState, StatePlay);
  f.Key('N');
  EXPECT_EQ(g.caveState, StateNextCaveWait);
  EXPECT_EQ(g.lives, 3);
  // T needs the editor's test mode.
  f.Key('T');
  EXPECT_EQ(g.caveState, StateNextCaveWait);
}

// The chosen keys replace the defaults in the key table and in the menus.
TEST(KeyTableTest, ChosenKeysActInsteadOfTheDefaultsAndTheMenusShowThem) {
  AppFixture f;
  const std::string path = f.dir.WriteCaveSet("S.gvc", test::PlayableSet());
  f.dir.WriteIni("[Config]\nOpen=" + path + "\n[Keys]\nSpeed=O\nMute=X, 7\nFullScreen=Ctrl+F\nRecordDemo=R\n");
  ASSERT_TRUE(f.Start());
  f.s.screen.introRunning = false;
  const struct {
    MenuId item;
    const char* shortcut;
  } menus[] = {{MenuId::Speed, "O"}, {MenuId::Mute, "X; 7"}, {MenuId::FullScreen, "Ctrl+F"},
               {MenuId::RecordDemo, "R"}, {MenuId::PlayDemo, "D"}, {MenuId::Stop, "Q"}};
  for (const auto& m : menus) EXPECT_EQ(ItemState(f.s, m.item).shortcut, m.shortcut);

  f.Key('S');
  EXPECT_EQ(f.window.Count("speed dialog"), 0);
  f.Key('O');
  EXPECT_EQ(f.window.Count("speed dialog"), 1);
  f.Key('M');
  EXPECT_FALSE(f.s.muted);
  f.Key('7');
  EXPECT_TRUE(f.s.muted);
  FormKeyDown(f.s, KeyPress{vk::Return, false, false, true});
  EXPECT_EQ(f.window.Count("full screen"), 0);
  f.Key('F');
  EXPECT_EQ(f.window.Count("full screen"), 0) << "the chosen Ctrl is needed";
  FormKeyDown(f.s, KeyPress{'F', false, true, false});
  EXPECT_EQ(f.window.Count("full screen"), 1);
  // Shift+D is no longer the record key.
  f.Key('D', true);
  EXPECT_FALSE(f.s.game.demo.recording);
  f.Key('R');
  EXPECT_TRUE(f.s.game.demo.recording);
}

TEST(KeyTableTest, EditorTestPlayKeysFollowTestMode) {
  AppFixture f;
  f.StartWithSet();
  Game& g = f.s.game;
  f.Key(vk::Space);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  f.s.editor.testMode = true;  // a test play started from the editor
  f.Key('L');          // no Load Game in test mode
  EXPECT_EQ(f.window.Count("open dialog"), 0);
  f.Key('N');  // no skipping either
  EXPECT_EQ(g.caveState, StatePlay);
  f.Key(vk::Return, false);
  FormKeyDown(f.s, KeyPress{vk::Return, false, false, true});
  EXPECT_EQ(f.window.Count("full screen"), 1);  // the window ignores it in test mode
  f.audio.log.clear();
  f.Key('T');  // test the cave again from its start
  EXPECT_EQ(g.caveState, StateClosingCurtain);
  EXPECT_EQ(f.audio.Count("play 21"), 1);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay; }));
  g.demo.recording = true;  // not while a demo is recorded
  f.Key('T');
  EXPECT_EQ(g.caveState, StatePlay);
}

TEST(KeyTableTest, EditorKeysAreTheirOwnTableAndTTestsTheShownCave) {
  AppFixture f;
  f.StartWithSet();
  Game& g = f.s.game;
  f.s.mode = ShellMode::Editor;
  f.s.editor.testMode = true;
  g.currentCave = 2;
  for (int key : {int{'P'}, int{'N'}, vk::Right}) f.Key(key);  // the keys of play and title do nothing here
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_EQ(g.currentCave, 2);
  f.Key('T');
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_EQ(g.currentCave, 2);
  EXPECT_EQ(g.lives, 1);  // a test play has one life
}

TEST(KeyTableTest, LoadGameByKeyIgnoresFilesOfTheWrongSize) {
  AppFixture f;
  f.StartWithSet();
  const CaveSet before = f.s.game.Set();
  CaveSet other = test::PlayableSet();
  other[CellIndex(10, 0, 0, 10)] = Wall;
  f.window.fileToChoose = f.dir.WriteCaveSet("Big.gvc", other, 128);
  f.Key('L');
  EXPECT_EQ(f.window.Count("open dialog"), 1);
  EXPECT_EQ(f.audio.Count("play 21"), 1);
  EXPECT_EQ(f.s.game.Set(), before);
  EXPECT_EQ(f.s.document.Title(), "Test");

  f.window.fileToChoose = f.dir.WriteCaveSet("Other.gvc", other, 127);
  f.s.game.currentCave = 3;
  f.Key('L');
  EXPECT_EQ(f.s.game.Set()[CellIndex(10, 0, 0, 10)], Wall);
  EXPECT_EQ(f.s.document.Title(), "Other");
  EXPECT_EQ(f.s.document.FileName(), *f.window.fileToChoose);
  EXPECT_EQ(f.s.game.currentCave, 0);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  ASSERT_TRUE(TheEnd(f.s));
  // Inside the program folder, so written relative to it.
  EXPECT_EQ(f.s.folders.Resolve(ProfileFile::Load(f.dir / "Gravlin.ini").GetString("Config", "Open", "")),
            *f.window.fileToChoose);

  f.window.fileToChoose.reset();  // dialog cancelled
  f.Key('L');
  EXPECT_EQ(f.s.document.Title(), "Other");
}

TEST(KeyTableTest, LoadGameIgnoresAFolderNamedLikeACaveSet) {
  AppFixture f;
  f.StartWithSet();
  const std::string dir = f.dir / "Levels/folder.gvc";
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(LoadGameFile(f.s, dir));
  EXPECT_EQ(f.s.document.Title(), "Test");
}

TEST(GameKeysTest, HeldKeysBecomeInputFlagsOnlyAtPolls) {
  HeldKeys keys;
  struct Case {
    std::vector<int> held;
    KeyState want;
  } const cases[] = {
      {{'K'}, {true, false, false, false, false, false}},
      {{vk::Down}, {false, true, false, false, false, false}},
      {{vk::Numpad0 + 4}, {false, false, true, false, false, false}},
      {{'L', vk::Up}, {true, false, false, true, false, false}},
      {{'Z'}, {false, false, false, false, true, false}},
      {{vk::Space, vk::Control}, {false, false, false, false, true, true}},
      {{'X', vk::Return, vk::F2, vk::Numpad0 + 5}, {}},
  };
  for (const auto& c : cases) {
    keys.Clear();
    for (int k : c.held) keys.Press(k);
    const KeyState s = keys.Read();
    EXPECT_EQ(s.up, c.want.up);
    EXPECT_EQ(s.down, c.want.down);
    EXPECT_EQ(s.left, c.want.left);
    EXPECT_EQ(s.right, c.want.right);
    EXPECT_EQ(s.button1, c.want.button1);
    EXPECT_EQ(s.ctrl, c.want.ctrl);
  }
  // Cursor right and up together: right wins at the poll.
  keys.Clear();
  keys.Press(vk::Right);
  keys.Press(vk::Up);
  Game g;
  PollInput(g, keys);
  EXPECT_EQ(g.input.right, 1);
  EXPECT_EQ(g.input.up, 0);
  // Released between polls: the flag stays until something clears it.
  keys.Release(vk::Right);
  keys.Release(vk::Up);
  PollInput(g, keys);
  EXPECT_EQ(g.input.right, 1);
}

}  // namespace
}  // namespace gravlin

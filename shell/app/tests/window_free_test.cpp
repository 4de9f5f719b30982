// A session without a window: every command that tells or asks the window
// something talks to one that does nothing, so the game runs on as it would
// with a window that shows nothing and answers every question with its
// default.
#include <gtest/gtest.h>

#include "shell/app/custom_game.h"
#include "shell/app/editor_glue.h"
#include "shell/app/mouse.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin::test {
namespace {

TEST(WindowFree, ASessionStartsWithTheWindowThatDoesNothing) {
  auto s = std::make_unique<Session>();
  EXPECT_EQ(s->window, &NoWindow());
}

TEST(WindowFree, EveryCommandRunsWithoutAWindow) {
  AppFixture f;
  f.s.window = &NoWindow();
  const std::string set = f.dir.WriteCaveSet("Test.gvc", PlayableSet());
  ASSERT_TRUE(f.Start({set}));
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  for (auto command : {SpeedCommand, AboutCommand, FullScreenCommand, LoadGameClick, CustomWindowClick,
                       GamePauseWhenMenu, Deactivation, Activation, MuteCommand, MuteCommand})
    command(f.s);
  SetGameSpeed(f.s, 20);
  EXPECT_EQ(f.s.config.speed, 20);

  // The editor, its mouse and a test play, which the missing window's note
  // lets start even for a cave without an exit.
  OpenEditor(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Editor);
  MouseMove(f.s, 0, 25, 25);
  MouseDown(f.s, MiddleButton, 25, 25);
  MouseUp(f.s, MiddleButton, 25, 25);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 22; ++y)
      if (f.s.game.Set()[CellIndex(x, 0, 0, y)] == ExitClosed) f.s.document.Change([&](CaveSet& c) { c[CellIndex(x, 0, 0, y)] = Dirt; });
  TestCaveClick(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  f.Frames(300);
  f.Key(vk::Escape);
  ASSERT_EQ(f.s.mode, ShellMode::Editor);
  // The unsaved question is answered Cancel by the port that asks nothing.
  ExitCommand(f.s);
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  f.Frames(2);

  // T starts the test play again, and it runs into its cave.
  f.Key('T');
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_TRUE(f.RunUntil([&] { return f.s.game.caveState == StatePlay; }));
}

}  // namespace
}  // namespace gravlin::test

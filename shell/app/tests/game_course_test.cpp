// Whole courses through the shell: Stop with one and with more lives, a
// recorded demo played back, a cave won, and a game over with name entry.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

void StartPlaying(AppFixture& f) {
  f.StartWithSet();
  f.Key(vk::Space);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.game.caveState == StatePlay && f.s.game.delvinBorn; }));
}

TEST(StopCommandTest, WithMoreLivesReturnsToTheTitleWithOneLifeLessThanTheContinuePoint) {
  AppFixture f;
  StartPlaying(f);
  ASSERT_EQ(f.s.game.lives, 3);
  f.audio.log.clear();
  f.Key('Q');
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  // The continue point holds the 3 lives stored at the cave's start.
  EXPECT_EQ(f.s.game.lives, 2);
  EXPECT_EQ(f.audio.Count("play 21"), 1);
  EXPECT_EQ(f.s.titleCountdown, 10);
}

TEST(StopCommandTest, WithOneLifeIsEscapeAndEndsTheGame) {
  AppFixture f;
  StartPlaying(f);
  f.s.game.lives = 1;
  f.s.game.score = 0;
  f.Key('Q');
  EXPECT_EQ(f.s.game.caveState, StateGameOverCurtain);
  EXPECT_EQ(f.s.game.lives, 0);
  EXPECT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Title; }));
}

TEST(StopCommandTest, OnTheTitleScreenOnlyEndsTheIntro) {
  AppFixture f;
  const std::string path = f.dir.WriteCaveSet("S.gvc", test::PlayableSet());
  f.dir.WriteIni("[Config]\nOpen=" + path + "\n");
  ASSERT_TRUE(f.Start());
  f.Key('Q');
  EXPECT_FALSE(f.s.screen.introRunning);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  EXPECT_EQ(f.audio.Count("play 21"), 0);
}

TEST(CourseTest, CaveWonThenLifeLostThenGameOverWithNameEntryStoredInTheFile) {
  AppFixture f;
  StartPlaying(f);
  Game& g = f.s.game;
  // Walk right over both diamonds into the exit.
  f.s.keys.Press(vk::Right);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StateBonusCount; }));
  f.s.keys.Release(vk::Right);
  ASSERT_TRUE(f.RunUntil([&] { return g.currentCave == 1 && g.caveState == StatePlay && g.delvinBorn; }));
  const int score = g.score;
  EXPECT_GT(score, 0);
  EXPECT_EQ(g.lives, 3);
  // Give up twice: two lives lost, then the last one ends the game.
  f.Key(vk::Escape);
  EXPECT_EQ(g.lives, 2);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  f.Key(vk::Escape);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  EXPECT_EQ(g.lives, 1);
  f.window.onAskName = [&] { HighScoreNameEntered(f.s, "Tester"); };
  f.Key(vk::Escape);
  EXPECT_EQ(f.window.Count("ask name"), 1);
  EXPECT_EQ(g.HighScores()[0].name, "Tester");
  EXPECT_EQ(g.HighScores()[0].score, score);
  EXPECT_EQ(f.s.lastScore, 0);
  // The game-over step wrote the set with the new table.
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(f.s.document.FileName(), onDisk), LoadResult::Loaded);
  HighScoreTable table;
  LoadHighScores(onDisk, table);
  EXPECT_EQ(table[0].name, "Tester");
  EXPECT_EQ(table[0].score, score);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Title; }));
}

TEST(CourseTest, ScoreThatDoesNotQualifyOpensNoNameEntry) {
  AppFixture f;
  StartPlaying(f);
  f.s.game.lives = 1;
  f.s.game.score = 0;
  f.Key(vk::Escape);
  EXPECT_EQ(f.window.Count("ask name"), 0);
}

TEST(CourseTest, RecordedDemoPlaysBackTheSameCourse) {
  AppFixture f;
  f.StartWithSet();
  Game& g = f.s.game;
  f.Key('D', true);  // Shift+D on the title screen records cave A
  ASSERT_TRUE(g.demo.recording);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  // Wander: right, wait, left, right again into the exit.
  const int pattern[][2] = {{vk::Right, 24}, {0, 40}, {vk::Left, 16}, {vk::Right, 400}};
  std::vector<std::array<uint8_t, GridCells>> recorded;
  for (const auto& step : pattern) {
    if (step[0]) f.s.keys.Press(step[0]);
    for (int i = 0; i < step[1] && g.demo.recording; ++i) {
      GameTimer(f.s);
      if (g.subFrame == 1 && g.caveState == StatePlay) recorded.push_back(g.grid);
    }
    if (step[0]) f.s.keys.Release(step[0]);
  }
  ASSERT_FALSE(g.demo.recording);
  ASSERT_TRUE(DemoStored(g.Set(), 0));
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Title; }));
  // The recording was written with the set.
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(f.s.document.FileName(), onDisk), LoadResult::Loaded);
  EXPECT_TRUE(DemoStored(onDisk, 0));

  g.currentCave = 0;
  f.Key('D');
  ASSERT_TRUE(g.demo.playing);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  std::vector<std::array<uint8_t, GridCells>> played;
  // The keyboard does not steer a demo. (The key comes up before the end:
  // the scan in which a lone demo ends reads the keyboard for its remaining
  // rows, as the game is then no longer in a demo.)
  f.s.keys.Press(vk::Left);
  for (int i = 0; i < 2000 && g.caveState == StatePlay; ++i) {
    GameTimer(f.s);
    if (g.subFrame == 1 && g.caveState == StatePlay) played.push_back(g.grid);
    if (played.size() + 8 == recorded.size()) f.s.keys.Release(vk::Left);
  }
  // The recording ended in the exit, so the playback plays every recorded
  // scan and ends there too.
  EXPECT_EQ(g.caveState, StateDemoEndCurtain);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], recorded[i]) << "scan " << i;
  EXPECT_EQ(g.delvinX, 6);  // in the exit
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Title; }));
}

TEST(CourseTest, DPlaysTheCurrentCavesDemoAloneWhilePlayDemoRunsThroughAll) {
  for (const bool menu : {false, true}) {
    AppFixture f;
    f.StartWithSet();
    Game& g = f.s.game;
    f.s.document.Replace([](CaveSet& set) {
      for (int cave : {0, 1}) {
        const DemoSlot d{&set, cave};
        d.Flag() = 255;
        d.Level() = 0;
        d.SetLength(2);
      }
      SetRecordByte(set, RContinueCave) = 0;
    });
    g.currentCave = 0;
    if (menu) {
      PlayDemoClick(f.s);
    } else {
      f.Key('D');
    }
    std::vector<int> played;  // the caves whose demo played, in turn
    ASSERT_TRUE(f.RunUntil([&] {
      if (g.demo.playing && (played.empty() || played.back() != g.currentCave)) played.push_back(g.currentCave);
      return f.s.mode == ShellMode::Title;
    })) << menu;
    EXPECT_EQ(played, menu ? std::vector<int>({0, 1}) : std::vector<int>({0})) << menu;
  }
}

TEST(CourseTest, DemoKeysFollowTheirConditions) {
  AppFixture f;
  f.StartWithSet();
  Game& g = f.s.game;
  f.Key('D');  // no demo stored for cave A: nothing
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  EXPECT_EQ(f.audio.Count("play 21"), 0);
  f.s.document.Replace([](CaveSet& set) {
    DemoSlot{&set, 0}.Flag() = 255;
    DemoSlot{&set, 0}.Set16(26, 300);
  });
  f.Key('D');
  EXPECT_TRUE(g.demo.playing);
  f.Key('D');  // D while a demo plays does nothing
  f.Key('D', true);
  EXPECT_TRUE(g.demo.playing);
  EXPECT_FALSE(g.demo.recording);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay; }));
  f.s.document.Replace([](CaveSet& set) {
    DemoSlot{&set, 1}.Flag() = 255;
    DemoSlot{&set, 1}.Set16(26, 300);
  });
  f.Key('N');  // during playback: the next cave's demo
  EXPECT_EQ(g.currentCave, 1);
  EXPECT_TRUE(g.demo.playing);
  ASSERT_TRUE(f.RunUntil([&] { return g.caveState == StatePlay; }));
  f.Key(vk::Escape);  // abandons it
  EXPECT_FALSE(g.demo.playing);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
}

}  // namespace
}  // namespace gravlin

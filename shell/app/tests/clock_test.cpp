// The cave clock's title countdown, toggle and demo delay; the game timer's
// banner count; focus changes and the Options menu; the Mute command.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

// Twelve steps from 10 see the countdown at 10 down to 1 and then twice at 0. The toggle flips
// when the value before the step is a multiple of five, and at 0 it flips on every step, which is
// why 0 is expected twice.
TEST(GameClockTest, CountdownOfTenFlipsTheToggleAtTenFiveAndZero) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  f.s.mode = ShellMode::Playing;  // no restart at 0 outside the title
  f.s.titleCountdown = 10;
  f.s.screen.titleToggle = 0;
  std::vector<int> flippedAt;
  for (int i = 0; i < 12; ++i) {
    const int before = f.s.titleCountdown;
    const uint8_t t = f.s.screen.titleToggle;
    GameClock(f.s);
    if (f.s.screen.titleToggle != t) flippedAt.push_back(before);
  }
  EXPECT_EQ(flippedAt, (std::vector<int>{10, 5, 0, 0}));
}

// The bonus-life banner counts down once per game-timer tick on every screen.
TEST(GameTimerTest, LifeBannerCountsDownOnEveryScreen) {
  for (ShellMode mode : {ShellMode::Title, ShellMode::Playing, ShellMode::Editor}) {
    AppFixture f;
    f.StartWithSet();
    // Play is entered through the key, so that a cave is really running; the editor mode is simply
    // set below.
    if (mode == ShellMode::Playing) f.Key(vk::Space);
    ASSERT_EQ(f.s.mode, mode == ShellMode::Playing ? ShellMode::Playing : ShellMode::Title);
    f.s.mode = mode;
    f.s.screen.lifeBanner = 3;
    f.Frames(2);
    EXPECT_EQ(f.s.screen.lifeBanner, 1) << int(mode);
    // One count is left for these two frames, so the second one shows that the banner stays at 0.
    f.Frames(2);
    EXPECT_EQ(f.s.screen.lifeBanner, 0) << int(mode);
  }
}

TEST(GameClockTest, CountdownEndStartsTheDemoRunOrTheMusicWhileTheDelayRuns) {
  CaveSet withDemo = test::PlayableSet();
  // Marks cave 2 as having a demo, which is why the demo run is expected in that cave.
  DemoSlot{&withDemo, 2}.Flag() = 255;
  struct Case {
    bool demo;
    int delay;
    bool wantDemo;
  } const cases[] = {{true, 0, true}, {true, 5, false}, {false, 0, false}};
  // Four steps take the countdown from 4 to 0. A demo starts only with a recorded one and no delay
  // left; with a delay of 5, or without a demo, the title stays and its countdown begins again.
  for (const auto& c : cases) {
    AppFixture f;
    const std::string path = f.dir.WriteCaveSet("D.gvc", c.demo ? withDemo : test::PlayableSet());
    ASSERT_TRUE(f.Start({path}));
    f.s.titleCountdown = 4;
    f.s.titleDemoDelay = static_cast<uint8_t>(c.delay);
    for (int i = 0; i < 4; ++i) GameClock(f.s);
    EXPECT_EQ(f.s.game.demo.playing, c.wantDemo);
    EXPECT_EQ(f.s.mode, c.wantDemo ? ShellMode::Playing : ShellMode::Title);
    if (c.wantDemo) {
      EXPECT_EQ(f.s.game.currentCave, 2);
    } else {
      EXPECT_EQ(f.s.titleCountdown, 10);  // music restarted (none here): 10 steps
    }
  }
}

TEST(GameClockTest, CaveTimeRunsOnlyInPlayAfterBirthAndNotWhileTheOptionsMenuIsOpen) {
  AppFixture f;
  f.StartWithSet();
  f.Key(vk::Space);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  // The cave time stands still until Delvin is born, so the test waits for that before it takes
  // its starting value.
  ASSERT_TRUE(f.RunUntil([&] { return f.s.game.delvinBorn; }));
  const int t = f.s.game.timeLeft;
  GameClock(f.s);
  EXPECT_EQ(f.s.game.timeLeft, t - 1);
  GamePauseWhenMenu(f.s);
  EXPECT_FALSE(f.window.clockRunning);
  // Losing the focus while the menu has already stopped the clock must leave it stopped; it runs
  // again on activation.
  Deactivation(f.s);
  EXPECT_FALSE(f.window.clockRunning);
  Activation(f.s);
  EXPECT_TRUE(f.window.clockRunning);
  EXPECT_EQ(f.audio.musicStarts, 0);  // not on the title screen
}

TEST(MuteTest, MuteStopsLoopsAndMusicAndUnmuteRestartsTheTitleMusic) {
  AppFixture f;
  // Written before the start, since Creation measures and opens the music; without the file the
  // session would count as having none.
  test::WriteBytes(f.dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(60000));
  ASSERT_TRUE(f.Start());
  // Creation opens the music but does not play it; the first start comes with the activation on
  // the title screen.
  Activation(f.s);
  ASSERT_EQ(f.audio.musicStarts, 1);
  f.audio.log.clear();
  f.Key('M');
  EXPECT_TRUE(f.s.muted);
  EXPECT_TRUE(ItemState(f.s, MenuId::Mute).checked);
  EXPECT_EQ(f.audio.log.front(), "play 21");  // the click, before muting
  EXPECT_EQ(f.audio.Count("stop 13") + f.audio.Count("stop 20") + f.audio.Count("stop 16"), 3);
  EXPECT_EQ(f.audio.Count("stop music"), 1);
  // Muted, the title falls back to the quiet countdown of 10 steps instead of the music's length.
  EXPECT_EQ(f.s.titleCountdown, 10);
  // Effects are silent now, the M click is not.
  f.audio.log.clear();
  f.Key('S');
  EXPECT_EQ(f.audio.Count("play 21"), 0);
  // Set by hand, as if both loops were sounding, to show that unmuting clears the flags too.
  f.s.game.amoebaSoundOn = f.s.game.magicSoundOn = true;
  f.Key('M');
  EXPECT_EQ(f.audio.Count("play 21"), 1);
  EXPECT_FALSE(f.s.muted);
  EXPECT_FALSE(f.s.game.amoebaSoundOn);
  EXPECT_FALSE(f.s.game.magicSoundOn);
  EXPECT_EQ(f.audio.musicStarts, 2);
  EXPECT_EQ(f.s.titleCountdown, f.s.musicLength + 1);
}

// Creation seeds the random numbers with 10 in both runs and the input is the same, so a
// difference in grid or score could only come from muting. Without the fixed seed the comparison
// would prove nothing.
TEST(MuteTest, MutingNeverChangesTheCourseOfACave) {
  std::array<uint8_t, GridCells> grids[2];
  int scores[2];
  for (int muted = 0; muted < 2; ++muted) {
    AppFixture f;
    f.StartWithSet();
    if (muted) f.Key('M');
    f.Key(vk::Space);
    f.s.keys.Press(vk::Right);
    f.Frames(400);
    grids[muted] = f.s.game.grid;
    scores[muted] = f.s.game.score;
  }
  EXPECT_EQ(grids[0], grids[1]);
  EXPECT_EQ(scores[0], scores[1]);
}

}  // namespace
}  // namespace gravlin

// The set's file changed by someone else while the game runs: the game's
// writes keep what they do not own, bytes past the set included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/elements.h"
#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Extra(size_t n) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(0xC0 + i));
  return bytes;
}

void WaitForPlay(AppFixture& f) {
  ASSERT_TRUE(f.RunUntil([&] { return f.s.game.caveState == StatePlay && f.s.game.delvinBorn; }));
}

// A whole game (a cave won, the lives given up, a name entered) on a set
// whose file is 50 bytes longer than a set: the 50 bytes are still there.
TEST(SetFileChanges, BytesPastTheSetOutlastAGame) {
  AppFixture f;
  const CaveSet set = test::PlayableSet();
  std::vector<uint8_t> image(set.begin(), set.end());
  const std::vector<uint8_t> extra = Extra(50);
  image.insert(image.end(), extra.begin(), extra.end());
  const std::string path = f.dir / "Levels/Long.gvc";
  test::WriteBytes(path, image);
  ASSERT_TRUE(f.Start({path}));
  ASSERT_TRUE(f.s.document.Present());
  f.Key(vk::Space);
  WaitForPlay(f);
  f.s.keys.Press(vk::Right);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.game.caveState == StateBonusCount; }));
  f.s.keys.Release(vk::Right);
  WaitForPlay(f);
  f.window.onAskName = [&] { HighScoreNameEntered(f.s, "Long"); };
  for (int lives = f.s.game.lives; lives > 1; --lives) {
    f.Key(vk::Escape);
    WaitForPlay(f);
  }
  f.Key(vk::Escape);
  ASSERT_EQ(f.window.Count("ask name"), 1);
  const std::vector<uint8_t> after = Bytes(path);
  ASSERT_EQ(after.size(), CaveSetSize + 50);
  EXPECT_EQ(std::vector<uint8_t>(after.begin() + CaveSetSize, after.end()), extra);
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(path, onDisk), LoadResult::Loaded);
  HighScoreTable table;
  LoadHighScores(onDisk, table);
  EXPECT_EQ(table[0].name, "Long");
}

// Other caves written into the open set while the title screen waits (a
// compile, another instance's save): Space keeps them in the file, stores
// the continue point into them, and the next set-up plays them.
TEST(SetFileChanges, CavesWrittenMeanwhileStayAndArePlayedNext) {
  AppFixture f;
  f.StartWithSet();
  const std::string path = f.s.document.FileName();
  CaveSet other = test::PlayableSet();
  other[CellIndex(10, 0, 0, 10)] = Wall;
  other[CellIndex(10, 1, 0, 10)] = Wall;
  test::WriteBytes(path, std::vector<uint8_t>(other.begin(), other.end()));

  f.Key(vk::Space);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(path, onDisk), LoadResult::Loaded);
  EXPECT_EQ(onDisk[CellIndex(10, 0, 0, 10)], Wall) << "the caves written meanwhile stay";
  EXPECT_EQ(ReadContinuePoint(onDisk).lives, 3) << "the cave start's continue point is in";
  EXPECT_EQ(f.s.game.startGrid[static_cast<size_t>(10 * 40 + 10)], Dirt) << "this set-up had copied the cave";
  EXPECT_EQ(f.s.game.Set()[CellIndex(10, 0, 0, 10)], Wall);
  EXPECT_TRUE(f.window.log.empty());

  // The next set-up (a life given up) plays the file's cave.
  WaitForPlay(f);
  f.Key(vk::Escape);
  EXPECT_EQ(f.s.game.startGrid[static_cast<size_t>(10 * 40 + 10)], Wall);
}

// A file that is no longer a set is left alone; the player is told once,
// not at every cave start, and the game goes on with its caves.
TEST(SetFileChanges, AFileNoLongerASetIsLeftAloneAndToldOnce) {
  AppFixture f;
  f.StartWithSet();
  const std::string path = f.s.document.FileName();
  const std::vector<uint8_t> notASet(50000, 7);
  test::WriteBytes(path, notASet);

  f.Key(vk::Space);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  ASSERT_EQ(f.window.log.size(), 1u);
  EXPECT_EQ(f.window.log[0].rfind("problem: The cave set's file is gone or no longer a cave set", 0), 0u)
      << f.window.log[0];
  EXPECT_NE(f.window.log[0].find("50000 bytes"), std::string::npos) << "the reason: " << f.window.log[0];
  WaitForPlay(f);
  f.Key(vk::Escape);
  EXPECT_EQ(f.s.game.lives, 2);
  EXPECT_EQ(f.window.log.size(), 1u) << "told once";
  EXPECT_EQ(Bytes(path), notASet);
}

}  // namespace
}  // namespace gravlin

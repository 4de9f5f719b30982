// A set written by the converter loads in the game and plays.
#include <gtest/gtest.h>

#include <sstream>

#include "caves/cave_set_file.h"
#include "converter/batch.h"
#include "converter/tests/c64_images.h"
#include "engine/elements.h"
#include "engine/engine.h"

namespace gravlin::test {
namespace {

TEST(EndToEndTest, ConvertedFirstGameCavePlaysInTheEngine) {
  TempDir dir;
  C64Image image = FirstGameImage();
  FirstGameCave a;
  a.diamonds = {1, 1, 1, 1, 1};
  a.objects = {0x10, 0x14, 0, 0};  // boulders and diamonds
  a.probabilities = {40, 20, 0, 0};
  a.commands = {
      0x80, 3, 3, 5, 5, 0x00,  // a Space room at (3, 1), 5 x 5, so nothing falls on Delvin
      0x06, 5, 5,              // InBox at (5, 3)
      0x04, 30, 12,            // ExitClosed at (30, 10)
      0xFF,
  };
  PutFirstGameCave(image, 0, a);
  const std::string output = dir.File("converted.gvc");
  std::ostringstream out, err;
  ASSERT_EQ(RunBatch({"--import", dir.Write("game.prg", image.bytes), "-o", output}, out, err), 0) << err.str();

  auto game = std::make_unique<Game>();
  auto set = std::make_unique<PlainCaveSet>();
  Game& g = *game;
  g.store = set.get();
  ASSERT_EQ(LoadCaveSet(output, set->bytes), LoadResult::Loaded);
  EXPECT_EQ(set->bytes[23], FormatMarkerValue);  // upgraded on load
  EXPECT_TRUE(CaveIsPlayable(set->bytes, 0, 0));
  EXPECT_EQ(set->bytes[CellIndex(5, 0, 0, 3)], InBox);

  Host host;
  NoInput keys;
  set->present = true;
  g.lives = 3;
  g.currentCave = 0;
  g.currentLevel = 0;
  SetUpCave(g, host);
  EXPECT_EQ(g.startGrid[3 * 40 + 5], InBox);
  EXPECT_EQ(g.delvinX, 5);
  EXPECT_EQ(g.delvinY, 3);
  bool born = false;
  for (int frame = 0; frame < 600; ++frame) {
    WholeGameFrame(g, host, keys);
    born = born || g.grid[3 * 40 + 5] == Delvin;
  }
  EXPECT_TRUE(born);
  EXPECT_EQ(g.caveState, StatePlay);
  EXPECT_EQ(g.currentCave, 0);
}

}  // namespace
}  // namespace gravlin::test

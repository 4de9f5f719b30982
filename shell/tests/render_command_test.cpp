/*
 * Calls the render command in-process on a temporary program folder and checks its status, its
 * messages and single pixels of the PNG it writes. The fixture fills the folder with picture packs
 * and one cave set, Run passes the arguments and captures both streams, and ReadPng loads the
 * result. Pictures in the packs are told apart by colour, so one pixel shows which picture was
 * drawn there. Runs within a test share one output path, so a later picture replaces an earlier
 * one and must be read before the next run.
 */
#include "shell/render_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "caves/cave_set_file.h"
#include "engine/elements.h"
#include "packs/bmp.h"
#include "packs/image_pack.h"
#include "shell/tests/test_pack.h"
#include "shell/tile_pictures.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// Picture i of that pack is filled with BigBase + i, so subtracting this from a pixel gives the
// picture number.
constexpr uint32_t BigBase = 0x300000;  // the 40 x 40 pack's colours

// Pixels are stored row by row as 0xRRGGBB. At does not check its range, and after a failed read
// there are no pixels at all.
struct Png {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Png ReadPng(const std::string& path) {
  Png p;
  int channels = 0;
  // The last argument makes stb deliver three bytes a pixel whatever the file holds, which the 3 *
  // i steps below rely on; channels only receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  for (int i = 0; i < p.width * p.height; ++i)
    p.pixels.push_back(static_cast<uint32_t>(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]));
  stbi_image_free(data);
  return p;
}

// Order is kept, so a picture's place in the list is its number in the pack. ASSERT_TRUE needs a
// void function, and a failure leaves this function only, not SetUp.
void SavePack(const fs::path& path, const ImageList& pictures) {
  ImagePack pack;
  for (const Picture& p : pictures) pack.items.push_back(PackerImageItem(EncodeBmp(p)));
  ASSERT_TRUE(SaveImagePack(path.string(), pack));
}

// A program folder with test packs (names in another case than the game
// asks for) and a cave set with a cave to play.
struct RenderFixture : ::testing::Test {
  fs::path dir;
  std::string folder, set, png;
  std::ostringstream out, err;

  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("gravlin_render_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "Data" / "gravlin");
    folder = dir.string() + "/";
    SavePack(dir / "Data" / "gravlin" / "32X32.gvg", test::TilePack(32));
    ImageList big;
    for (int i = 0; i < test::ImageCount; ++i) big.push_back(test::Solid(40, 40, BigBase + static_cast<uint32_t>(i)));
    SavePack(dir / "Data" / "gravlin" / "40x40.gvg", big);
    SavePack(dir / "Data" / "gravlin" / "Fonts.gvg", test::FontPack());

    auto cs = std::make_unique<CaveSet>();
    // CellIndex takes column, cave, level and row, counted from 0, so the cells below belong to
    // cave A on level 2, and the runs that look for them pass --level 2.
    NewCaveSet(*cs);
    (*cs)[CellIndex(3, 0, 1, 3)] = InBox;
    (*cs)[CellIndex(30, 0, 1, 3)] = ExitClosed;
    (*cs)[CellIndex(12, 0, 1, 6)] = Wall;  // seen by the title preview at view cell (2, 1)
    set = (dir / "Deep Caves.gvc").string();
    // A fatal failure in SetUp makes gtest skip the test body, while TearDown still removes the
    // folder.
    ASSERT_TRUE(WriteCaveSetFile(set, *cs));
    png = (dir / "out.png").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Returns the command's status. Both streams are emptied first, so they hold the text of the
  // last run only.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunRenderCommand(args, out, err, folder);
  }
};

TEST_F(RenderFixture, PlayFrameAtBothZooms) {
  ASSERT_EQ(Run({"--render", set, "--cave", "a", "--level", "2", "-o", png, "--frames", "400"}), 0) << err.str();
  Png p = ReadPng(png);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 408);
  EXPECT_EQ(p.At(0, 0), test::FontColor(71));                // status line
  EXPECT_EQ(p.At(0, 24), test::ImageColor(img::Steel));       // the steel border
  // A point inside cell (1, 1), below the 24-pixel status line. Dirt has four pictures per design,
  // and any of them passes.
  const uint32_t dirt = p.At(32 + 5, 24 + 32 + 5);
  EXPECT_GE(dirt, test::ImageColor(img::Dirt));
  EXPECT_LE(dirt, test::ImageColor(img::Dirt + 3));
  // After 400 frames Delvin is born at the in-box, standing or idling.
  const uint32_t delvin = p.At(3 * 32 + 16, 24 + 3 * 32 + 16);
  EXPECT_GE(delvin, test::ImageColor(img::DelvinStill));
  EXPECT_LE(delvin, test::ImageColor(img::DelvinStill + 32));
  EXPECT_NE(out.str().find("640 x 408"), std::string::npos);

  // The 80th frame closes the curtain over the whole cave.
  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "2", "--zoom", "2", "-o", png, "--frames", "80"}), 0) << err.str();
  p = ReadPng(png);
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 504);
  EXPECT_EQ(p.At(0, 0), test::FontColor(72));
  // Top left below the status line, the middle and the bottom right corner. The cover is animated
  // over eight pictures, hence the range up to Steel + 7.
  for (const auto& [x, y] : {std::pair{0, 24}, std::pair{400, 300}, std::pair{799, 503}}) {
    EXPECT_GE(p.At(x, y), BigBase + img::Steel) << x << "," << y;
    EXPECT_LE(p.At(x, y), BigBase + img::Steel + 7) << x << "," << y;
  }
}

TEST_F(RenderFixture, TitleIntroAndEditorScreens) {
  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "2", "--screen", "title", "--frames", "1", "-o", png}), 0)
      << err.str();
  Png p = ReadPng(png);
  ASSERT_EQ(p.width, 640);
  EXPECT_EQ(p.At(0, 0), test::ImageColor(img::Title));
  EXPECT_EQ(p.At(2 * 32 + 16, 24 + 32 + 16), test::ImageColor(img::Wall)) << "the cave preview";
  EXPECT_EQ(p.At(82 + 4, 10), test::FontColor(4)) << "the set's title from its file name";

  // One clock step later the high-score table has its turn.
  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "2", "--screen", "title", "--frames", "100", "-o", png}), 0);
  EXPECT_EQ(ReadPng(png).At(0, 0), test::ImageColor(img::HighScoreTable));

  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "1", "--screen", "intro", "-o", png, "--zoom", "2"}), 0);
  p = ReadPng(png);
  EXPECT_EQ(p.width, 800);
  EXPECT_EQ(p.At(0, 0), BigBase + img::Intro);
  EXPECT_EQ(p.At(799, 503), BigBase + img::Steel);

  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "2", "--screen", "editor", "-o", png}), 0) << err.str();
  p = ReadPng(png);
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 472);
  EXPECT_EQ(p.At(10, 10), BigBase + img::Steel) << "the editor always uses the 40 x 40 pack";
  // The in-box at cell (3, 3), in 20-pixel cells with no status line above. The run gives no
  // --frames, and the picture expected is that of frame 200: 200 % 8 = 0 and 200 / 8 % 2 = 1, so
  // AnimStep(0, 1) = 4.
  EXPECT_EQ(p.At(3 * 20 + 10, 3 * 20 + 10), BigBase + img::DelvinTapBlink + AnimStep(200 % 8, 200 / 8 % 2));
  EXPECT_EQ(p.At(10, 456), BigBase + img::Steel) << "palette slot 0";

  // At zoom 2 the editor's view has 40-pixel cells.
  ASSERT_EQ(Run({"--render", set, "--cave", "A", "--level", "2", "--screen", "editor", "--zoom", "2", "-o", png}), 0);
  p = ReadPng(png);
  // Twice the 800 x 472 of the run before; the points checked below are doubled too, such as 456
  // to 912.
  ASSERT_EQ(p.width, 1600);
  ASSERT_EQ(p.height, 944);
  EXPECT_EQ(p.At(3 * 40 + 20, 3 * 40 + 20), BigBase + img::DelvinTapBlink + AnimStep(200 % 8, 200 / 8 % 2));
  EXPECT_EQ(p.At(20, 912), BigBase + img::Steel) << "palette slot 0";
}

TEST_F(RenderFixture, BadArgumentsAndFiles) {
  struct Case { std::vector<std::string> args; std::string says; };
  const std::string nowhere = (dir / "missing.gvc").string();
  const std::string shortFile = (dir / "short.gvc").string();
  { std::ofstream(shortFile) << "not a cave set"; }
  // Each command line breaks one rule and is otherwise complete, so the message can only come from
  // that rule.
  const Case cases[] = {
      {{"--render", set, "--level", "1", "-o", png}, "--cave is missing"},
      {{"--render", set, "--cave", "A", "-o", png}, "--level is missing"},
      {{"--render", set, "--cave", "A", "--level", "1"}, "-o is missing"},
      {{"--render", set, "--cave", "U", "--level", "1", "-o", png}, "A..T"},
      {{"--render", set, "--cave", "AB", "--level", "1", "-o", png}, "A..T"},
      {{"--render", set, "--cave", "A", "--level", "0", "-o", png}, "1..5"},
      {{"--render", set, "--cave", "A", "--level", "6", "-o", png}, "1..5"},
      {{"--render", set, "--cave", "A", "--level", "x", "-o", png}, "1..5"},
      {{"--render", set, "--cave", "A", "--level", "1", "--zoom", "3", "-o", png}, "1 or 2"},
      {{"--render", set, "--cave", "A", "--level", "1", "--frames", "0", "-o", png}, "--frames"},
      {{"--render", set, "--cave", "A", "--level", "1", "--frames", "-4", "-o", png}, "--frames"},
      {{"--render", set, "--cave", "A", "--level", "1", "--screen", "menu", "-o", png}, "--screen"},
      {{"--render", set, "--cave", "A", "--level", "1", "--bogus", "1", "-o", png}, "--bogus"},
      {{"--render", set, "--cave", "A", "--level", "1", "-o"}, "-o needs a PNG file to write"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  // A command line that is right but work that fails: status 1.
  const Case failures[] = {
      {{"--render", nowhere, "--cave", "A", "--level", "1", "-o", png}, "missing.gvc"},
      {{"--render", shortFile, "--cave", "A", "--level", "1", "-o", png}, "not a cave set"},
      {{"--render", set, "--cave", "A", "--level", "1", "-o", (dir / "no" / "such" / "x.png").string()},
       "x.png: cannot create a file in " + (dir / "no" / "such").string() + ": No such file or directory"},
  };
  for (const Case& c : failures) {
    EXPECT_EQ(Run(c.args), 1) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(err.str().rfind("gravlin: ", 0), 0u) << err.str();
  }
  // None of the failed runs above may leave a picture behind.
  EXPECT_FALSE(fs::exists(png));

  // The command line and cave set are good here, so the missing font pack alone must give status
  // 1. This comes last because later runs in this folder would fail too.
  fs::remove(dir / "Data" / "gravlin" / "Fonts.gvg");
  EXPECT_EQ(Run({"--render", set, "--cave", "A", "--level", "1", "-o", png}), 1);
  EXPECT_NE(err.str().find("Fonts.gvg"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace gravlin

// Recognition: containers and their fallback to base 0, files that are none
// of the formats, and reads past the end of the file.
#include <algorithm>

#include "converter/tests/import_fixture.h"
#include "engine/cave_set.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

TEST_F(ImportTest, ShortFilesStopWithTheReadError) {
  for (size_t size : {0u, 1u, 3u, 4u, 300u, 35287u}) {
    SCOPED_TRACE(size);
    log.lines.clear();
    std::vector<uint8_t> bytes(size, 0x20);
    const auto before = std::make_unique<CaveSet>(Caves());
    const ImportResult r = Import(bytes);
    EXPECT_FALSE(r.recognised);
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(IsStopMessage(log.lines[0])) << log.lines[0];
    EXPECT_EQ(Caves(), *before);
  }
}

TEST_F(ImportTest, UnknownFileGetsCannotConvertAndNothingElse) {
  // Every second-game pointer is 0x2020; the byte at 0x2020 + 26 is above 7.
  std::vector<uint8_t> bytes(35288, 0x20);
  const auto before = std::make_unique<CaveSet>(Caves());
  const ImportResult r = Import(bytes);
  EXPECT_FALSE(r.recognised);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(log.lines, std::vector<std::string>{std::string("Cannot convert: Unknown Gemfall Engine or Fileformat!")});
  EXPECT_EQ(Caves(), *before);

  // One pointer leading past the end is a read error instead.
  log.lines.clear();
  bytes[0x89B0 + 10] = 0xF0;
  bytes[0x89B0 + 11] = 0xFF;
  EXPECT_TRUE(Import(bytes).stopped);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(IsStopMessage(log.lines[0]));
}

TEST_F(ImportTest, HeadersFallBackToBaseZero) {
  for (const char* header : {"C64I", "C64F"}) {
    SCOPED_TRACE(header);
    C64Image image = FirstGameImage();
    FirstGameCave a;
    a.commands = {0x02, 7, 7, 0xFF};
    PutFirstGameCave(image, 0, a);
    image.PutText(0, header);  // the header counts as data at base 0
    ClearCaveSet(conv->caves);
    const ImportResult r = Import(image);
    EXPECT_TRUE(r.recognised);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Cell(Caves(), 0, 0, 7, 5), Wall);
  }
}

TEST_F(ImportTest, SecondGameIsOnlyLookedForAtBaseZero) {
  // A second-game image on a background of 0xFF bytes is recognised raw;
  // behind a PC64 header its pointers are read 9 bytes off and lead nowhere.
  C64Image image(0xB400);
  std::fill(image.bytes.begin(), image.bytes.end(), 0xFF);
  for (int cave = 0; cave < 20; ++cave) PutSecondGameCave(image, cave, SecondGameCave{});
  EXPECT_TRUE(Import(image).recognised);
  ClearCaveSet(conv->caves);
  const auto before = std::make_unique<CaveSet>(Caves());
  EXPECT_FALSE(Import(image, Container::PC64).recognised);
  EXPECT_EQ(Caves(), *before);
}

// A file that cannot be read, or a set of ours, is refused with one line
// for the caller to show, and nothing is said through the sink.
TEST_F(ImportTest, FileThatCannotBeOpened) {
  std::vector<uint8_t> set(CaveSetSize, 0);
  const std::string ours = dir.Write("ours.gvc", set);
  const std::pair<std::string, std::string> cases[] = {
      {dir.File("missing.prg"), "cannot open " + dir.File("missing.prg") + ": No such file or directory"},
      {dir.Path().string(), "cannot open " + dir.Path().string() + ": Is a directory"},
      {ours, "cannot import " + ours + ": it is a Gravlin cave set, not C64 data (open it as a cave set)"},
  };
  for (const auto& [path, failure] : cases) {
    log.lines.clear();
    const ImportResult r = ImportC64File(path, *conv, log.Sink());
    EXPECT_FALSE(r.opened) << path;
    EXPECT_FALSE(r.recognised);
    EXPECT_EQ(FileFailure(r.failure), failure);
    EXPECT_TRUE(log.lines.empty()) << path;
  }
}

TEST_F(ImportTest, SignatureCutOffByTheEndOfTheFile) {
  // A raw file that ends two bytes into the first-game signature.
  C64Image image(0x5F3C);
  image.PutText(0x5F3A, "DD");
  const ImportResult r = Import(image);
  EXPECT_TRUE(r.stopped);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(IsStopMessage(log.lines[0]));
}

}  // namespace
}  // namespace gravlin::test

// gravconv's batch commands: exit statuses, messages on standard error,
// --into with --cave and --level, and --export-gvl.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "converter/batch.h"
#include "converter/c64_import.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"
#include "converter/tests/c64_images.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

// Calls RunBatch directly with string streams in place of the console, so a test can check exit
// status, messages and written files together. GoogleTest builds a new fixture object for each
// test, so no stream text carries over between tests.
class BatchTest : public ::testing::Test {
 protected:
  // Both streams are emptied first, so after several runs in one test the checks see the last
  // run's text alone.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunBatch(args, out, err);
  }
  // The newline that ends the last message adds no empty entry, so the vector's size is the number
  // of lines printed.
  std::vector<std::string> ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

  TempDir dir;
  std::ostringstream out, err;
};

TEST_F(BatchTest, ImportWritesTheWholeSet) {
  C64Image image = FirstGameImage();
  FirstGameCave a;
  // Element 2 at column 8 with y byte 8, then the end mark. The y byte is two more than the row,
  // which is why the last check of this test looks at row 6.
  a.commands = {0x02, 8, 8, 0xFF};
  PutFirstGameCave(image, 0, a);
  const std::string input = dir.Write("game.prg", Wrap(image, Container::Raw));
  const std::string output = dir.File("game.gvc");
  EXPECT_EQ(Run({"--import", input, "-o", output}), 0);
  EXPECT_TRUE(err.str().empty());

  // The expected set comes from calling the importer directly, so this comparison shows that the
  // batch command writes just what the importer produced. The Wall check after it ties one cell to
  // the commands above, independently of that comparison. The set lives on the heap because of its
  // size.
  auto expected = std::make_unique<ConverterSet>();
  ClearCaveSet(expected->caves);
  ImportC64File(input, *expected, nullptr);
  const std::vector<uint8_t> written = ReadAll(output);
  EXPECT_EQ(written, std::vector<uint8_t>(expected->caves.begin(), expected->caves.end()));
  EXPECT_EQ(written[CellIndex(8, 0, 0, 6)], Wall);
}

TEST_F(BatchTest, NothingRecognisedWritesNothing) {
  const std::string input = dir.Write("junk.bin", std::vector<uint8_t>(40000, 0x20));
  const std::string output = dir.File("junk.gvc");
  EXPECT_EQ(Run({"--import", input, "-o", output}), 1);
  // Two lines are expected: the importer's own message, then the command's summary naming the
  // input.
  EXPECT_EQ(ErrLines(), (std::vector<std::string>{std::string("Cannot convert: Unknown Gemfall Engine or Fileformat!"), "gravconv: cannot import " + input +
                                                                           ": no C64 cave data recognised"}));
  EXPECT_FALSE(Exists(output));
}

TEST_F(BatchTest, StoppedImportWritesWhatItHasAndPrintsEveryMessageInOrder) {
  C64Image image = FirstGameImage();
  FirstGameCave a, b;
  a.commands = {0x02, 45, 4, 0x02, 3, 3, 0xFF};  // (45, 2) is off the grid: five SET messages
  PutFirstGameCave(image, 0, a);
  PointFirstGameCave(image, 1, 0x582E + 0xFFFF);  // cave B out of file range
  b.commands = {0x02, 5, 4, 0x02, 6, 1, 0xFF};  // cave C: y byte 1 stops the import
  PutFirstGameCave(image, 2, b);
  const std::string output = dir.File("partial.gvc");
  const std::string input = dir.Write("bad.prg", image.bytes);
  EXPECT_EQ(Run({"--import", input, "-o", output}), 1);
  const auto lines = ErrLines();
  // Five lines for cave A and five for cave B, one per level, then the message that stops the
  // import and the command's summary.
  ASSERT_EQ(lines.size(), 12u);
  for (int l = 0; l < 5; ++l) EXPECT_EQ(lines[static_cast<size_t>(l)], "Cave A/" + std::to_string(l + 1) + " ERROR: Value out of range! (SET)");
  for (int l = 5; l < 10; ++l) EXPECT_EQ(lines[static_cast<size_t>(l)], "Cave B is out of filerange!");
  EXPECT_EQ(lines[10].rfind("ERROR: ", 0), 0u) << lines[10];
  EXPECT_EQ(lines[11].rfind("gravconv: import of " + input + " stopped: ", 0), 0u) << lines[11];
  const std::vector<uint8_t> written = ReadAll(output);
  ASSERT_EQ(written.size(), CaveSetSize);
  // The second point of cave A, with y byte 3 and so row 1, is drawn although the first one
  // failed: a value out of range ends one primitive, not the cave.
  EXPECT_EQ(written[CellIndex(3, 0, 4, 1)], Wall);
  // Cave C's first point has y byte 4 and so lands in row 2; the second, with y byte 1, would lie
  // in row -1 and stops the import on the first level.
  EXPECT_EQ(written[CellIndex(5, 2, 0, 2)], Wall);  // drawn before the stop
  EXPECT_EQ(written[CellIndex(5, 2, 1, 2)], Dirt);  // level 2 never reached
}

TEST_F(BatchTest, IntoAnExistingSetAtTheGivenCaveAndLevel) {
  auto base = std::make_unique<CaveSet>();
  ClearCaveSet(*base);
  (*base)[CellIndex(5, 0, 0, 5)] = Wall;
  const std::string into = dir.File("base.gvc");
  ASSERT_TRUE(WriteConverterSetFile(into, *base));
  KitCave k;
  // Indexed as row, then column; the nybble 14 decodes to InBox, which is checked at column 4, row
  // 3.
  k.cells[3][4] = 14;
  const std::string input = dir.Write("cave.prg", KitCaveFile(k));
  const std::string output = dir.File("out.gvc");
  EXPECT_EQ(Run({"--into", into, "--cave", "R", "--level", "4", "--import", input, "-o", output}), 0);
  const std::vector<uint8_t> written = ReadAll(output);
  ASSERT_EQ(written.size(), CaveSetSize);
  // On the command line caves are letters and levels count from 1: R is index 17 and level 4 is
  // index 3.
  EXPECT_EQ(written[CellIndex(4, 17, 3, 3)], InBox);
  EXPECT_EQ(written[CellIndex(5, 0, 0, 5)], Wall);  // the rest comes from --into
  // The level just below the target still holds the cleared set's Dirt, so the import replaced one
  // level and not the whole cave.
  EXPECT_EQ(written[CellIndex(4, 17, 2, 3)], Dirt);

  // Without --into, --cave and --level default to A and 1.
  EXPECT_EQ(Run({"--import", input, "-o", output}), 0);
  EXPECT_EQ(ReadAll(output)[CellIndex(4, 0, 0, 3)], InBox);
}

TEST_F(BatchTest, ExportGvlWritesTheRecord) {
  auto set = std::make_unique<CaveSet>();
  ClearCaveSet(*set);
  (*set)[CellIndex(9, 3, 1, 9)] = DiamondStationary;
  (*set)[CellIndex(0, 3, 1, 22)] = 99;
  const std::string gvc = dir.File("set.gvc");
  ASSERT_TRUE(WriteConverterSetFile(gvc, *set));
  const std::string gvl = dir.File("D-2.gvl");
  EXPECT_EQ(Run({"--export-gvl", gvc, "--cave", "D", "--level", "2", "-o", gvl}), 0);
  const CaveRecord expected = BuildCaveRecord(*set, 3, 1);
  EXPECT_EQ(ReadAll(gvl), std::vector<uint8_t>(expected.begin(), expected.end()));
  // Parameter 0 belongs to column 0, row 22, and so sits at byte 0 * 24 + 22 of the record. This
  // pins the layout without relying on BuildCaveRecord.
  EXPECT_EQ(ReadAll(gvl)[22], 99);
}

TEST_F(BatchTest, BadArgumentsAndUnreadableFiles) {
  const std::string input = dir.Write("x.prg", std::vector<uint8_t>(10, 0));
  const std::string output = dir.File("x.gvc");
  // Missing parts come first, then values just outside their range (caves end at T, levels run
  // from 1 to 5), an unknown option, and two commands at once.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--import", input},
      {"--import", input, "-o"},
      {"--import", input, "-o", output, "--cave", "U"},
      {"--import", input, "-o", output, "--level", "6"},
      {"--import", input, "-o", output, "--level", "0"},
      {"--import", input, "-o", output, "--frobnicate", "1"},
      {"--import", input, "--export-gvl", input, "-o", output},
  };
  for (const auto& args : bad) {
    // Status 2 marks a command line that can't be carried out as written; the file errors further
    // down give 1. The arguments are printed on a mismatch because the loop alone wouldn't tell
    // which entry failed.
    EXPECT_EQ(Run(args), 2) << testing::PrintToString(args);
    ASSERT_EQ(ErrLines().size(), 1u) << err.str();
    EXPECT_EQ(err.str().rfind("gravconv: bad command line: ", 0), 0u) << err.str();
  }
  EXPECT_EQ(Run({"--import", dir.File("missing.prg"), "-o", output}), 1);
  EXPECT_EQ(ErrLines(), std::vector<std::string>{"gravconv: cannot open " + dir.File("missing.prg") +
                                                 ": No such file or directory"});
  const std::string shortSet = dir.Write("short.gvc", {1, 2, 3});
  // The single expected line is about the short set, so a bad --into file ends the command with no
  // message about the ten-byte input.
  EXPECT_EQ(Run({"--import", input, "--into", shortSet, "-o", output}), 1);
  EXPECT_EQ(ErrLines(), std::vector<std::string>{"gravconv: cannot read " + shortSet +
                                                 ": not a cave set: 3 bytes, a cave set has 96000 to 96127"});
  EXPECT_EQ(Run({"--export-gvl", dir.File("missing.gvc"), "-o", dir.File("x.gvl")}), 1);
  // Covers the runs above that name this output: none of the refused or failed commands may leave
  // a file behind.
  EXPECT_FALSE(Exists(output));
  // Help counts as success, and its text goes to the output stream, not to the error stream.
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("--export-gvl"), std::string::npos);
}

}  // namespace
}  // namespace gravlin::test

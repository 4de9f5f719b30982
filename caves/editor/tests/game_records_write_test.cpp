// The game's own writes of the set's file: only its records go into the
// file as it is on disk, and the caves played next are the file's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/cave_set_document.h"
#include "engine/elements.h"
#include "engine/high_scores.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMark = CellIndex(5, 0, 0, 5);  // a cell that tells the two sets apart

std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh set with mark at kMark and, when given, one high-score entry.
std::vector<uint8_t> SetImage(uint8_t mark, const std::string& scorer = "", int32_t score = 0, size_t extra = 0) {
  CaveSet set{};
  NewCaveSet(set);
  set[kMark] = mark;
  if (!scorer.empty()) {
    HighScoreTable table{};
    InsertHighScore(table, score, scorer);
    StoreHighScores(table, set);
  }
  std::vector<uint8_t> image(set.begin(), set.end());
  for (size_t i = 0; i < extra; ++i) image.push_back(static_cast<uint8_t>(0xA0 + i % 50));
  return image;
}

struct GameRecordsWrite : ::testing::Test {
  fs::path dir;
  std::string path;
  CaveSetDocument doc;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gravlin-records-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "Set.gvc").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // What a game stores: a cave start's continue point, a best score, a
  // name in the table and a recorded demo of cave 4.
  void PlayAGame() {
    doc.StoreContinuePoint({2, 1, 3, 500});
    doc.StoreBestScore(900);
    HighScoreTable table = doc.HighScores();
    InsertHighScore(table, 900, "ANNA");
    doc.StoreHighScores(table);
    DemoRecord demo;
    demo.flag = 255;
    demo.length = 7;
    demo.input[0] = 0x21;
    doc.StoreDemo(4, demo);
  }
};

TEST_F(GameRecordsWrite, TheRecordsGoIntoTheFileAsItIsAndTheFilesCavesArePlayedNext) {
  struct Case {
    const char* what;
    size_t extra;  // bytes past the set in the file the game read
    std::function<void(const std::string&)> meanwhile;
    RecordsWrite outcome;
    size_t fileSize;       // after the write
    uint8_t fileMark;      // kMark in the file after the write
    uint8_t playedMark;    // kMark in the set the next set-up plays
    std::vector<std::string> names;  // the file's table after the write, best first
    size_t keptExtra;      // bytes past the set written back unchanged
  };
  const std::vector<uint8_t> other = SetImage(Wall, "BERT", 700);
  const Case cases[] = {
      {"unchanged", 0, [](const std::string&) {}, RecordsWrite::Written, CaveSetSize, Dirt, Dirt, {"ANNA"}, 0},
      {"changed by another program", 0, [&](const std::string& p) { Put(p, other); }, RecordsWrite::Written,
       CaveSetSize, Wall, Wall, {"ANNA", "BERT"}, 0},
      {"gone", 0, [](const std::string& p) { fs::remove(p); }, RecordsWrite::LeftAlone, 0, 0, Dirt, {}, 0},
      {"no longer a set", 0, [](const std::string& p) { Put(p, std::vector<uint8_t>(50000, Wall)); },
       RecordsWrite::LeftAlone, 50000, Wall, Dirt, {}, 0},
      {"longer than a set", 50, [](const std::string&) {}, RecordsWrite::Written, CaveSetSize + 50, Dirt, Dirt,
       {"ANNA"}, 50},
      {"changed into a longer set", 0,
       [](const std::string& p) { Put(p, SetImage(Wall, "", 0, 127)); }, RecordsWrite::Written, CaveSetSize + 127,
       Wall, Wall, {"ANNA"}, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(path, SetImage(Dirt, "", 0, c.extra));
    ASSERT_EQ(OpenCaveSet(doc, path), OpenOutcome::Opened);
    PlayAGame();
    c.meanwhile(path);
    const std::vector<uint8_t> before = fs::exists(path) ? Bytes(path) : std::vector<uint8_t>{};

    std::string why;
    EXPECT_EQ(doc.WriteGameRecords(&why), c.outcome);
    EXPECT_EQ(doc.Set()[kMark], c.playedMark);
    EXPECT_FALSE(doc.Modified());
    if (c.outcome == RecordsWrite::LeftAlone) {
      EXPECT_EQ(fs::exists(path), c.fileSize > 0) << "a gone file is not made again";
      if (fs::exists(path)) {
        EXPECT_EQ(Bytes(path), before) << "a file that is no set is left as it is";
      }
      EXPECT_NE(why.find("Set.gvc"), std::string::npos) << why;
      EXPECT_TRUE(doc.FileLeftAlone());
      continue;
    }
    const std::vector<uint8_t> after = Bytes(path);
    ASSERT_EQ(after.size(), c.fileSize);
    EXPECT_EQ(after[kMark], c.fileMark);
    // Every byte past the set stays as it was.
    EXPECT_TRUE(std::equal(after.begin() + CaveSetSize, after.end(), before.begin() + CaveSetSize));
    EXPECT_EQ(after.size() - CaveSetSize, c.keptExtra);
    CaveSet written{};
    std::copy_n(after.begin(), CaveSetSize, written.begin());
    HighScoreTable table{};
    LoadHighScores(written, table);
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(table[i].name, c.names[i]);
    EXPECT_EQ(table[c.names.size()].score, 0);
    // The file's bytes with the game's records, and nothing else.
    CaveSet expected = CaveSetOfImage(before);
    WriteContinuePoint(expected, {2, 1, 3, 500});
    WriteBestScore(expected, 900);
    HighScoreTable withName{};
    LoadHighScores(expected, withName);
    InsertHighScore(withName, 900, "ANNA");
    StoreHighScores(withName, expected);
    WriteDemo(expected, 4, ReadDemo(doc.Set(), 4));
    EXPECT_EQ(ReadDemo(expected, 4).flag, 255);
    size_t differing = 0;
    for (size_t i = 0; i < CaveSetSize; ++i) differing += written[i] != expected[i];
    EXPECT_EQ(differing, 0u);
    // A second write finds the file as the first left it.
    EXPECT_FALSE(doc.FileChangedOnDisk());
  }
}

}  // namespace
}  // namespace gravlin

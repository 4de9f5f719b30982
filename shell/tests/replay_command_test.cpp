#include "shell/replay_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "caves/cave_set_file.h"
#include "engine/elements.h"
#include "engine/replay.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// Cave A: Delvin is born at (2,2) and walks right into the exit at (6,2),
// which is open from the first scan (no diamonds needed).
CaveSet WalkToExitSet(uint8_t caveTime = 120) {
  CaveSet set{};
  NewCaveSet(set);
  set[CellIndex(2, 0, 0, 2)] = InBox;
  set[CellIndex(6, 0, 0, 2)] = ExitClosed;
  for (int x = 3; x <= 5; ++x) set[CellIndex(x, 0, 0, 2)] = Space;
  Param(set, 0, 0, PDiamonds) = 0;
  Param(set, 0, 0, PCaveTime) = caveTime;
  DemoSlot slot{&set, 0};
  slot.Flag() = 255;
  slot.Level() = 0;
  slot.SetAmoebaSwitch(65535);
  slot.SetMagicExpiry(65535);
  slot.SetLength(2);
  slot.Input(0) = 25;  // 26 scans without input; Delvin is there from scan 25
  slot.Input(1) = 59;  // right for 10 scans
  slot.Input(2) = 49;  // then nothing
  return set;
}

class ReplayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gravlin-replay-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Save(const CaveSet& set, const std::string& name = "set.gvc") {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(WriteCaveSetFile(path, set));
    return path;
  }
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunReplayCommand(args, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_, err_;
};

TEST_F(ReplayCommandTest, DemoThatWalksIntoTheExitEndsWithExit) {
  const std::string path = Save(WalkToExitSet());
  ASSERT_EQ(Run({"--replay", path}), 0) << err_.str();
  const std::string line = out_.str();
  // Birth: InBox delay 21 gives DelvinBirth in scan 22 and Delvin in scan 25;
  // the input stays empty up to scan 26, he steps right in scans 27..30, the
  // last step into the exit, which is scanned in scan 31.
  EXPECT_NE(line.find("{\"cave\": \"A\", \"level\": 1, \"scans\": 31, \"end\": \"exit\", \"diamonds\": 0, "
                      "\"score\": 0, \"time_left\": "),
            std::string::npos)
      << line;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  // The grid shows Delvin in the exit at (6,2).
  const size_t grid = line.find("\"grid\": \"") + 9;
  EXPECT_EQ(line.substr(grid + 2 * (2 * 40 + 6), 2), "38");  // 56
  EXPECT_EQ(line.substr(grid + 2 * (2 * 40 + 2), 2), "00");
}

TEST_F(ReplayCommandTest, TraceGivesOneLinePerScanBeforeTheResult) {
  const std::string path = Save(WalkToExitSet());
  ASSERT_EQ(Run({"--replay", path, "--cave", "a", "--trace"}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  int scans = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("{\"scan\": ", 0) == 0) {
      ++scans;
      EXPECT_EQ(line.rfind("{\"scan\": " + std::to_string(scans) + ", \"grid\": \"", 0), 0u) << line;
      EXPECT_EQ(line.size(), std::string("{\"scan\": , \"grid\": \"\"}").size() +
                                 std::to_string(scans).size() + 2 * 880);
    } else {
      EXPECT_NE(line.find("\"scans\": 31"), std::string::npos);
    }
  }
  EXPECT_EQ(scans, 31);
}

TEST_F(ReplayCommandTest, DemoEndsWhenTheLastByteIsReadOrTheClockRunsOut) {
  CaveSet set = WalkToExitSet();
  DemoSlot{&set, 0}.SetLength(1);  // the walk never finishes: byte 1 is read in scan 27
  ReplayResult r = ReplayDemo(set, 0);
  EXPECT_EQ(r.end, PlayEnd::Length);
  EXPECT_EQ(r.scans, 27);

  CaveSet timed = WalkToExitSet(0);  // one second: out at the first clock step after the birth
  DemoSlot{&timed, 0}.Input(1) = 49;
  r = ReplayDemo(timed, 0);
  EXPECT_EQ(r.end, PlayEnd::Time);
  EXPECT_EQ(r.timeLeft, 1);
}

TEST_F(ReplayCommandTest, ReplaysEveryStoredDemoInCaveOrderAndWritesNothing) {
  CaveSet set = WalkToExitSet();
  // The same demo for cave C, recorded on level 3.
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 22; ++y) set[CellIndex(x, 2, 2, y)] = set[CellIndex(x, 0, 0, y)];
  for (int x = 0; x < 12; ++x) Param(set, 2, 2, Row22Column(x)) = Param(set, 0, 0, Row22Column(x));
  DemoSlot a{&set, 0}, c{&set, 2};
  for (int x = 22; x < 30; ++x) c.At(x, 22) = a.At(x, 22);
  for (int n = 0; n < 3; ++n) c.Input(n) = a.Input(n);
  c.Level() = 2;
  const std::string path = Save(set);
  const auto before = fs::last_write_time(path);
  ASSERT_EQ(Run({"--replay", path}), 0);
  const std::string text = out_.str();
  const size_t first = text.find("\"cave\": \"A\", \"level\": 1");
  const size_t second = text.find("\"cave\": \"C\", \"level\": 3");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(fs::last_write_time(path), before);
}

TEST_F(ReplayCommandTest, ErrorsGiveTheirStatusAndAClearMessage) {
  const std::string good = Save(WalkToExitSet());
  {
    std::ofstream bad((dir_ / "short.gvc").string(), std::ios::binary);
    bad << "not a cave set";
  }
  struct Case {
    std::vector<std::string> args;
    int status;  // 1: the work failed, 2: a bad command line
    std::string message;
  } cases[] = {
      {{"--replay", good, "--cave", "B"}, 1, "cave B"},
      {{"--replay", (dir_ / "short.gvc").string()}, 1, "not a cave set: 14 bytes"},
      {{"--replay", (dir_ / "none.gvc").string()}, 1, "none.gvc: No such file or directory"},
      {{"--replay", good, "--cave", "U"}, 2, "A..T"},
      {{"--replay", good, "--bogus"}, 2, "--bogus"},
      {{"--replay"}, 2, "bad command line"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.message;
    EXPECT_EQ(err_.str().rfind("gravlin: ", 0), 0u) << err_.str();
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
}

}  // namespace
}  // namespace gravlin

/*
 * Pins the exact text of file failures, first from FileFailure itself, given an error number or a
 * ready reason, and then from the functions that open, read, map and write real paths in a
 * temporary folder.
 */
#include "base/file_failure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_io.h"
#include "base/tests/temp_dir.h"

namespace gravlin {
namespace {

TEST(FileFailureTest, OneWordingWithTheSystemsReason) {
  EXPECT_EQ(FileFailure(FileAction::kOpen, "/x/a.gvc", ENOENT), "cannot open /x/a.gvc: No such file or directory");
  EXPECT_EQ(FileFailure(FileAction::kRead, "a.gvc", "not a cave set"), "cannot read a.gvc: not a cave set");
  EXPECT_EQ(FileFailure(FileAction::kWrite, "a.gvc", EACCES), "cannot write a.gvc: Permission denied");
}

// The readers and the writer say it once, naming the file and the reason.
TEST(FileFailureTest, ReadersAndTheWriterSayWhyOnce) {
  test::TempDir dir;
  std::ofstream(dir / "plain") << "bytes";
  struct Case {
    std::string path, openProblem;
  } const cases[] = {
      {dir / "missing", "cannot open " + (dir / "missing") + ": No such file or directory"},
      {dir.path().string(), "cannot open " + dir.path().string() + ": Is a directory"},
      {dir / "plain", ""},
  };
  // An empty openProblem marks the path that must succeed, so each row fixes both the result and
  // the text. A successful read must leave why empty.
  for (const Case& c : cases) {
    EXPECT_EQ(OpenForReadingProblem(c.path), c.openProblem) << c.path;
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_EQ(ReadFileBytes(c.path, bytes, &why), c.openProblem.empty()) << c.path;
    EXPECT_EQ(why, c.openProblem) << c.path;
    MappedFile mapped;
    // Cleared so that the text left by ReadFileBytes cannot pass for one from Open.
    why.clear();
    EXPECT_EQ(mapped.Open(c.path, &why), c.openProblem.empty()) << c.path;
    EXPECT_EQ(why, c.openProblem) << c.path;
  }
  std::string why;
  const std::vector<uint8_t> some = {1, 2};
  // The same folder that fails with "cannot open" for the readers must give "cannot write" here.
  EXPECT_FALSE(WriteFileAtomically(dir.path().string(), some, &why));
  EXPECT_EQ(why, "cannot write " + dir.path().string() + ": Is a directory");
}

}  // namespace
}  // namespace gravlin

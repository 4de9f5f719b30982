// Copies owned by running instances: a live owner's copy is never offered,
// a gone owner's is, newest first.
#include "base/owned_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/tests/temp_dir.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

void WriteCopy(const std::string& path, fs::file_time_type when) {
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>{1, 2, 3}, nullptr));
  fs::last_write_time(path, when);
}

TEST(OwnedCopyTest, TwoOwnersSeeNeitherCopyAsLeftOverUntilOneIsGone) {
  const test::TempDir dir;
  const std::string folder = dir.path().string();
  CopyLock a, b;
  std::string error;
  ASSERT_TRUE(TakeCopy(dir / InstanceCopyName("Recovery"), a, &error)) << error;
  ASSERT_TRUE(TakeCopy(dir / InstanceCopyName("Recovery"), b, &error)) << error;
  ASSERT_NE(a.copy, b.copy);
  const auto now = fs::file_time_type::clock::now();
  WriteCopy(a.copy, now - std::chrono::hours(1));
  WriteCopy(b.copy, now);

  // Both run: nothing is offered, and neither copy can be taken.
  EXPECT_TRUE(LeftOverCopies(folder, "Recovery").empty());
  CopyLock probe;
  EXPECT_FALSE(TakeCopy(a.copy, probe));

  // A is killed without dropping its copy: B sees
  // it as a left-over, and B's own live copy still is not.
  const std::string lost = a.copy;
  a = CopyLock{};  // killed: the lock file stays, the lock goes with the process
  EXPECT_EQ(a.fd, -1);
  EXPECT_EQ(LeftOverCopies(folder, "Recovery"), std::vector<std::string>{lost});
  EXPECT_TRUE(fs::exists(b.copy));

  // Taken by a new start, it is no longer anyone else's to take.
  CopyLock taken;
  ASSERT_TRUE(TakeCopy(lost, taken));
  EXPECT_FALSE(TakeCopy(lost, probe));
  EXPECT_TRUE(LeftOverCopies(folder, "Recovery").empty());
  ReleaseCopy(taken, true);
  EXPECT_FALSE(fs::exists(lost));
  EXPECT_TRUE(LeftOverCopies(folder, "Recovery").empty());

  ReleaseCopy(b, true);
  EXPECT_FALSE(fs::exists(b.copy));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(OwnedCopyTest, LeftOversComeNewestFirstAndIncludeTheOldUnownedName) {
  const test::TempDir dir;
  const std::string folder = dir.path().string();
  const auto now = fs::file_time_type::clock::now();
  // The single copy of earlier versions has no lock at all: its owner is gone.
  WriteCopy(dir / "Recovery.gvc", now - std::chrono::hours(2));
  WriteCopy(dir / "Recovery-1-1.gvc", now);
  WriteCopy(dir / "Recovery-2-2.gvc", now - std::chrono::hours(1));
  WriteCopy(dir / "Other.gvc", now);
  EXPECT_EQ(LeftOverCopies(folder, "Recovery"),
            (std::vector<std::string>{dir / "Recovery-1-1.gvc", dir / "Recovery-2-2.gvc", dir / "Recovery.gvc"}));
}

TEST(OwnedCopyTest, ALockInAFolderThatIsNotThereSaysWhy) {
  const test::TempDir dir;
  CopyLock lock;
  std::string error;
  EXPECT_FALSE(TakeCopy((dir.path() / "missing" / InstanceCopyName("Recovery")).string(), lock, &error));
  EXPECT_EQ(lock.fd, -1);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace gravlin

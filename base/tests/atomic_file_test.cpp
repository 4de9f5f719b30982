// Whole-file writes: through links, around protected files and folders, and
// with the old file kept when a write breaks off.
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/tests/temp_dir.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kSkipExit = 77;

const std::vector<uint8_t> kOld{'o', 'l', 'd'};
const std::vector<uint8_t> kNew{'n', 'e', 'w', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'};

std::vector<uint8_t> Contents(const fs::path& path) {
  std::vector<uint8_t> bytes;
  ReadFileBytes(path.string(), bytes, nullptr);
  return bytes;
}

void Put(const fs::path& path, const std::vector<uint8_t>& bytes, mode_t mode) {
  ASSERT_TRUE(WriteFileAtomically(path.string(), bytes, nullptr));
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fs::path& path) {
  struct stat st{};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

// Runs body in a child process with an ordinary user's rights: root drops to
// nobody, anyone else is ordinary already. The child's verdict comes back
// through its exit status.
enum class Child { kTrue, kFalse, kSkipped };
Child AsOrdinaryUser(const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(kSkipExit);
    }
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return Child::kFalse;
  if (WEXITSTATUS(status) == kSkipExit) return Child::kSkipped;
  return WEXITSTATUS(status) == 0 ? Child::kTrue : Child::kFalse;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // The ordinary user must be able to reach the folders made below.
  void SetUp() override { ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0); }
  test::TempDir dir_;
};

TEST_F(AtomicFileTest, WriteThroughALinkChainUpdatesTheLinkedFileAndKeepsLinksAndMode) {
  fs::create_directories(dir_.path() / "synced" / "sets");
  fs::create_directories(dir_.path() / "game");
  const fs::path real = dir_.path() / "synced" / "sets" / "caves.gvc";
  Put(real, kOld, 0640);
  // game/caves.gvc -> ../hop (relative to the link's own folder) -> absolute path of the set.
  fs::create_symlink(real, dir_.path() / "hop");
  fs::create_symlink("../hop", dir_.path() / "game" / "caves.gvc");

  std::string error;
  ASSERT_TRUE(WriteFileAtomically((dir_.path() / "game" / "caves.gvc").string(), kNew, &error)) << error;
  EXPECT_EQ(Contents(real), kNew);
  EXPECT_EQ(ModeOf(real), 0640u);
  EXPECT_EQ(fs::read_symlink(dir_.path() / "game" / "caves.gvc"), fs::path("../hop"));
  EXPECT_EQ(fs::read_symlink(dir_.path() / "hop"), real);
  EXPECT_EQ(Names(dir_.path() / "synced" / "sets"), std::vector<std::string>{"caves.gvc"});
  EXPECT_EQ(Names(dir_.path() / "game"), std::vector<std::string>{"caves.gvc"});
}

TEST_F(AtomicFileTest, LinksToMissingFilesAndLoops) {
  // A link to a file not yet made creates that file and stays a link.
  fs::create_symlink("later.gvc", dir_.path() / "link.gvc");
  ASSERT_TRUE(WriteFileAtomically((dir_.path() / "link.gvc").string(), kNew, nullptr));
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "link.gvc"));
  EXPECT_EQ(Contents(dir_.path() / "later.gvc"), kNew);

  // A loop of links is refused without creating anything.
  fs::create_symlink("b", dir_.path() / "a");
  fs::create_symlink("a", dir_.path() / "b");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir_.path() / "a").string(), kNew, &error));
  EXPECT_NE(error.find((dir_.path() / "a").string()), std::string::npos) << error;
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"a", "b", "later.gvc", "link.gvc"}));
}

TEST_F(AtomicFileTest, ReplacementKeepsModeAndOwner) {
  const fs::path path = dir_.path() / "profile.ini";
  Put(path, kOld, 0604);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  }
  ASSERT_TRUE(WriteFileAtomically(path.string(), kNew, nullptr));
  EXPECT_EQ(Contents(path), kNew);
  EXPECT_EQ(ModeOf(path), 0604u);
  if (root) {
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
  }
}

// A batch of files written without a sync each is written and replaced just
// as with one, and one sync of their folder makes them durable; a folder that
// is not there cannot be synced, and says why.
TEST_F(AtomicFileTest, BatchWritesSyncedOnceAtTheEnd) {
  for (const WriteSync sync : {WriteSync::kNow, WriteSync::kLater}) {
    const fs::path folder = dir_.path() / (sync == WriteSync::kNow ? "now" : "later");
    fs::create_directory(folder);
    Put(folder / "000.bmp", kOld, 0604);
    std::string error;
    for (const char* name : {"000.bmp", "001.bmp"})
      ASSERT_TRUE(WriteFileAtomically((folder / name).string(), kNew, &error, sync)) << error;
    ASSERT_TRUE(SyncWrittenFiles(folder.string(), &error)) << error;
    EXPECT_EQ(Contents(folder / "000.bmp"), kNew);
    EXPECT_EQ(ModeOf(folder / "000.bmp"), 0604u);
    EXPECT_EQ(Contents(folder / "001.bmp"), kNew);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"000.bmp", "001.bmp"}));
  }
  std::string error;
  const std::string missing = (dir_.path() / "missing").string();
  EXPECT_FALSE(SyncWrittenFiles(missing, &error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
}

TEST_F(AtomicFileTest, OrdinaryUserRespectsProtectedFilesAndFolders) {
  struct Case {
    const char* name;
    mode_t folderMode;
    bool fileExists;
    mode_t fileMode;
    bool saved;
  };
  const Case cases[] = {
      {"read-only file in a writable folder: refused", 0777, true, 0444, false},
      {"writable file in a read-only folder: written in place", 0555, true, 0666, true},
      {"new file in a read-only folder: refused", 0555, false, 0, false},
      {"another user's writable file in a sticky folder: written in place", 01777, true, 0666, true},
      {"file in a writable folder: replaced", 0777, true, 0666, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_.path() / std::to_string(n++);
    const fs::path path = folder / "set.gvc";
    fs::create_directory(folder);
    if (c.fileExists) Put(path, kOld, c.fileMode);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

    const Child result = AsOrdinaryUser([&] {
      std::string error;
      const bool ok = WriteFileAtomically(path.string(), kNew, &error);
      return ok == c.saved && (ok || !error.empty());
    });
    if (result == Child::kSkipped) GTEST_SKIP() << "cannot take an ordinary user's rights here";
    EXPECT_EQ(result, Child::kTrue);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    if (c.fileExists) {
      EXPECT_EQ(Contents(path), c.saved ? kNew : kOld);
      EXPECT_EQ(ModeOf(path), c.fileMode);
      EXPECT_EQ(Names(folder), std::vector<std::string>{"set.gvc"});
    } else {
      EXPECT_TRUE(Names(folder).empty());
    }
  }
}

// The same refusal holds with the writer's own rights, root's included: root
// passes every access check, but a file with no write bit stays protected.
TEST_F(AtomicFileTest, FileWithoutWriteBitsIsRefusedWhoeverWrites) {
  struct Case {
    mode_t fileMode;
    bool saved;
  };
  const Case cases[] = {{0444, false}, {0400, false}, {0644, true}, {0464, ::geteuid() == 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileMode);
    const fs::path path = dir_.path() / ("set" + std::to_string(c.fileMode) + ".gvc");
    Put(path, kOld, c.fileMode);
    std::string error;
    EXPECT_EQ(WriteFileAtomically(path.string(), kNew, &error), c.saved) << error;
    EXPECT_EQ(Contents(path), c.saved ? kNew : kOld);
    EXPECT_EQ(ModeOf(path), c.fileMode);
    if (!c.saved) {
      EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    }
  }
}

TEST_F(AtomicFileTest, WriteThatBreaksOffLeavesTheOldFileAndNoTemporary) {
  const fs::path path = dir_.path() / "pack.gvg";
  Put(path, kOld, 0644);
  // The file size limit stops the write half-way, as a full disk would.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kSkipExit);
    std::string error;
    const bool ok = WriteFileAtomically(path.string(), std::vector<uint8_t>(100000, 7), &error);
    ::_exit(!ok && error.find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkipExit) GTEST_SKIP() << "cannot limit the file size here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"pack.gvg"});
}

}  // namespace
}  // namespace gravlin

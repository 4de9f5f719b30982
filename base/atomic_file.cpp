#include "base/atomic_file.h"

#include "base/file_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

namespace gravlin {

namespace {

namespace fs = std::filesystem;

// The kernel gives up on link chains at about this length too.
constexpr int kMaxLinkHops = 40;

bool Fail(FileProblem& problem, FileProblem why) {
  problem = std::move(why);
  return false;
}

bool FailErrno(FileProblem& problem, const std::string& path, int err) {
  return Fail(problem, SystemProblem(FileAction::kWrite, path, err));
}

bool FailErrno(std::string* error, const std::string& path, int err) {
  if (error) *error = FileFailure(FileAction::kWrite, path, err);
  return false;
}

// Follows every link of the chain to the path it finally names; that path
// need not exist yet (a link to a file still to be made).
bool ResolveLinks(const std::string& path, fs::path& resolved, int& err) {
  fs::path p(path);
  for (int hops = 0;; ++hops) {
    struct stat st{};
    if (::lstat(p.c_str(), &st) != 0) {
      err = errno;
      if (err != ENOENT) return false;
      resolved = p;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      resolved = p;
      return true;
    }
    if (hops == kMaxLinkHops) {
      err = ELOOP;
      return false;
    }
    std::error_code ec;
    fs::path next = fs::read_symlink(p, ec);
    if (ec) {
      err = ec.value();
      return false;
    }
    // A relative link is relative to the folder that holds the link.
    if (next.is_relative()) next = p.parent_path() / next;
    p = next;
  }
}

bool WriteAll(int fd, std::span<const uint8_t> bytes, int& err) {
  const uint8_t* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;  // a signal is no reason to give up the save
    if (n < 0) {
      err = errno;
      return false;
    }
    if (n == 0) {
      err = ENOSPC;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A temporary file beside the target. For a new file the kernel applies the
// umask and the folder's default permissions to 0666, as for any new file;
// a replacement starts private and takes the old file's mode later.
int CreateTemporary(const fs::path& folder, const fs::path& name, bool replacing, std::string& tempPath) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    // Built up step by step: g++ 12 at -O3 warns falsely (-Wrestrict) on "." + string.
    std::string hidden = ".";
    hidden += name.string();
    hidden += suffix;
    tempPath = (folder / hidden).string();
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Owner and group where the process may (ordinary users can at best keep a
// group they belong to), then the mode, which a change of owner may clear.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself survive a power cut. A folder we may not open for
// reading, or a file system that cannot sync folders, leaves nothing to do.
bool SyncFolder(const fs::path& folder, int& err) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  err = errno;
  ::close(fd);
  return ok;
}

// The fallback when no temporary file can stand beside the target: the file
// is overwritten from the start, cut to the new length and synced. Writing
// over the old blocks before cutting needs no new space for a file of the
// same size, which is what saves usually are.
bool WriteInPlace(const std::string& target, std::span<const uint8_t> bytes, FileProblem& error, bool syncNow) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return FailErrno(error, target, errno);
  int err = 0;
  bool ok = WriteAll(fd, bytes, err);
  if (ok && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) ok = false, err = errno;
  if (ok && syncNow && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  return ok || FailErrno(error, target, err);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  return WriteFileAtomically(path, bytes, error, WriteSync::kNow);
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error,
                         WriteSync sync) {
  FileProblem problem;
  if (WriteFileAtomically(path, bytes, problem, sync)) return true;
  if (error) *error = FileFailure(problem);
  return false;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, FileProblem& error,
                         WriteSync sync) {
  const bool syncNow = sync == WriteSync::kNow;
  int err = 0;
  fs::path resolved;
  if (!ResolveLinks(path, resolved, err)) return FailErrno(error, path, err);
  if (resolved.filename().empty()) return FailErrno(error, path, EISDIR);
  const std::string target = resolved.string();

  struct stat old{};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return FailErrno(error, target, errno);
  if (exists) {
    if (S_ISDIR(old.st_mode)) return FailErrno(error, target, EISDIR);
    if (!S_ISREG(old.st_mode)) {
      FileProblem notPlain = SystemProblem(FileAction::kWrite, target, 0);
      notPlain.reason = FailureReason::kNotPlainFile;
      return Fail(error, std::move(notPlain));
    }
    // A rename needs only the folder's permission; a file the user has
    // protected must not be replaced behind its back.
    // Root passes every access check, so the mode bits are read as well.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FailErrno(error, target, EACCES);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return FailErrno(error, target, errno);
  }

  const fs::path folder = resolved.has_parent_path() ? resolved.parent_path() : fs::path(".");
  std::string temp;
  const int fd = CreateTemporary(folder, resolved.filename(), exists, temp);
  if (fd < 0) {
    err = errno;
    if (exists) return WriteInPlace(target, bytes, error, syncNow);
    FileProblem noRoom = SystemProblem(FileAction::kWrite, target, err);
    noRoom.reason = FailureReason::kCannotCreateIn;
    noRoom.detail = folder.string();
    return Fail(error, std::move(noRoom));
  }
  bool ok = WriteAll(fd, bytes, err);
  if (ok && exists && !TakeOwnerAndMode(fd, old)) ok = false, err = errno;
  if (ok && syncNow && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    // A sticky folder lets us add a file but not replace another user's,
    // though that file may be ours to write.
    if (exists && (err == EPERM || err == EACCES)) return WriteInPlace(target, bytes, error, syncNow);
    return FailErrno(error, target, err);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return FailErrno(error, target, err);
  }
  if (syncNow && !SyncFolder(folder, err)) return FailErrno(error, target, err);
  return true;
}

bool SyncWrittenFiles(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FailErrno(error, folder, errno);
  const bool ok = ::syncfs(fd) == 0;
  const int err = errno;
  ::close(fd);
  return ok || FailErrno(error, folder, err);
}

}  // namespace gravlin

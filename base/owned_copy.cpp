#include "base/owned_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/file_failure.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

std::string LockFileOf(const std::string& copy) { return copy + ".lock"; }

// Opens (making it if need be) and locks the lock file without waiting.
int LockWithoutWaiting(const std::string& lockFile, int& err) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    err = errno;
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsCopyOf(const fs::path& p, const std::string& stem) {
  const std::string name = p.filename().string();
  return p.extension() == ".gvc" && (name == stem + ".gvc" || name.rfind(stem + "-", 0) == 0);
}

}  // namespace

CopyLock::CopyLock(CopyLock&& other) noexcept : fd(std::exchange(other.fd, -1)), copy(std::move(other.copy)) {}

CopyLock& CopyLock::operator=(CopyLock&& other) noexcept {
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    fd = std::exchange(other.fd, -1);
    copy = std::move(other.copy);
  }
  return *this;
}

CopyLock::~CopyLock() {
  if (fd >= 0) ::close(fd);
}

std::string InstanceCopyName(const std::string& stem) {
  // The pid keeps it apart from other running instances, the clock from a
  // dead one's that had the same pid (and from other sessions of one process).
  const long long stamp = static_cast<long long>(std::chrono::system_clock::now().time_since_epoch().count());
  return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + ".gvc";
}

bool TakeCopy(const std::string& copy, CopyLock& lock, std::string* error) {
  int err = 0;
  const int fd = LockWithoutWaiting(LockFileOf(copy), err);
  if (fd < 0) {
    if (error) *error = FileFailure(FileAction::kWrite, LockFileOf(copy), err);
    return false;
  }
  lock = CopyLock{};
  lock.fd = fd;
  lock.copy = copy;
  return true;
}

void ReleaseCopy(CopyLock& lock, bool dropCopy) {
  if (lock.fd < 0) return;
  std::error_code ec;
  if (dropCopy) fs::remove(lock.copy, ec);
  // Removed while still held, so no other instance takes a lock on a file
  // about to vanish.
  fs::remove(LockFileOf(lock.copy), ec);
  lock = CopyLock{};
}

std::vector<std::string> LeftOverCopies(const std::string& folder, const std::string& stem) {
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path p = it->path();
    if (!IsCopyOf(p, stem) || !it->is_regular_file(ec)) continue;
    CopyLock probe;
    if (!TakeCopy(p.string(), probe)) continue;
    probe = CopyLock{};
    std::error_code tec;
    found.emplace_back(fs::last_write_time(p, tec), p.string());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> copies;
  for (auto& f : found) copies.push_back(std::move(f.second));
  return copies;
}

}  // namespace gravlin

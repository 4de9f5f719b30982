/*
 * Loads a whole file up to a size limit, either into a vector or as a read-only mapping.
 * MappedFile::Open tries the mapping first and falls back to ReadFileBytes, so data() and size()
 * serve both cases alike. Failures are worded through FileFailure and stored only when the caller
 * passed an error string.
 */
#include "base/file_io.h"

#include "base/file_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gravlin {

namespace {

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// "cannot read PATH: N bytes, more than a pack can have", or not a plain file.
std::string FormatFailure(const std::string& path, FailureReason reason, uint64_t size = 0) {
  FileProblem p = SystemProblem(FileAction::kRead, path, 0);
  p.reason = reason;
  p.size = size;
  return FileFailure(p);
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string* error, uint64_t maxSize) {
  out.clear();
  // fopen in read mode accepts a directory on Linux, so this check comes first to report it as
  // one.
  if (std::string problem = OpenForReadingProblem(path); !problem.empty()) {
    SetError(error, problem);
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, FileFailure(FileAction::kOpen, path, errno));
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The limit itself is still allowed: with the default, 536870912 bytes pass and one more is
  // refused. Testing before the resize keeps an oversized file from causing a huge allocation.
  if (ec || size > maxSize) {
    std::fclose(f);
    SetError(error, ec ? FileFailure(FileAction::kRead, path, ec.value())
                       : FormatFailure(path, FailureReason::kTooBigForPack, size));
    return false;
  }
  out.resize(static_cast<size_t>(size));
  const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || got != out.size()) {
    // A file that ends early sets no errno, so EIO stands for both a read error and a short read.
    // The partial bytes are dropped, leaving out empty on failure.
    SetError(error, FileFailure(FileAction::kRead, path, EIO));
    out.clear();
    return false;
  }
  return true;
}

MappedFile::~MappedFile() {
  // munmap needs the mapped length, so size_ must not change while mapping_ is set. The fallback
  // copy frees itself.
  if (mapping_) ::munmap(mapping_, size_);
}

bool MappedFile::Open(const std::string& path, std::string* error, uint64_t maxSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, FileFailure(FileAction::kOpen, path, errno));
    return false;
  }
  struct stat st {};
  const bool statFailed = ::fstat(fd, &st) != 0;
  if (statFailed || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxSize) {
    const int err = errno;
    ::close(fd);
    SetError(error, statFailed            ? FileFailure(FileAction::kRead, path, err)
                    : S_ISDIR(st.st_mode) ? FileFailure(FileAction::kOpen, path, EISDIR)
                    : !S_ISREG(st.st_mode)
                        ? FormatFailure(path, FailureReason::kNotPlainFile)
                        : FormatFailure(path, FailureReason::kTooBigForPack, static_cast<uint64_t>(st.st_size)));
    return false;
  }
  size_ = static_cast<size_t>(st.st_size);
  // mmap refuses a length of zero, so an empty file skips it and takes the ReadFileBytes path
  // below, which succeeds with no bytes.
  if (size_ > 0) {
    void* m = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m != MAP_FAILED) {
      mapping_ = m;
      data_ = static_cast<const uint8_t*>(m);
    }
  }
  ::close(fd);
  // The mapping outlives the closed descriptor. A null mapping_ here means mmap failed or the file
  // is empty.
  if (!mapping_) {
    if (!ReadFileBytes(path, copy_, error, maxSize)) return false;
    size_ = copy_.size();
    data_ = copy_.data();
  }
  return true;
}

}  // namespace gravlin

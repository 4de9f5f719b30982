/*
 * Reads whole files into a vector or maps them, and replaces files by way of a temporary one. Both
 * ways of reading refuse a file over maxSize before they allocate or map, and a MappedFile falls
 * back on ReadFileBytes when it gets no mapping, filling data_ and size_ either way. Failures come
 * back as false with a message in error, which may be null.
 */
#include "packs/file_io.h"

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

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string* error, uint64_t maxSize) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, "Cannot open " + path + ": " + std::strerror(errno));
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > maxSize) {
    std::fclose(f);
    SetError(error, ec ? "Cannot read " + path : path + " is too large");
    return false;
  }
  out.resize(static_cast<size_t>(size));
  const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // A file that shrank after its size was taken gives a short read, which counts as a failure.
  if (failed || got != out.size()) {
    SetError(error, "Cannot read " + path);
    out.clear();
    return false;
  }
  return true;
}

MappedFile::~MappedFile() {
  // Only a mapping needs releasing here; copy_ frees its own storage.
  if (mapping_) ::munmap(mapping_, size_);
}

bool MappedFile::Open(const std::string& path, std::string* error, uint64_t maxSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Cannot open " + path + ": " + std::strerror(errno));
    return false;
  }
  struct stat st;
  // Only a regular file has a size to map by, so folders, pipes and devices are refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxSize) {
    ::close(fd);
    SetError(error, "Cannot read " + path);
    return false;
  }
  size_ = static_cast<size_t>(st.st_size);
  // mmap rejects a length of zero, so an empty file takes the fallback below.
  if (size_ > 0) {
    void* m = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m != MAP_FAILED) {
      mapping_ = m;
      data_ = static_cast<const uint8_t*>(m);
    }
  }
  ::close(fd);
  // A mapping stays valid after its descriptor is closed.
  if (!mapping_) {
    if (!ReadFileBytes(path, copy_, error, maxSize)) return false;
    size_ = copy_.size();
    data_ = copy_.data();
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  // Rename cannot cross file systems, hence the target's own folder.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string tempName(".");
  tempName.append(target.filename().string()).append(".XXXXXX");
  std::string temp = (folder / tempName).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    SetError(error, "Cannot create a file in " + folder.string() + ": " + std::strerror(errno));
    return false;
  }
  // mkstemp makes the file private; a pack is an ordinary readable file.
  ::fchmod(fd, 0644);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was written, so try again; a partial write just moves done
    // forward.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool written = done == bytes.size();
  // Saved now because close may change errno.
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    SetError(error, "Cannot write " + path + ": " + std::strerror(written ? errno : saved));
    return false;
  }
  // The rename replaces an old file in one step, so a reader opening path finds either the old
  // pack or the whole new one.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    SetError(error, "Cannot write " + path + ": " + std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace gravlin

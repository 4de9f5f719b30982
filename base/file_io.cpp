/*
 * Loads whole files up to a size limit, either copied into a vector or mapped read-only.
 * ReadFileBytes takes the length first and then demands exactly that many bytes. MappedFile::Open
 * prefers a mapping and otherwise fills copy_ through ReadFileBytes, so data() and size() serve
 * both cases alike.
 */
#include "base/file_io.h"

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
  // A file that shrank since its size was taken gives a short count without a stream error, so the
  // count is checked as well.
  const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || got != out.size()) {
    SetError(error, "Cannot read " + path);
    out.clear();
    return false;
  }
  return true;
}

MappedFile::~MappedFile() {
  // copy_ frees itself; a mapping must be released with the length it was made with, still held in
  // size_.
  if (mapping_) ::munmap(mapping_, size_);
}

bool MappedFile::Open(const std::string& path, std::string* error, uint64_t maxSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Cannot open " + path + ": " + std::strerror(errno));
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxSize) {
    ::close(fd);
    SetError(error, "Cannot read " + path);
    return false;
  }
  size_ = static_cast<size_t>(st.st_size);
  if (size_ > 0) {
    void* m = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m != MAP_FAILED) {
      mapping_ = m;
      data_ = static_cast<const uint8_t*>(m);
    }
  }
  ::close(fd);
  // An empty file comes here too, since mmap refuses a length of zero.
  if (!mapping_) {
    if (!ReadFileBytes(path, copy_, error, maxSize)) return false;
    size_ = copy_.size();
    data_ = copy_.data();
  }
  return true;
}

}  // namespace gravlin

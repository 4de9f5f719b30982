// Whole-file reading with a size limit (writing: base/atomic_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

// Packs are a few megabytes; anything beyond this is not one of ours.
inline constexpr uint64_t kMaxPackFileSize = 512ull * 1024 * 1024;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string* error,
                   uint64_t maxSize = kMaxPackFileSize);

// A whole file mapped for reading (read into memory where mapping fails).
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();
  bool Open(const std::string& path, std::string* error, uint64_t maxSize = kMaxPackFileSize);
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  void* mapping_ = nullptr;
  std::vector<uint8_t> copy_;
};

}  // namespace gravlin

#include "converter/c64_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace gravlin {

bool C64File::Open(const std::string& path) {
  // A folder opens like an empty file here; it is no file to read.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  stream_ = std::ifstream(path, std::ios::binary);
  if (!stream_) return false;
  stream_.seekg(0, std::ios::end);
  const std::streamoff end = stream_.tellg();
  if (end < 0) return false;
  size_ = static_cast<uint64_t>(end);
  stream_.seekg(0);
  prefix_.resize(static_cast<size_t>(std::min(size_, kPrefix)));
  stream_.read(reinterpret_cast<char*>(prefix_.data()), static_cast<std::streamsize>(prefix_.size()));
  if (static_cast<size_t>(stream_.gcount()) != prefix_.size()) {
    // The file shrank while we looked at it: trust what could be read.
    prefix_.resize(static_cast<size_t>(stream_.gcount()));
    size_ = prefix_.size();
  }
  return true;
}

void C64File::Assign(std::vector<uint8_t> bytes) {
  // Dropping the stream keeps At from falling back to a file opened earlier.
  stream_ = std::ifstream();
  prefix_ = std::move(bytes);
  size_ = prefix_.size();
}

uint8_t C64File::At(uint64_t pos) {
  if (pos < prefix_.size()) return prefix_[static_cast<size_t>(pos)];
  if (pos < size_ && stream_.is_open()) {
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(pos));
    char c;
    if (stream_.get(c)) return static_cast<uint8_t>(c);
  }
  // The file ends at its size, wherever the read aimed beyond it.
  ImportMessage end;
  end.note = ImportNote::kEndOfFile;
  end.first = size_;
  throw ImportStopped(std::move(end));
}

uint16_t C64File::Pointer(uint64_t pos) {
  // Reading the low byte in its own statement fixes the order of the reads; bytes 0xD2, 0x07 give
  // 0x07D2.
  const uint8_t low = At(pos);
  return static_cast<uint16_t>(low | At(pos + 1) << 8);
}

bool C64File::ReadSignature(uint64_t pos, uint8_t (&out)[4]) {
  if (pos >= size_) return false;
  for (int i = 0; i < 4; ++i) out[i] = At(pos + static_cast<uint64_t>(i));
  return true;
}

bool C64File::HasSignature(uint64_t pos, const uint8_t (&sig)[4]) {
  uint8_t got[4];
  return ReadSignature(pos, got) && std::memcmp(got, sig, 4) == 0;
}

int ContainerBase(const uint8_t (&firstFour)[4]) {
  if (std::memcmp(firstFour, SigPC64Image, 4) == 0) return 9;
  if (std::memcmp(firstFour, SigPxxFile, 4) == 0) return 26;
  return 0;
}

}  // namespace gravlin

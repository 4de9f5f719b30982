// Byte reads at explicit positions of a C64 input file. A read past the end
// stops the whole import; the import catches ImportStopped and shows its text.
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "converter/import_message.h"

namespace gravlin {

// The import cannot go on (a read past the end, a value the C64 engine could
// not have produced); what() is the message to show.
class ImportStopped : public std::runtime_error {
 public:
  explicit ImportStopped(ImportMessage m) : std::runtime_error(ImportText(m)), message(std::move(m)) {}
  ImportMessage message;
};

class C64File {
 public:
  // False when the file cannot be opened for reading.
  bool Open(const std::string& path);
  // For in-memory images.
  void Assign(std::vector<uint8_t> bytes);

  uint64_t Size() const { return size_; }
  // The byte at a file position; throws ImportStopped at or past the end.
  uint8_t At(uint64_t pos);
  // A 16-bit pointer, low byte first.
  uint16_t Pointer(uint64_t pos);
  // A signature read: false without reading when pos is not below the size;
  // otherwise the four bytes are read (a file ending inside them throws).
  bool ReadSignature(uint64_t pos, uint8_t (&out)[4]);
  // A signature read that compares with four bytes.
  bool HasSignature(uint64_t pos, const uint8_t (&sig)[4]);

 private:
  // Every position a decoder can reach lies well inside the first 256 KiB;
  // a bigger file is read beyond that only on demand.
  static constexpr uint64_t kPrefix = 256 * 1024;

  std::ifstream stream_;
  std::vector<uint8_t> prefix_;
  uint64_t size_ = 0;
};

// The file position that image offset 0 stands for: 9 after a "C64I" header,
// 26 after "C64F", otherwise 0.
int ContainerBase(const uint8_t (&firstFour)[4]);

inline constexpr uint8_t SigKitCaveFile[4] = {0x00, 0xBE, 0x44, 0x44};  // load address $BE00, "DD"
inline constexpr uint8_t SigKitSet[4] = {'D', 'D', 'D', 'D'};
inline constexpr uint8_t SigFirstGame[4] = {'D', 'D', 'H', 'H'};
inline constexpr uint8_t SigPC64Image[4] = {'C', '6', '4', 'I'};
inline constexpr uint8_t SigPxxFile[4] = {'C', '6', '4', 'F'};

}  // namespace gravlin

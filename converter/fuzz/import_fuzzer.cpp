// Fuzzes ImportC64File. The first byte picks what the file looks like: the
// input as it is, or the input laid over a 64 KB image that already carries
// one engine's signature and tables, so that short inputs reach the decoders.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "converter/c64_import.h"

namespace {

std::string TempPath() {
  static const std::string path = "/tmp/gravconv-fuzz-" + std::to_string(getpid()) + ".bin";
  return path;
}

std::vector<uint8_t> Template(int kind) {
  std::vector<uint8_t> m(0x10000, 0);
  auto text = [&m](size_t at, const char* s) { std::memcpy(&m[at], s, std::strlen(s)); };
  switch (kind) {
    case 1:  // first game: every cave pointer at 0x8000
      text(0x5F3A, "DDHH");
      for (size_t slot = 0x5806; slot < 0x582E; slot += 2) {
        m[slot] = static_cast<uint8_t>((0x8000 - 0x582E) & 0xFF);
        m[slot + 1] = static_cast<uint8_t>((0x8000 - 0x582E) >> 8);
      }
      break;
    case 2:  // second game: pointers at 0xA000 + 0x100 c
      for (size_t c = 0; c < 20; ++c) {
        m[0x89B0 + 2 * c] = 0;
        m[0x89B1 + 2 * c] = static_cast<uint8_t>(0xA0 + c);
      }
      break;
    case 3:  // construction-kit set, variant A, every record continued
      for (size_t i = 0; i < 48; ++i) text(0x7000 + 512 * i, "DDDD");
      for (size_t i = 0x5E8C; i < 0x5E8C + 48; ++i) m[i] = 25;
      break;
    default:  // single-cave kit file
      m.resize(514);
      m[1] = 0xBE;
      m[2] = m[3] = 0x44;
      break;
  }
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  std::vector<uint8_t> file;
  const int kind = data[0] % 5;
  if (kind == 0) {
    file.assign(data + 1, data + size);
  } else {
    file = Template(kind);
    // Where the input goes, and where the file ends.
    const size_t at = (static_cast<size_t>(data[1]) << 8 | data[2]) % file.size();
    for (size_t i = 4; i < size && at + i - 4 < file.size(); ++i) file[at + i - 4] = data[i];
    if (data[3] & 1) file.resize(file.size() - (data[3] >> 1) * 97 % file.size());
    if (data[3] & 2) file.insert(file.begin(), {'C', '6', '4', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  FILE* f = std::fopen(TempPath().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);

  gravlin::ConverterSet conv;
  gravlin::ClearCaveSet(conv.caves);
  conv.currentCave = static_cast<uint8_t>(data[3] % 20);
  conv.currentLevel = static_cast<uint8_t>(data[3] % 5);
  size_t messages = 0;
  gravlin::ImportC64File(TempPath(), conv, [&messages](const gravlin::ImportMessage& m) {
    messages += !gravlin::ImportText(m).empty();
  });
  return 0;
}

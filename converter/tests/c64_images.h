// Synthetic C64 files for the converter tests, built from the byte layouts of
// the three engines and the four containers. No real game image is used.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "converter/converter_set.h"

namespace gravlin::test {

// An image indexed by image offset (C64 memory address for raw dumps).
struct C64Image {
  std::vector<uint8_t> bytes;

  explicit C64Image(size_t size = 0x10000) : bytes(size, 0) {}
  void Put(size_t at, std::initializer_list<int> values);
  void Put(size_t at, const std::vector<uint8_t>& values);
  void PutText(size_t at, const char* text);
  void Put16(size_t at, unsigned value);  // low byte first
};

enum class Container { Raw, PC64, Pxx };
inline void PrintTo(Container c, std::ostream* os) {
  *os << (c == Container::Raw ? "raw" : c == Container::PC64 ? "PC64 image" : ".Pxx file");
}
// The file bytes: the image behind the container's header.
std::vector<uint8_t> Wrap(const C64Image& image, Container container);
int BaseOf(Container container);

// --- first game: cave data at image offset D = 0x582E + pointer.
struct FirstGameCave {
  uint8_t activeTime = 30, value = 7, bonus = 12, slimeClass = 2;
  std::array<uint8_t, 5> seeds{1, 2, 3, 4, 5};
  std::array<uint8_t, 5> diamonds{11, 12, 13, 14, 15};
  std::array<uint8_t, 5> times{101, 102, 103, 104, 105};
  std::array<uint8_t, 4> objects{};        // C64 codes
  std::array<uint8_t, 4> probabilities{};  // all 0: no random fill
  std::vector<uint8_t> commands{0xFF};      // objects, ending with 0xFF
};
// Image offset of the data of converter cave c in FirstGameImage.
size_t FirstGameDataAt(int cave);
// The signature and, for every cave, a pointer to its data (default caves).
C64Image FirstGameImage();
void PutFirstGameCave(C64Image& image, int cave, const FirstGameCave& data);
void PointFirstGameCave(C64Image& image, int cave, size_t dataAt);

// --- second game: a pointer per converter cave straight to its data.
struct SecondGameCave {
  uint8_t activeTime = 40, value = 3, bonus = 9;
  std::array<uint8_t, 5> times{61, 62, 63, 64, 65};
  std::array<uint8_t, 5> diamonds{21, 22, 23, 24, 25};
  std::array<uint8_t, 5> seeds{0, 10, 20, 30, 40};
  std::array<uint8_t, 4> probabilities{};
  std::array<uint8_t, 4> objects{};
  // A harmless first command (Dirt at (1, 1)), so that the engine test passes.
  std::vector<uint8_t> commands{3, 0x01, 1, 1, 0xFF};
};
size_t SecondGameDataAt(int cave);
C64Image SecondGameImage();
void PutSecondGameCave(C64Image& image, int cave, const SecondGameCave& data);

// --- construction kit: 512-byte records.
struct KitCave {
  std::array<std::array<uint8_t, 40>, 21> cells{};  // nybble codes 0..15 per cell
  uint8_t time = 150, diamonds = 20, value = 4, bonus = 6, slimeClass = 1, amoebaTime = 33, magicTime = 44,
          amoebaMax = 99;
  KitCave();  // all Space (code 15)
};
std::vector<uint8_t> KitRecord(const KitCave& cave, bool withMarker = true);
// A set of n records (n >= 2) in variant A: the continuation byte of record i
// is at 0x5E8B + i. Record i has the cave time i and all Space cells.
C64Image KitSetImage(int records);
// A single-cave program file: load address $BE00, then the record.
std::vector<uint8_t> KitCaveFile(const KitCave& cave);

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadAll(const std::string& path);

// Collects messages in order.
struct MessageLog {
  std::vector<std::string> lines;
  MessageSink Sink() {
    return [this](const ImportMessage& m) { lines.push_back(ImportText(m)); };
  }
};

// Cell (x, y) of a cave and level.
inline uint8_t Cell(const CaveSet& s, int cave, int level, int x, int y) { return s[CellIndex(x, cave, level, y)]; }
inline uint8_t Par(const CaveSet& s, int cave, int level, int column) { return s[CellIndex(column, cave, level, 22)]; }

}  // namespace gravlin::test

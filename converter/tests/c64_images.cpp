/*
 * Builds synthetic C64 memory images byte by byte, so that tests know exactly what an import has
 * to find. An image starts zeroed, a builder such as FirstGameImage writes default data into it,
 * and a test can overwrite single caves before Wrap puts a container header in front. A cave's
 * pointer and its data use the same address helper, which keeps the two in step. The first game
 * stores offsets relative to 0x582E, the second absolute offsets, and kit records sit in fixed
 * 512-byte slots.
 */
#include "converter/tests/c64_images.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "converter/play_order.h"

namespace gravlin::test {

// at() throws std::out_of_range past the end, so data that does not fit fails the test and never
// grows the image.
void C64Image::Put(size_t at, std::initializer_list<int> values) {
  for (int v : values) bytes.at(at++) = static_cast<uint8_t>(v);
}
void C64Image::Put(size_t at, const std::vector<uint8_t>& values) {
  for (uint8_t v : values) bytes.at(at++) = v;
}
void C64Image::PutText(size_t at, const char* text) {
  while (*text) bytes.at(at++) = static_cast<uint8_t>(*text++);
}
void C64Image::Put16(size_t at, unsigned value) {
  bytes.at(at) = static_cast<uint8_t>(value & 0xFF);
  bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

int BaseOf(Container c) { return c == Container::PC64 ? 9 : c == Container::Pxx ? 26 : 0; }

std::vector<uint8_t> Wrap(const C64Image& image, Container container) {
  static constexpr char kPc64[] = "C64IMAGE";  // with its 0 byte
  static constexpr char kPxx[] = "C64File";
  // The header is written into a buffer of the full size: g++ 12 at -O3
  // warns falsely about inserting behind a short initialised vector.
  std::vector<uint8_t> out(static_cast<size_t>(BaseOf(container)) + image.bytes.size(), 0);
  if (container == Container::PC64) std::copy(std::begin(kPc64), std::end(kPc64), out.begin());
  // Name and 0 byte take 8 of the 26 header bytes; the other 18 stay 0.
  if (container == Container::Pxx) std::copy(std::begin(kPxx), std::end(kPxx), out.begin());
  std::copy(image.bytes.begin(), image.bytes.end(), out.begin() + BaseOf(container));
  return out;
}

size_t FirstGameDataAt(int cave) { return 0x8000 + 0x100 * static_cast<size_t>(cave); }

void PointFirstGameCave(C64Image& image, int cave, size_t dataAt) {
  // The slot is looked up by the 1-based play index, not by the cave: cave 16 has play index 5 and
  // slot 0x5826. For cave 0 the stored value is 0x8000 - 0x582E = 0x27D2.
  image.Put16(static_cast<size_t>(FirstGamePointerSlot(PlayIndex(cave))), static_cast<unsigned>(dataAt - 0x582E));
}

void PutFirstGameCave(C64Image& image, int cave, const FirstGameCave& c) {
  // Caves lie 256 bytes apart and the list starts at d + 32, so up to 224 command bytes fit before
  // the next cave's data.
  const size_t d = FirstGameDataAt(cave);
  PointFirstGameCave(image, cave, d);
  image.Put(d + 1, {c.activeTime, c.value, c.bonus});
  for (size_t l = 0; l < 5; ++l) {
    image.bytes[d + 4 + l] = c.seeds[l];
    image.bytes[d + 9 + l] = c.diamonds[l];
    image.bytes[d + 14 + l] = c.times[l];
  }
  image.bytes[d + 22] = c.slimeClass;
  for (size_t k = 0; k < 4; ++k) {
    image.bytes[d + 24 + k] = c.objects[k];
    image.bytes[d + 28 + k] = c.probabilities[k];
  }
  image.Put(d + 32, c.commands);
}

C64Image FirstGameImage() {
  C64Image image;
  image.PutText(0x5F3A, "DDHH");
  for (int cave = 0; cave < CaveCount; ++cave) PutFirstGameCave(image, cave, FirstGameCave{});
  return image;
}

size_t SecondGameDataAt(int cave) { return 0xA000 + 0x100 * static_cast<size_t>(cave); }

void PutSecondGameCave(C64Image& image, int cave, const SecondGameCave& c) {
  // Same kind of fields as in the first game but in another order: times come before diamonds and
  // seeds, and probabilities before objects.
  const size_t d = SecondGameDataAt(cave);
  image.Put16(static_cast<size_t>(SecondGamePointerSlot(cave)), static_cast<unsigned>(d));
  image.Put(d, {c.activeTime, c.value, c.bonus});
  for (size_t l = 0; l < 5; ++l) {
    image.bytes[d + 3 + l] = c.times[l];
    image.bytes[d + 8 + l] = c.diamonds[l];
    image.bytes[d + 13 + l] = c.seeds[l];
  }
  for (size_t k = 0; k < 4; ++k) {
    image.bytes[d + 18 + k] = c.probabilities[k];
    image.bytes[d + 22 + k] = c.objects[k];
  }
  image.Put(d + 26, c.commands);
}

C64Image SecondGameImage() {
  // Just large enough: cave 19 starts at 0xB300 and its 256 bytes end at 0xB400.
  C64Image image(0xB400);
  for (int cave = 0; cave < CaveCount; ++cave) PutSecondGameCave(image, cave, SecondGameCave{});
  return image;
}

KitCave::KitCave() {
  for (auto& row : cells) row.fill(15);
}

std::vector<uint8_t> KitRecord(const KitCave& c, bool withMarker) {
  std::vector<uint8_t> r(512, 0);
  if (withMarker) r[0] = r[1] = r[2] = r[3] = 'D';
  // Two cells share a byte, the left one in the high nybble: codes 1 and 15 give 0x1F. The 21 rows
  // of 20 bytes fill offsets 20 to 439.
  for (size_t y = 0; y < 21; ++y)
    for (size_t k = 0; k < 20; ++k)
      r[20 + 20 * y + k] = static_cast<uint8_t>(c.cells[y][2 * k] << 4 | c.cells[y][2 * k + 1]);
  r[442] = c.time;
  r[444] = c.diamonds;
  r[446] = c.value;
  r[448] = c.bonus;
  r[450] = c.slimeClass;
  r[452] = c.amoebaTime;
  r[454] = c.magicTime;
  r[495] = c.amoebaMax;
  return r;
}

C64Image KitSetImage(int records) {
  C64Image image;
  for (int i = 1; i <= records; ++i) {
    KitCave cave;
    cave.time = static_cast<uint8_t>(i);  // tells the records apart
    image.Put(0x7000 + 512 * static_cast<size_t>(i - 1), KitRecord(cave));
    // The continuation byte of the last record stops the set.
    image.bytes[0x5E8B + static_cast<size_t>(i)] = i < records ? 25 : 0;
  }
  // With two or more records the loop has already stored 25 here. With one record this would
  // overwrite the 0 that ends the set.
  image.bytes[0x5E8C] = 25;  // variant A (also record 1's continuation)
  return image;
}

std::vector<uint8_t> KitCaveFile(const KitCave& cave) {
  std::vector<uint8_t> file{0x00, 0xBE};
  std::vector<uint8_t> record = KitRecord(cave, false);
  // A single-cave file carries two marker bytes, where a record in a set has four.
  record[0] = record[1] = 'D';
  file.insert(file.end(), record.begin(), record.end());
  return file;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "gravconv-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so tmpl holds the real folder name afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string p = File(name);
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return p;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators skip no whitespace bytes. A file that cannot be opened gives an empty
  // vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gravlin::test

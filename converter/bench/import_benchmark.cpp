// Importing a 64 KB first-game memory image: 20 caves at 5 levels, each with
// a random fill and a few dozen objects.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "converter/c64_import.h"
#include "converter/play_order.h"

namespace gravlin {
namespace {

// The record address d goes in as d - 0x582E because the decoder adds 0x582E back. For cave 0,
// 0x6000 gives 0x07D2, stored as 0xD2 then 0x07.
std::vector<uint8_t> FirstGameImage() {
  std::vector<uint8_t> m(0x10000, 0);
  const char sig[] = "DDHH";
  for (int i = 0; i < 4; ++i) m[0x5F3A + static_cast<size_t>(i)] = static_cast<uint8_t>(sig[i]);
  for (int cave = 0; cave < 20; ++cave) {
    // Records lie 0x200 bytes apart. Each one fills 32 header bytes, 12 rounds of 19 object bytes
    // and an end mark, 261 in all, so none runs into the next.
    const size_t d = 0x6000 + 0x200 * static_cast<size_t>(cave);
    const unsigned p = static_cast<unsigned>(d - 0x582E);
    const auto slot = static_cast<size_t>(FirstGamePointerSlot(PlayIndex(cave)));
    m[slot] = static_cast<uint8_t>(p & 0xFF);
    m[slot + 1] = static_cast<uint8_t>(p >> 8);
    m[d + 1] = 20;
    m[d + 2] = 10;
    m[d + 3] = 15;
    for (size_t l = 0; l < 5; ++l) {
      // A different seed for each cave and level, 0 to 99, so the random fills do not all start
      // alike.
      m[d + 4 + l] = static_cast<uint8_t>(static_cast<size_t>(cave) * 5 + l);
      m[d + 9 + l] = static_cast<uint8_t>(10 + l);
      m[d + 14 + l] = static_cast<uint8_t>(150 - 10 * l);
    }
    m[d + 22] = 3;
    const uint8_t objects[4] = {0x10, 0x14, 0x08, 0x00};
    const uint8_t probabilities[4] = {60, 20, 4, 10};
    for (size_t k = 0; k < 4; ++k) {
      m[d + 24 + k] = objects[k];
      m[d + 28 + k] = probabilities[k];
    }
    size_t q = d + 32;
    for (int i = 0; i < 12; ++i) {
      // Everything stays inside the cave, as in real data: no messages.
      const uint8_t x = static_cast<uint8_t>(6 + (i * 7 + cave) % 26), y = static_cast<uint8_t>(8 + i % 8);
      for (uint8_t b : {uint8_t(0x02), x, y}) m[q++] = b;                                   // point
      // The top two bits of the first byte pick the shape and the low six the element: 0x42 is
      // shape 1 with element code 2.
      for (uint8_t b : {uint8_t(0x42), x, y, uint8_t(6), uint8_t(i % 8)}) m[q++] = b;      // line
      for (uint8_t b : {uint8_t(0x87), x, y, uint8_t(4), uint8_t(3), uint8_t(0x14)}) m[q++] = b;  // filled box
      for (uint8_t b : {uint8_t(0xC4), x, y, uint8_t(5), uint8_t(4)}) m[q++] = b;          // box
    }
    // Without the end mark the zero bytes behind the list would decode as a point with y byte 0,
    // which stops the import.
    m[q] = 0xFF;
  }
  return m;
}

class ImageFile {
 public:
  ImageFile() {
    char tmpl[] = "/tmp/gravconv-bench-XXXXXX";
    const int fd = mkstemp(tmpl);
    // Only the unique name is needed; the stream below opens the file again by path.
    if (fd >= 0) close(fd);
    path_ = tmpl;
    const std::vector<uint8_t> image = FirstGameImage();
    // The temporary stream is closed at the end of this statement, so all bytes are written before
    // an import reads the file.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  ~ImageFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_ImportFirstGameImage(benchmark::State& state) {
  ImageFile file;
  // One set serves all iterations: the first-game decoder clears it before decoding, so no run
  // depends on the one before.
  ConverterSet conv;
  size_t messages = 0;
  const MessageSink count = [&messages](const ImportMessage&) { ++messages; };
  for (auto _ : state) {
    const ImportResult r = ImportC64File(file.Path(), conv, count);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(conv.caves.data());
  }
  // Dividing by the iterations gives messages per import, which does not grow with the length of
  // the run.
  state.counters["messages"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportFirstGameImage)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gravlin

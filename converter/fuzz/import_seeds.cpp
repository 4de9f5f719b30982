// Makes seeds for fuzz_converter_import from the converter tests' C64 files:
// each engine's image in each container, a kit set and a single-cave kit
// file, behind the byte that has the target read the file as it is.
// Usage: import_seeds OUTDIR
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "converter/tests/c64_images.h"

namespace {

using namespace gravlin::test;

void Write(const std::filesystem::path& path, std::vector<uint8_t> file) {
  file.insert(file.begin(), 0);  // kind 0: the input is the whole file
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: import_seeds OUTDIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  // A first-game cave that draws something, so the decoder runs its commands.
  C64Image first = FirstGameImage();
  FirstGameCave drawn;
  drawn.probabilities = {40, 20, 0, 0};
  drawn.objects = {0x0A, 0x0D, 0, 0};
  drawn.commands = {0x0A, 5, 5, 0x4A, 3, 3, 0x88, 10, 10, 0xFF};
  PutFirstGameCave(first, 3, drawn);
  const struct {
    const char* name;
    C64Image image;
  } images[] = {{"first", FirstGameImage()}, {"first-drawn", first}, {"second", SecondGameImage()},
                {"kit-set", KitSetImage(48)}};
  for (const auto& i : images)
    for (Container c : {Container::Raw, Container::PC64, Container::Pxx})
      Write(out / (std::string(i.name) + "-" + std::to_string(static_cast<int>(c))), Wrap(i.image, c));
  KitCave kit;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 40; ++x) kit.cells[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<uint8_t>((x * 7 + y) % 16);
  Write(out / "kit-cave", KitCaveFile(kit));
  Write(out / "kit-cave-empty", KitCaveFile(KitCave{}));
  return 0;
}

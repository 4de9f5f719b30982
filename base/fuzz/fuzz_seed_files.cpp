// Makes fuzz seeds from real files: each file as it is, or behind the byte
// that makes the target read it as what it is (a pack, a bitmap, a cave's
// number). Usage: fuzz_seed_files OUTDIR [--prefix N | --no-prefix | FILE]...
// A --prefix holds for the files after it; a missing file fails the build.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fuzz_seed_files OUTDIR [--prefix N | --no-prefix | FILE]...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::optional<uint8_t> prefix;
  int written = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--prefix" && i + 1 < argc) {
      prefix = static_cast<uint8_t>(std::strtoul(argv[++i], nullptr, 0));
      continue;
    }
    if (arg == "--no-prefix") {
      prefix.reset();
      continue;
    }
    std::ifstream in(arg, std::ios::binary);
    if (!in) {
      std::cerr << "fuzz_seed_files: cannot read " << arg << "\n";
      return 1;
    }
    std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    if (prefix) bytes.insert(bytes.begin(), static_cast<char>(*prefix));
    const std::filesystem::path name = out / ("seed-" + std::to_string(written++) + "-" +
                                              std::filesystem::path(arg).filename().string());
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}

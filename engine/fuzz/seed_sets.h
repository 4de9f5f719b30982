// The frame of a seeder that makes fuzz seeds from cave sets: it reads each
// set named on its command line after OUTDIR and hands it to the seeder,
// which names and returns its seeds; they land as OUTDIR/STEM-NAME.
// Usage of such a seeder: TOOL OUTDIR SET.gvc...
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "engine/cave_set.h"

namespace gravlin {

// One seed: the end of its file name and its bytes.
using SeedFile = std::pair<std::string, std::vector<uint8_t>>;

// Runs seeds(set) for every set on the command line and writes what it
// returns; the status is the program's (2 a bad command line, 1 a file that
// is not a cave set).
template <class MakeSeeds>
int SeedFromSets(int argc, char** argv, const char* tool, MakeSeeds&& seeds) {
  if (argc < 3) {
    std::cerr << "usage: " << tool << " OUTDIR SET.gvc...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (int a = 2; a < argc; ++a) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(argv[a], bytes, &error) || bytes.size() != CaveSetSize) {
      std::cerr << tool << ": " << argv[a] << ": not a cave set " << error << "\n";
      return 1;
    }
    auto set = std::make_unique<CaveSet>();
    std::copy(bytes.begin(), bytes.end(), set->begin());
    const std::string stem = std::filesystem::path(argv[a]).stem().string();
    for (const SeedFile& seed : seeds(*set))
      std::ofstream(out / (stem + "-" + seed.first), std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.second.data()), static_cast<std::streamsize>(seed.second.size()));
  }
  return 0;
}

}  // namespace gravlin

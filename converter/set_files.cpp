/*
 * Loads whole cave sets as raw images, leaves both forms of writing to WriteCaveSetFile, and
 * builds file names from a path or from a cave's place in the set.
 */
#include "converter/set_files.h"

#include <filesystem>
#include <fstream>

#include "caves/cave_set_file.h"
#include "converter/converter_set.h"

namespace gravlin {

bool ReadConverterSetFile(const std::string& path, CaveSet& caves) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Read into a separate set and copied over only when complete, so a short file can't leave the
  // caller with a half-replaced one.
  CaveSet read{};
  in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
  if (static_cast<size_t>(in.gcount()) != read.size()) return false;
  caves = read;
  return true;
}

bool WriteConverterSetFile(const std::string& path, const CaveSet& caves, std::string* error) {
  return WriteCaveSetFile(path, caves, error);
}

bool WriteConverterSetFile(const std::string& path, const CaveSet& caves, FileProblem& problem) {
  return WriteCaveSetFile(path, caves, problem);
}

std::string SetNameFromPath(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  // Only a dot exactly four places from the end counts, and something must stand before it:
  // "a.prg" becomes "a", while ".prg" is kept whole.
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}

std::string SingleCaveFileName(const std::string& setName, int cave, int level) {
  return setName + " " + CaveLetter(cave) + "-" + std::to_string(level + 1);
}

}  // namespace gravlin

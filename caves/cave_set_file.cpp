#include "caves/cave_set_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/file_failure.h"

namespace gravlin {

bool CaveSetSizeCheck(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::ifstream probe(path, std::ios::binary);
  if (!probe) return false;
  return (size / 128) * 128 == CaveSetSize;
}

std::string CaveSetFileProblem(const std::string& path) {
  if (std::string problem = OpenForReadingProblem(path); !problem.empty()) return problem;
  if (CaveSetSizeCheck(path)) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return FileFailure(FileAction::kRead, path, ec.message());
  return FileFailure(FileAction::kRead, path,
                     "not a cave set: " + std::to_string(size) + " bytes, a cave set has " +
                         std::to_string(CaveSetSize) + " to " + std::to_string(CaveSetSize + 127));
}

std::string LoadFailureText(const std::string& path, LoadResult result) {
  // A file that passed the check and then broke off (or changed meanwhile).
  const std::string problem = CaveSetFileProblem(path);
  return !problem.empty() || result == LoadResult::Loaded ? problem : FileFailure(FileAction::kRead, path, EIO);
}

LoadResult ReadCaveSetImage(const std::string& path, std::vector<uint8_t>& image) {
  if (!CaveSetSizeCheck(path)) return LoadResult::Rejected;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> read(CaveSetSize + 127);
  in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
  const auto got = static_cast<size_t>(in.gcount());
  // Shorter than a set now: it broke off or changed after the check.
  if (got < CaveSetSize || in.bad()) return LoadResult::ReadError;
  read.resize(got);
  image = std::move(read);
  return LoadResult::Loaded;
}

CaveSet CaveSetOfImage(std::span<const uint8_t> image) {
  CaveSet set{};
  std::copy_n(image.begin(), std::min(image.size(), set.size()), set.begin());
  UpgradeCaveSet(set);
  return set;
}

LoadResult LoadCaveSet(const std::string& path, CaveSet& set) {
  std::vector<uint8_t> image;
  if (const LoadResult read = ReadCaveSetImage(path, image); read != LoadResult::Loaded) return read;
  set = CaveSetOfImage(image);
  return LoadResult::Loaded;
}

bool WriteCaveSetFile(const std::string& path, std::span<const uint8_t> image, std::string* error) {
  return WriteFileAtomically(path, image, error);
}

std::string CaveSetTitleOf(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

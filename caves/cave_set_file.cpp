#include "caves/cave_set_file.h"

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

std::optional<FileProblem> CaveSetProblem(const std::string& path) {
  if (auto problem = ReadingProblem(path)) return problem;
  if (CaveSetSizeCheck(path)) return std::nullopt;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return SystemProblem(FileAction::kRead, path, ec.value());
  FileProblem wrong = SystemProblem(FileAction::kRead, path, 0);
  wrong.reason = FailureReason::kNotCaveSet;
  wrong.size = size;
  wrong.least = CaveSetSize;
  wrong.most = CaveSetSize + 127;
  return wrong;
}

std::string CaveSetFileProblem(const std::string& path) {
  const auto problem = CaveSetProblem(path);
  return problem ? FileFailure(*problem) : std::string();
}

FileProblem LoadFailure(const std::string& path) {
  // A file that passed the check and then broke off (or changed meanwhile).
  if (auto problem = CaveSetProblem(path)) return *problem;
  return SystemProblem(FileAction::kRead, path, EIO);
}

std::string LoadFailureText(const std::string& path, LoadResult result) {
  if (result == LoadResult::Loaded && !CaveSetProblem(path)) return {};
  return FileFailure(LoadFailure(path));
}

LoadResult LoadCaveSet(const std::string& path, CaveSet& set) {
  if (!CaveSetSizeCheck(path)) return LoadResult::Rejected;
  std::ifstream in(path, std::ios::binary);
  CaveSet image{};
  if (!in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())))
    return LoadResult::ReadError;
  set = image;
  UpgradeCaveSet(set);
  return LoadResult::Loaded;
}

bool WriteCaveSetFile(const std::string& path, const CaveSet& set, std::string* error) {
  return WriteFileAtomically(path, set, error);
}

bool WriteCaveSetFile(const std::string& path, const CaveSet& set, FileProblem& problem) {
  return WriteFileAtomically(path, set, problem);
}

std::string CaveSetTitleOf(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

// The first start of an installed game: the per-user folders are made and
// the shipped cave sets copied there, so that their scores can be saved.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_failure.h"
#include "base/file_io.h"
#include "settings/folders.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

// Makes the folder if needed; none when it exists and is writable.
std::optional<FileProblem> ReadyFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return SystemProblem(FileAction::kWrite, folder, ec.value());
  if (access(folder.c_str(), W_OK | X_OK) != 0) return SystemProblem(FileAction::kWrite, folder, errno);
  return std::nullopt;
}

// Copies from to to unless to exists; none when that worked.
std::optional<FileProblem> CopyIfMissing(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (fs::exists(to, ec) || !fs::is_regular_file(from, ec)) return std::nullopt;
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(from, bytes, nullptr)) {
    if (auto problem = ReadingProblem(from)) return problem;
    return SystemProblem(FileAction::kRead, from, EIO);
  }
  FileProblem problem;
  if (!WriteFileAtomically(to, bytes, problem)) return problem;
  return std::nullopt;
}

bool IsCaveSetName(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".gvc";
}

}  // namespace

std::vector<FolderProblem> PrepareUserFolders(const Folders& folders) {
  std::vector<FolderProblem> problems;
  if (!folders.installed) return problems;
  const auto note = [&](std::optional<FileProblem> p) {
    if (p) problems.push_back({std::move(*p), FolderProblem::Then::kGoesOn, {}});
  };

  if (auto p = ReadyFolder(folders.config)) {
    problems.push_back({std::move(*p), FolderProblem::Then::kSettingsNotSaved, {}});
  } else {
    note(CopyIfMissing(folders.data + ConfigFileName, folders.ConfigFile()));
  }

  if (auto p = ReadyFolder(folders.Levels())) {
    problems.push_back({std::move(*p), FolderProblem::Then::kScoresNotSaved, folders.data + "Levels/"});
    return problems;
  }
  std::error_code ec;
  for (fs::directory_iterator it(folders.data + "Levels", ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsCaveSetName(it->path())) continue;
    note(CopyIfMissing(it->path().string(), folders.Levels() + it->path().filename().string()));
  }
  return problems;
}

}  // namespace gravlin

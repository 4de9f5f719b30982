// The first start of an installed game: the per-user folders are made and
// the shipped cave sets copied there, so that their scores can be saved.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_failure.h"
#include "base/file_io.h"
#include "settings/folders.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

// Makes the folder if needed; an empty text when it exists and is writable.
std::string ReadyFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return FileFailure(FileAction::kWrite, folder, ec.message());
  if (access(folder.c_str(), W_OK | X_OK) != 0) return FileFailure(FileAction::kWrite, folder, errno);
  return {};
}

// Copies from to to unless to exists; an empty text when that worked.
std::string CopyIfMissing(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (fs::exists(to, ec) || !fs::is_regular_file(from, ec)) return {};
  std::vector<uint8_t> bytes;
  std::string why;
  // The reasons name their files already.
  if (!ReadFileBytes(from, bytes, &why) || !WriteFileAtomically(to, bytes, &why)) return why;
  return {};
}

bool IsCaveSetName(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".gvc";
}

}  // namespace

std::vector<std::string> PrepareUserFolders(const Folders& folders) {
  std::vector<std::string> problems;
  if (!folders.installed) return problems;
  const auto note = [&](std::string text) {
    if (!text.empty()) problems.push_back(std::move(text));
  };

  if (const std::string p = ReadyFolder(folders.config); !p.empty()) {
    note(p + " The settings are not saved.");
  } else {
    note(CopyIfMissing(folders.data + ConfigFileName, folders.ConfigFile()));
  }

  if (const std::string p = ReadyFolder(folders.Levels()); !p.empty()) {
    note(p + " The shipped cave sets are played from " + folders.data + "Levels/ and their scores are not saved.");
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

#include "shell/app/paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace gravlin {

namespace fs = std::filesystem;

std::string ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? fs::current_path(ec).string() : exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string NativePath(const std::string& path, const std::string& folder) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty() || p.front() == '/') return p;
  return folder + p;
}

std::string CaveSetTitleOf(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

#include "shell/app/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace gravlin {

namespace fs = std::filesystem;

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string LocateFile(const std::string& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  fs::path p(path);
  fs::path found = p.root_path();
  for (const fs::path& part : p.relative_path()) {
    const fs::path exact = found / part;
    if (fs::exists(exact, ec)) {
      found = exact;
      continue;
    }
    bool matched = false;
    const fs::path dir = found.empty() ? fs::path(".") : found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameName(it->path().filename().string(), part.string())) {
        found = found / it->path().filename();
        matched = true;
        break;
      }
    }
    if (!matched) return path;
  }
  return found.string();
}

std::string CaveSetTitleOf(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

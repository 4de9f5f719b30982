/*
 * Folds A to Z alone, so other bytes must match exactly, and finds files by that comparison.
 * LocateFile walks down from the root, or the current folder, one component at a time.
 */
#include "base/ignore_case.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace gravlin {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string LocateFile(const std::string& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  fs::path p(path);
  fs::path found = p.root_path();
  for (const fs::path& part : p.relative_path()) {
    const fs::path exact = found / part;
    // An exact name wins over one that differs in case, and spares reading the folder.
    if (fs::exists(exact, ec)) {
      found = exact;
      continue;
    }
    bool matched = false;
    const fs::path dir = found.empty() ? fs::path(".") : found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameIgnoringCase(it->path().filename().string(), part.string())) {
        found = found / it->path().filename();
        matched = true;
        break;
      }
    }
    // One missing component gives back the path as asked for, not the part found so far.
    if (!matched) return path;
  }
  return found.string();
}

}  // namespace gravlin

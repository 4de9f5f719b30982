/*
 * Loads a folder of cave sources into one SetSource. The output is reset to a fresh set, then each
 * file found is read whole and handed to its parser, which fills its own part. A bad file does not
 * stop the rest, so one run gathers the errors of all of them.
 */
#include "caves/source/source_reader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/ignore_case.h"

namespace gravlin {

namespace fs = std::filesystem;

std::string CaveFileName(int cave) { return std::string(1, static_cast<char>('A' + cave)) + ".cave"; }

bool ReadSourceFolder(const std::string& dir, SetSource& out, std::vector<SourceError>& errors) {
  out = FreshSetSource();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    errors.push_back({dir, 0, "not a folder"});
    return false;
  }
  auto find = [&](const std::string& name) -> std::optional<fs::path> {
    const fs::path p = LocateFile((fs::path(dir) / name).string());
    // Anything but a regular file counts as missing, which is not an error: the caller skips it
    // and the fresh data stays.
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
  };
  auto slurp = [&](const fs::path& p, std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      errors.push_back({p.string(), 0, "cannot be read"});
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
  };

  bool ok = true;
  std::string text;
  if (auto p = find(SetFileName)) {
    if (!slurp(*p, text) || !ParseSetSource(text, p->string(), out, errors)) ok = false;
  }
  for (int c = 0; c < CaveCount; ++c) {
    auto p = find(CaveFileName(c));
    if (!p) continue;
    if (!slurp(*p, text) || !ParseCaveSource(text, p->string(), c, out.caves[static_cast<size_t>(c)], errors)) ok = false;
  }
  return ok;
}

}  // namespace gravlin

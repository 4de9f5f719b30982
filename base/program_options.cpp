#include "base/program_options.h"

#include <algorithm>
#include <cctype>

#ifndef GRAVLIN_VERSION
#define GRAVLIN_VERSION "unknown"
#endif

namespace gravlin {

std::string VersionLine(std::string_view program) { return std::string(program) + " " + GRAVLIN_VERSION; }

namespace {

bool LooksLikeOption(const std::string& a) {
  return a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]));
}

}  // namespace

std::optional<int> StandardOptions(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, std::initializer_list<std::string_view> known,
                                   std::ostream& out, std::ostream& err) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << usage;
      return 0;
    }
    if (a == "--version") {
      out << VersionLine(program) << '\n';
      return 0;
    }
  }
  for (const std::string& a : args) {
    if (LooksLikeOption(a) && std::find(known.begin(), known.end(), a) == known.end()) {
      err << program << ": unknown option " << a << " (see " << program << " --help)\n";
      return UnknownOptionStatus;
    }
  }
  return std::nullopt;
}

}  // namespace gravlin

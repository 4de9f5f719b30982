/*
 * Handles the options common to the programs and words their failure lines. StandardOptions makes
 * one pass over the arguments, building a normalised copy and noting help, version and the first
 * unknown option, and decides only after the pass. A returned status means the program should end
 * with it; nullopt means args now holds the normalised copy.
 */
#include "base/program_options.h"

#include <algorithm>
#include <cctype>

#ifndef GRAVLIN_VERSION
#define GRAVLIN_VERSION "unknown"
#endif

namespace gravlin {

std::string VersionLine(std::string_view program) { return std::string(program) + " " + GRAVLIN_VERSION; }

int ReportFailure(std::ostream& err, std::string_view program, std::string_view what, std::string_view why,
                  int status) {
  err << program << ": " << what << ": " << why << '\n';
  return status;
}

int ReportFailure(std::ostream& err, std::string_view program, std::string_view failure, int status) {
  err << program << ": " << failure << '\n';
  return status;
}

int ReportBadCommandLine(std::ostream& err, std::string_view program, std::string_view why) {
  err << program << ": bad command line: " << why << " (see " << program << " --help)\n";
  return BadCommandLineStatus;
}

namespace {

bool LooksLikeOption(const std::string& a) {
  // The cast matters because isdigit is undefined for a negative char. A digit must follow the
  // sign directly: "-5" is a value, "-.5" an option.
  return a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]));
}

bool Known(std::initializer_list<std::string_view> known, std::string_view a) {
  return std::find(known.begin(), known.end(), a) != known.end();
}

}  // namespace

std::optional<int> StandardOptions(std::vector<std::string>& args, std::string_view program, std::string_view usage,
                                   std::initializer_list<std::string_view> known, std::ostream& out,
                                   std::ostream& err) {
  std::vector<std::string> plain;
  std::optional<std::string> unknown;
  bool help = false, version = false, optionsEnded = false;
  for (const std::string& a : args) {
    if (optionsEnded) {
      plain.push_back(a.size() > 1 && a[0] == '-' ? "./" + a : a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    const size_t eq = a.find('=');
    // Splits at the first '=', so a known "--out=a=b" gives "--out" and "a=b". The value skips the
    // option check below and may start with '-'. An unknown name stays whole and is reported with
    // its value.
    if (a.rfind("--", 0) == 0 && eq != std::string::npos && Known(known, std::string_view(a).substr(0, eq))) {
      plain.push_back(a.substr(0, eq));
      plain.push_back(a.substr(eq + 1));
      continue;
    }
    if (a == "--help" || a == "-h") help = true;
    else if (a == "--version") version = true;
    else if (LooksLikeOption(a) && !Known(known, a) && !unknown) unknown = a;
    plain.push_back(a);
  }
  // --help and --version stand alone: anything beside them is refused.
  if ((help || version) && plain.size() > 1) {
    // Repeating the same request is accepted, but help and version together are refused, naming
    // --version. This runs before the unknown option check, so "-x --help" reports -x as
    // unexpected.
    const auto other = std::find_if(plain.begin(), plain.end(), [help](const std::string& a) {
      return help ? a != "--help" && a != "-h" : a != "--version";
    });
    if (other != plain.end()) return ReportBadCommandLine(err, program, "unexpected argument " + *other);
  }
  if (help) {
    out << usage;
    return 0;
  }
  if (version) {
    out << VersionLine(program) << '\n';
    return 0;
  }
  if (unknown) return ReportBadCommandLine(err, program, "unknown option " + *unknown);
  // Reached only when no status is returned; on the other paths the caller's args are unchanged.
  args = std::move(plain);
  return std::nullopt;
}

}  // namespace gravlin

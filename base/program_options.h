// The command-line convention every Gravlin program follows, before it
// needs a display or any file: --help, --version, `--` ending the options,
// --option=value, and one line "program: what failed: why" for a failure,
// with status 1 for failed work and 2 for a bad command line.
#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

inline constexpr int WorkFailedStatus = 1;
inline constexpr int BadCommandLineStatus = 2;

// "NAME VERSION", the version of this build.
std::string VersionLine(std::string_view program);

// Writes "program: what: why" as one line on err and returns status.
int ReportFailure(std::ostream& err, std::string_view program, std::string_view what, std::string_view why,
                  int status = WorkFailedStatus);

// Writes "program: failure" as one line on err and returns status; failure
// is a whole text such as FileFailure's ("cannot open PATH: REASON").
int ReportFailure(std::ostream& err, std::string_view program, std::string_view failure,
                  int status = WorkFailedStatus);

// Writes "program: bad command line: why (see program --help)" on err and
// returns BadCommandLineStatus.
int ReportBadCommandLine(std::ostream& err, std::string_view program, std::string_view why);

// Brings the arguments into the one form the programs parse: "--name=value"
// becomes "--name" "value" when --name is known; a "--" is dropped and every
// later argument that starts with '-' is a file name, passed on as "./NAME".
// Then, among the options before "--": --help or -h writes the usage on out
// (status 0), --version the version line (status 0), and any other argument
// that starts with '-' and is not known (a lone "-" and negative numbers are
// values) is refused as a bad command line. Otherwise nothing is written and
// nullopt returned.
std::optional<int> StandardOptions(std::vector<std::string>& args, std::string_view program, std::string_view usage,
                                   std::initializer_list<std::string_view> known, std::ostream& out,
                                   std::ostream& err);

}  // namespace gravlin

// The options every Gravlin program answers alike, before it needs a display
// or any file: --help, --version, and the refusal of an unknown option.
#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

inline constexpr int UnknownOptionStatus = 2;

// "NAME VERSION", the version of this build.
std::string VersionLine(std::string_view program);

// --help or -h anywhere: the usage on out, status 0. --version: the version
// line on out, status 0. Any other argument that starts with '-' and is not
// in known (a lone "-" and negative numbers are values, not options): one
// line on err, status 2. Otherwise nothing is written and nullopt returned.
std::optional<int> StandardOptions(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, std::initializer_list<std::string_view> known,
                                   std::ostream& out, std::ostream& err);

}  // namespace gravlin

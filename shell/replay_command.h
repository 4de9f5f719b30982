// gravlin --replay SET.gvc [--cave LETTER] [--trace]: plays the stored demos
// of a cave set headless and reports how each one ends.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gravlin {

// args are the arguments after the program name. Returns the exit status:
// 0 done, 2 bad usage, an unusable file or a cave without a demo.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gravlin

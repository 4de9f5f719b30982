// "gravcave report DIR|SET.gvc [--json]": the cave report of a folder of
// cave sources (with its stored ways) or of a compiled set (its demos only).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gravlin {

// Runs the command on the arguments after "report"; returns the status.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gravlin

// gravconv's command line for scripted conversions:
//   gravconv --import INPUT -o OUT.gvc [--into SET.gvc] [--cave LETTER] [--level N]
//   gravconv --export-gvl SET.gvc [--cave LETTER] [--level N] -o OUT.gvl
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/program_options.h"

namespace gravlin {

// Exit statuses of the batch commands, those of every Gravlin program.
enum BatchStatus : int {
  BatchConverted = 0,                         // recognised and imported to the end; OUT written
  BatchFailed = WorkFailedStatus,             // nothing recognised (nothing written), an import
                                              // stopped by an error (OUT holds the set as it was
                                              // then), or a file that could not be read or written
  BatchBadArguments = BadCommandLineStatus,   // the command line is wrong
};

// Runs one batch command (args without the program name). The import's
// messages go to err one per line, in order.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string BatchUsage();


}  // namespace gravlin

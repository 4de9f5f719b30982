// gravpack: unpack a graphics or sound pack into numbered files, pack such
// files back, or list a pack's items.
#include <iostream>
#include <string>
#include <vector>

#include "base/program_options.h"
#include "packs/pack_tool.h"

namespace {

constexpr const char* kUsage =
    "usage: gravpack unpack PACK DIR    write 000.bmp, 001.bmp, ... (or 000.wav, ...) into DIR\n"
    "       gravpack pack DIR PACK      build PACK (.gvg/.dxg from nnn.bmp, .gvw/.dxw from 000..028.wav)\n"
    "       gravpack list PACK          show the items of PACK\n"
    "       gravpack --help | --version\n";

constexpr const char* kProgram = "gravpack";

}  // namespace

// Runs one command and turns its result into the exit status. Command line mistakes return early
// through ReportBadCommandLine; only a command that was actually run reaches the check of ok at
// the end.
int main(int argc, char** argv) {
  using namespace gravlin;
  // Leaves out the program name, so args[0] is the command and the counts below include it.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = StandardOptions(args, kProgram, kUsage, {}, std::cout, std::cerr)) return *status;
  if (args.empty()) return ReportBadCommandLine(std::cerr, kProgram, "no command given");
  const std::string& command = args[0];
  std::string error;
  bool ok = false;
  if (command == "unpack" && args.size() == 3) {
    ok = UnpackPack(args[1], args[2], std::cerr, &error);
  } else if (command == "pack" && args.size() == 3) {
    // The kind of pack to build comes from the name of the output, the second operand.
    ok = PackFolder(args[1], args[2], PackKindOfName(args[2]), std::cout, &error);
  } else if (command == "list" && args.size() == 2) {
    ok = ListPack(args[1], std::cout, &error);
  } else if (command == "unpack" || command == "pack" || command == "list") {
    // A known command lands here only with the wrong number of operands. With "pack a b c" there
    // are 4 arguments where 3 are wanted, so args[3], "c", is reported; "pack a" gets the reminder
    // of what it takes.
    const size_t wanted = command == "list" ? 2 : 3;
    if (args.size() > wanted) return ReportBadCommandLine(std::cerr, kProgram, "unexpected argument " + args[wanted]);
    const char* takes = command == "list" ? "PACK" : command == "pack" ? "DIR PACK" : "PACK DIR";
    return ReportBadCommandLine(std::cerr, kProgram, "wrong number of arguments for " + command + ": it takes " + takes);
  } else {
    return ReportBadCommandLine(std::cerr, kProgram, "unknown command " + command);
  }
  if (!ok) return ReportFailure(std::cerr, kProgram, command + " failed", error);
  return 0;
}

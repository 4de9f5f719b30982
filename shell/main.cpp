// gravlin: the game. --help, --version, --replay and --render are answered
// without a display; only the game itself opens a window.
#include <iostream>
#include <string>
#include <vector>

#include "settings/folders.h"
#include "base/program_options.h"
#include "shell/render_command.h"
#include "shell/replay_command.h"
#ifdef GRAVLIN_WITH_WINDOW
#include "shell/ui/run_window.h"
#endif

namespace {

// Names the same nine options as the list main gives to StandardOptions, besides --help and
// --version; an option added to one belongs in the other too.
constexpr const char* kUsage =
    "usage: gravlin [SET.gvc]                 play (the cave set is opened at once)\n"
    "       gravlin --replay SET.gvc [--cave LETTER] [--trace]\n"
    "                                         play the set's demos headless, one line each\n"
    "       gravlin --render SET.gvc --cave LETTER --level N [--zoom 1|2]\n"
    "               [--screen play|title|intro|editor] [--frames F] -o OUT.png\n"
    "                                         write the frame the game would show\n"
    "       gravlin --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  // Leaves out the program name, so args.size() counts only what was typed: a lone set file makes
  // 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  // A returned status ends the program here; an empty result lets the search for a command go on.
  if (const auto status = gravlin::StandardOptions(
          args, "gravlin", kUsage,
          {"--replay", "--cave", "--trace", "--render", "--level", "--zoom", "--screen", "--frames", "-o"}, std::cout,
          std::cerr))
    return *status;
  // A command counts at any position, and the first one found decides: with --render before
  // --replay, the frame is written and no demo is played.
  for (const auto& a : args) {
    if (a == "--replay") return gravlin::RunReplayCommand(args, std::cout, std::cerr);
    if (a == "--render") return gravlin::RunRenderCommand(args, std::cout, std::cerr, gravlin::RunningFolders().data);
  }
  if (args.size() > 1) return gravlin::ReportBadCommandLine(std::cerr, "gravlin", "give at most one cave-set file");
#ifdef GRAVLIN_WITH_WINDOW
  return gravlin::RunWindow(argc, argv, args);
#else
  // Reached only after both headless commands have had their turn, so they still work in a build
  // without a window.
  return gravlin::ReportFailure(std::cerr, "gravlin", "cannot open the window",
                                "this build has no window (built without GRAVLIN_WITH_UI)");
#endif
}

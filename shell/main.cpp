// gravlin: the game. With --replay it runs headless and never opens a window.
#include <iostream>
#include <string>
#include <vector>

#include "shell/app/paths.h"
#include "shell/render_command.h"
#include "shell/replay_command.h"
#ifdef GRAVLIN_WITH_WINDOW
#include "shell/ui/run_window.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args) {
    if (a == "--replay") return gravlin::RunReplayCommand(args, std::cout, std::cerr);
    if (a == "--render") return gravlin::RunRenderCommand(args, std::cout, std::cerr, gravlin::ProgramFolder());
  }
#ifdef GRAVLIN_WITH_WINDOW
  return gravlin::RunWindow(argc, argv);
#else
  std::cerr << "gravlin: the game window is not part of this build (built without GRAVLIN_WITH_UI)\n";
  std::cerr << "usage: gravlin --replay SET.gvc [--cave LETTER] [--trace]\n"
               "       gravlin --render SET.gvc --cave LETTER --level N [--zoom 1|2]"
               " [--screen play|title|intro|editor] [--frames F] -o OUT.png\n";
  return 2;
#endif
}

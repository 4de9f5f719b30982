// gravlin: the game. With --replay it runs headless and never opens a window.
#include <iostream>
#include <string>
#include <vector>

#include "shell/replay_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args)
    if (a == "--replay") return gravlin::RunReplayCommand(args, std::cout, std::cerr);
  std::cerr << "usage: gravlin --replay SET.gvc [--cave LETTER] [--trace]\n";
  return 2;
}

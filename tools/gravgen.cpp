// gravgen: makes the game's own data files (graphics, font, sounds, music,
// language file and converter tiles) under a program folder. Everything is
// drawn and composed in code, so the output is the same on every run.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/generate.h"
#include "tools/icon_art.h"

int main(int argc, char** argv) {
  std::string out, sheets, icons;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--sheets") && i + 1 < argc) {
      sheets = argv[++i];
    } else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc) {
      icons = argv[++i];
    } else {
      std::cerr << "usage: gravgen --out PROGRAM_DIR [--sheets DIR] | --icons DIR\n";
      return 2;
    }
  }
  std::string error;
  if (!icons.empty()) {
    if (gravlin::art::WriteIcons(icons, &error)) return 0;
    std::cerr << "gravgen: " << error << "\n";
    return 1;
  }
  if (out.empty()) {
    std::cerr << "usage: gravgen --out PROGRAM_DIR [--sheets DIR] | --icons DIR\n";
    return 2;
  }
  if (!gravlin::GenerateGameData(out, sheets, &error)) {
    std::cerr << "gravgen: " << error << "\n";
    return 1;
  }
  return 0;
}

// Runs a program of the build as a player or packager would, through the
// shell, and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/tests/temp_dir.h"

namespace gravlin::test {

struct Run {
  int status = -1;
  std::string out, err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// command is a shell command line; its standard output and error are caught.
inline Run RunCommand(const std::string& command) {
  const TempDir temp;
  const std::string base = temp / "run";
  const int raw = std::system((command + " >" + base + ".out 2>" + base + ".err </dev/null").c_str());
  Run r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Slurp(base + ".out");
  r.err = Slurp(base + ".err");
  return r;
}

}  // namespace gravlin::test

/*
 * Tests existence, kind, readability and size in that order, so the message names the most basic
 * obstacle.
 */
#include "shell/app/startup_argument.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "caves/cave_set_file.h"

namespace gravlin {

std::string CaveSetFileProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return "no such file";
  if (fs::is_directory(st)) return "it is a folder";
  if (!fs::is_regular_file(st)) return "it is not a regular file";
  // Cleared so that an earlier error is not reported; if opening fails and leaves it at 0, EACCES
  // supplies the text.
  errno = 0;
  if (!std::ifstream(path, std::ios::binary)) return std::string("cannot read it: ") + std::strerror(errno ? errno : EACCES);
  if (!CaveSetSizeCheck(path))
    return "not a cave set (" + std::to_string(fs::file_size(path, ec)) + " bytes, a cave set has " +
           std::to_string(CaveSetSize) + ")";
  return {};
}

}  // namespace gravlin

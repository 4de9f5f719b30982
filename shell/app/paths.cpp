/*
 * Turns a cave set's path into its title, so that dir/abc.gvc gives abc.
 */
#include "shell/app/paths.h"

#include <filesystem>

namespace gravlin {

std::string CaveSetTitleOf(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  // Names of four characters or fewer give an empty title.
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin

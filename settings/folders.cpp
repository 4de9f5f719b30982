/*
 * Works out where the program's files live and turns paths from the settings into real ones.
 * RunningFolders joins the executable's folder and the environment in ChooseFolders, which picks a
 * portable or an installed layout. The resulting Folders value then answers by joining strings, so
 * each folder must end with '/'. Only Resolve looks at the disk again, to prefer the player's copy
 * of a file over the shipped one.
 */
#include "settings/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef GRAVLIN_DATA_FROM_PROGRAM
// Relative to the program's folder: /usr/bin/ gives /usr/share/gravlin/.
#define GRAVLIN_DATA_FROM_PROGRAM "../share/gravlin"
#endif

namespace gravlin {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
  // An empty folder becomes "/", the root.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string Env(const char* name) {
  // getenv gives null for an unset name, which a std::string cannot be built from.
  const char* v = std::getenv(name);
  return v ? v : "";
}

// An XDG base folder: the variable when it holds an absolute path (relative
// ones are to be ignored), else the fallback under the home folder.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* fallback) {
  if (!variable.empty() && variable.front() == '/') return WithSlash(variable);
  return WithSlash(home) + fallback;
}

bool WritableFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && access(path.c_str(), W_OK) == 0;
}

}  // namespace

std::string Folders::ConfigFile() const { return config + ConfigFileName; }
std::string Folders::Levels() const { return user + "Levels/"; }
std::string Folders::Unpack() const { return user + "Unpack/"; }
std::string Folders::Packs() const { return data + "data/"; }

std::string Folders::Resolve(const std::string& path) const {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  // An empty setting stays empty instead of turning into the data folder.
  if (p.empty() || p.front() == '/') return p;
  std::error_code ec;
  if (user != data && fs::exists(user + p, ec)) return user + p;
  // Not checked for existence, so a missing file yields a data path.
  return data + p;
}

UserEnvironment ProcessEnvironment() {
  UserEnvironment env{Env("HOME"), Env("XDG_CONFIG_HOME"), Env("XDG_DATA_HOME")};
  if (env.home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) env.home = pw->pw_dir;
  }
  return env;
}

std::string RunningProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return WithSlash(ec ? fs::current_path(ec).string() : exe.parent_path().string());
}

Folders PortableFolders(const std::string& folder) {
  const std::string f = WithSlash(folder);
  return Folders{false, f, f, f, f};
}

Folders ChooseFolders(const std::string& programFolder, const UserEnvironment& env) {
  const std::string program = WithSlash(programFolder);
  std::error_code ec;
  // The marker only has to exist; the settings file must be a writable regular file.
  if (fs::exists(program + PortableMarkerName, ec) || WritableFile(program + ConfigFileName))
    return PortableFolders(program);
  Folders f;
  f.installed = true;
  f.program = program;
  // Lexical only: ".." is removed without following links.
  f.data = WithSlash((fs::path(program) / GRAVLIN_DATA_FROM_PROGRAM).lexically_normal().string());
  f.config = BaseFolder(env.configHome, env.home, ".config/") + "gravlin/";
  f.user = BaseFolder(env.dataHome, env.home, ".local/share/") + "gravlin/";
  return f;
}

Folders RunningFolders() { return ChooseFolders(RunningProgramFolder(), ProcessEnvironment()); }

}  // namespace gravlin

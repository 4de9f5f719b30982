// Where the programs read and write their files. A portable copy keeps
// everything in the program's own folder; an installed one reads its data
// under the prefix (<prefix>/share/gravlin/) and keeps the player's settings
// and cave sets in the per-user folders of the XDG conventions.
#pragma once

#include <string>
#include <vector>

#include "base/file_failure.h"

namespace gravlin {

inline constexpr const char* ConfigFileName = "Gravlin.ini";
inline constexpr const char* PortableMarkerName = "portable";

struct Folders {
  bool installed = false;
  std::string program;  // the running program's folder
  std::string data;     // packs, music, languages, converter tiles, the shipped Levels/
  std::string config;   // the folder of "Gravlin.ini"
  std::string user;     // cave sets with their scores and demos, Unpack/
  // (every folder ends with '/')

  // The settings file.
  std::string ConfigFile() const;
  // The cave sets the player plays and saves: where the Load and Save dialogs start.
  std::string Levels() const;
  // Where unpacked packs go, one sub-folder per pack.
  std::string Unpack() const;
  // The shipped packs and music: where the pack dialogs start.
  std::string Packs() const;
  // A path as written in the settings: '\' becomes '/'; a relative path is
  // taken under the user folder when it names something there, else under
  // the data folder. Absolute paths are kept.
  std::string Resolve(const std::string& path) const;
};

// The parts of the process environment the layout depends on; empty when unset.
struct UserEnvironment {
  std::string home;        // $HOME, else the password database's home folder
  std::string configHome;  // $XDG_CONFIG_HOME
  std::string dataHome;    // $XDG_DATA_HOME
};

UserEnvironment ProcessEnvironment();

// The folder of the running executable, with a trailing '/'.
std::string RunningProgramFolder();

// Everything in one folder (a trailing '/' is added when missing).
Folders PortableFolders(const std::string& folder);

// Portable when the program's folder holds a "portable" marker or a writable
// "Gravlin.ini"; installed otherwise. Looks at the disk but changes nothing.
Folders ChooseFolders(const std::string& programFolder, const UserEnvironment& env);

// The folders of the running program in its own environment.
Folders RunningFolders();

// Readies the per-user folders of an installed layout: creates them, copies
// the shipped cave sets and settings that the player has no copy of yet
// (an existing file is never touched). Returns one problem per folder or
// file that failed, with what the game does without it; empty when all is
// well or portable. FolderProblemText (settings/failure_words.h) words it.
struct FolderProblem {
  FileProblem problem;
  enum class Then { kGoesOn, kSettingsNotSaved, kScoresNotSaved } then = Then::kGoesOn;
  std::string playedFrom;  // kScoresNotSaved: where the shipped sets are played from
};
std::vector<FolderProblem> PrepareUserFolders(const Folders& folders);

}  // namespace gravlin

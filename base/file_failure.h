// The one wording of a file that cannot be used, for every program and
// window: "cannot open PATH: REASON" (or read, write), with the system's
// reason or the format's. Lower layers keep the reason as a kind with its
// figures (FileProblem), so the command line says it in English and a
// window in the player's language; a caller prints the text as it is and
// no message says the same twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gravlin {

enum class FileAction { kOpen, kRead, kWrite, kImport };

// Why a file cannot be used.
enum class FailureReason {
  kSystem,          // error: the system's error number ("No such file or directory")
  kNotCaveSet,      // size: the file's size; least to most: a cave set's sizes
  kTooBigForPack,   // size: more than a pack can have
  kNotPlainFile,    // a device, a pipe or the like
  kCannotCreateIn,  // detail: the folder that takes no new file; error: why
  kGravlinSet,      // given as C64 data, but it is one of our cave sets
  kText,            // detail: the format's own words, in English only
};

struct FileProblem {
  FileAction action = FileAction::kOpen;
  std::string path;
  FailureReason reason = FailureReason::kSystem;
  int error = 0;
  uint64_t size = 0, least = 0, most = 0;
  std::string detail;
};

// A problem with the system's reason for the error number.
FileProblem SystemProblem(FileAction action, const std::string& path, int error);

// The English reason alone ("No such file or directory", "not a cave set: 10 bytes, ...").
std::string ReasonText(const FileProblem& problem);

// The problem an English "cannot open PATH: REASON" words, for a system's,
// a too big or a not plain file's reason; none for any other text.
std::optional<FileProblem> FileProblemOf(const std::string& text);

// The English whole: "cannot open PATH: REASON".
std::string FileFailure(const FileProblem& problem);

// "cannot open PATH: REASON", "cannot read PATH: REASON" or "cannot write PATH: REASON".
std::string FileFailure(FileAction action, const std::string& path, const std::string& reason);

// The same with the system's reason for the error number ("No such file or directory").
std::string FileFailure(FileAction action, const std::string& path, int error);

// Why path cannot be opened for reading as a file (Permission denied, Is a
// directory); none when it can.
std::optional<FileProblem> ReadingProblem(const std::string& path);

// The same in English; empty when it can.
std::string OpenForReadingProblem(const std::string& path);

}  // namespace gravlin

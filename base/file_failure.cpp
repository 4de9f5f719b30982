/*
 * Turns a failed file action into one English sentence, and such a sentence back into its parts.
 * SystemProblem fills a FileProblem from an error number, ReasonText words its reason, and the
 * FileFailure overloads all end in the one that joins verb, path and reason. FileProblemOf goes
 * the other way with the same Verb and ReasonText, so a change of wording there also changes what
 * it recognises. ReadingProblem finds its answer by really opening the path.
 */
#include "base/file_failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gravlin {

namespace {

const char* Verb(FileAction action) {
  switch (action) {
    case FileAction::kOpen: return "open";
    case FileAction::kRead: return "read";
    case FileAction::kWrite: return "write";
    case FileAction::kImport: return "import";
  }
  return "use";
}

// The reason a ReasonText of the kinds a reader meets gives; false for others.
bool ReasonOf(const std::string& reason, FileProblem& p) {
  FileProblem probe;
  probe.reason = FailureReason::kNotPlainFile;
  if (reason == ReasonText(probe)) {
    p.reason = probe.reason;
    return true;
  }
  // Must stay letter for letter what ReasonText puts after the number for kTooBigForPack, or such
  // texts are no longer recognised.
  const std::string tooBig = " bytes, more than a pack can have";
  if (reason.size() > tooBig.size() && reason.compare(reason.size() - tooBig.size(), tooBig.size(), tooBig) == 0) {
    const std::string digits = reason.substr(0, reason.size() - tooBig.size());
    // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of
    // 18446744073709551615, so stoull cannot overflow and throw. The length test above leaves at
    // least one character here.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 19) return false;
    p.reason = FailureReason::kTooBigForPack;
    p.size = std::stoull(digits);
    return true;
  }
  // strerror has no inverse, so the numbers are tried in turn and the lowest one with this text
  // wins. Zero is left out because it means no error.
  for (int e = 1; e < 200; ++e)
    if (reason == std::strerror(e)) {
      p.reason = FailureReason::kSystem;
      p.error = e;
      return true;
    }
  return false;
}

}  // namespace

std::optional<FileProblem> FileProblemOf(const std::string& text) {
  for (const FileAction action : {FileAction::kOpen, FileAction::kRead, FileAction::kWrite, FileAction::kImport}) {
    const std::string head = std::string("cannot ") + Verb(action) + " ";
    if (text.rfind(head, 0) != 0) continue;
    // The path may hold ": " itself; the reason never does.
    const size_t at = text.rfind(": ");
    if (at == std::string::npos || at < head.size()) return std::nullopt;
    FileProblem p;
    p.action = action;
    // For "cannot read a: b: Is a directory" the head has 12 characters and the last ": " is at
    // 16, so the path is the 4 characters "a: b".
    p.path = text.substr(head.size(), at - head.size());
    if (!ReasonOf(text.substr(at + 2), p)) return std::nullopt;
    return p;
  }
  return std::nullopt;
}

FileProblem SystemProblem(FileAction action, const std::string& path, int error) {
  FileProblem p;
  p.action = action;
  p.path = path;
  p.error = error;
  return p;
}

std::string ReasonText(const FileProblem& p) {
  switch (p.reason) {
    case FailureReason::kSystem: return std::strerror(p.error);
    case FailureReason::kNotCaveSet:
      return "not a cave set: " + std::to_string(p.size) + " bytes, a cave set has " + std::to_string(p.least) + " to " +
             std::to_string(p.most);
    case FailureReason::kTooBigForPack: return std::to_string(p.size) + " bytes, more than a pack can have";
    case FailureReason::kNotPlainFile: return "not a plain file";
    case FailureReason::kCannotCreateIn:
      return "cannot create a file in " + p.detail + ": " + std::strerror(p.error);
    case FailureReason::kGravlinSet: return "it is a Gravlin cave set, not C64 data (open it as a cave set)";
    case FailureReason::kText: return p.detail;
  }
  return p.detail;
}

std::string FileFailure(const FileProblem& p) { return FileFailure(p.action, p.path, ReasonText(p)); }

std::string FileFailure(FileAction action, const std::string& path, const std::string& reason) {
  return std::string("cannot ") + Verb(action) + " " + path + ": " + reason;
}

std::string FileFailure(FileAction action, const std::string& path, int error) {
  return FileFailure(SystemProblem(action, path, error));
}

std::optional<FileProblem> ReadingProblem(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SystemProblem(FileAction::kOpen, path, errno);
  struct stat st;
  // A directory opens read-only without an error, so EISDIR is set by hand. The number is taken
  // before close, which may change errno, and st is looked at only once fstat has filled it.
  const int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  ::close(fd);
  if (err) return SystemProblem(FileAction::kOpen, path, err);
  return std::nullopt;
}

std::string OpenForReadingProblem(const std::string& path) {
  const auto problem = ReadingProblem(path);
  return problem ? FileFailure(*problem) : std::string();
}

}  // namespace gravlin

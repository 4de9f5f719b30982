// The one wording of a file that cannot be used, for every program and
// window: "cannot open PATH: REASON" (or read, write), with the system's
// reason or the format's. Lower layers return these texts whole, so a
// caller prints them as they are and no message says the same twice.
#pragma once

#include <string>

namespace gravlin {

enum class FileAction { kOpen, kRead, kWrite };

// "cannot open PATH: REASON", "cannot read PATH: REASON" or "cannot write PATH: REASON".
std::string FileFailure(FileAction action, const std::string& path, const std::string& reason);

// The same with the system's reason for the error number ("No such file or directory").
std::string FileFailure(FileAction action, const std::string& path, int error);

// Why path cannot be opened for reading as a file ("cannot open PATH:
// Permission denied", "... Is a directory"); empty when it can.
std::string OpenForReadingProblem(const std::string& path);

}  // namespace gravlin

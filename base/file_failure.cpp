#include "base/file_failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gravlin {

std::string FileFailure(FileAction action, const std::string& path, const std::string& reason) {
  const char* verb = action == FileAction::kOpen ? "open" : action == FileAction::kRead ? "read" : "write";
  return std::string("cannot ") + verb + " " + path + ": " + reason;
}

std::string FileFailure(FileAction action, const std::string& path, int error) {
  return FileFailure(action, path, std::string(std::strerror(error)));
}

std::string OpenForReadingProblem(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileFailure(FileAction::kOpen, path, errno);
  struct stat st;
  const int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  ::close(fd);
  return err ? FileFailure(FileAction::kOpen, path, err) : std::string();
}

}  // namespace gravlin

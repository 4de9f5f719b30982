#include "caves/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace gravlin {

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  if (target.filename().empty()) return false;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Built by appending: g++ 12 at -O3 warns falsely about "." + string.
  std::string name = ".";
  name += target.filename().string();
  name += ".XXXXXX";
  std::string tmpl = (folder / name).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = true;
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;  // a signal is no reason to give up the save
    if (n <= 0) {
      ok = false;
      break;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  // An existing file keeps its permissions; a new one gets the usual ones.
  struct stat st{};
  mode_t mode;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

}  // namespace gravlin

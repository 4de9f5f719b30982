// Copies of unsaved work that belong to one running instance each: a copy
// "<stem>-<id>.gvc" has a lock file "<copy>.lock" next to it, held (flock)
// while its owner runs. The kernel lets the lock go when the owner dies, so
// a copy whose lock can be taken is a left-over; a held one is live.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

// A held lock; fd -1 when nothing is held. It goes with its holder, as it
// would with a killed process: the lock file stays, the lock does not.
struct CopyLock {
  int fd = -1;
  std::string copy;  // the copy the lock guards
  CopyLock() = default;
  CopyLock(const CopyLock&) = delete;
  CopyLock& operator=(const CopyLock&) = delete;
  CopyLock(CopyLock&& other) noexcept;
  CopyLock& operator=(CopyLock&& other) noexcept;
  ~CopyLock();
};

// A copy name no other instance uses: "<stem>-<pid>-<clock>.gvc".
std::string InstanceCopyName(const std::string& stem);
// Holds the lock of a copy (which need not exist yet) when no one else
// does; false when its owner still runs or the lock cannot be made (with
// the reason in error when given).
bool TakeCopy(const std::string& copy, CopyLock& lock, std::string* error = nullptr);
// Lets the lock go and removes the lock file; with dropCopy the copy too.
void ReleaseCopy(CopyLock& lock, bool dropCopy);
// The copies of stem in folder whose owner is gone, newest first. Their
// locks are not held on return.
std::vector<std::string> LeftOverCopies(const std::string& folder, const std::string& stem);

}  // namespace gravlin

// Copies of unsaved work that belong to one running instance each: a copy
// "<stem>-<id>.gvc" has a lock file "<copy>.lock" next to it, held (flock)
// while its owner runs. The kernel lets the lock go when the owner dies, so
// a copy whose lock can be taken is a left-over; a held one is live.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

// A held lock; fd -1 when nothing is held. Plain data, passed explicitly.
struct CopyLock {
  int fd = -1;
  std::string copy;  // the copy the lock guards
};

// Picks a fresh copy name in folder for this instance and holds its lock.
// False (with the reason in error) when the lock cannot be made.
bool ClaimCopy(const std::string& folder, const std::string& stem, CopyLock& lock, std::string* error);
// Holds the lock of an existing copy when no one else does; false when its
// owner still runs (or the lock cannot be made).
bool TakeCopy(const std::string& copy, CopyLock& lock);
// Lets the lock go and removes the lock file; with dropCopy the copy too.
void ReleaseCopy(CopyLock& lock, bool dropCopy);
// The copies of stem in folder whose owner is gone, newest first. Their
// locks are not held on return.
std::vector<std::string> LeftOverCopies(const std::string& folder, const std::string& stem);

}  // namespace gravlin

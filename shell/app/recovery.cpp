#include "shell/app/recovery.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "caves/cave_set_file.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStem = "Recovery";

bool HoldsOwnCopy(const Session& s) { return s.recoveryLock.fd >= 0 && s.recoveryLock.copy == RecoveryFile(s); }

// This run's copy is announced as live before it is first written. A name
// another start holds (it took this run for gone) is left to it.
bool HoldOwnCopy(Session& s) {
  if (HoldsOwnCopy(s) || TakeCopy(RecoveryFile(s), s.recoveryLock)) return true;
  s.recoveryName = InstanceCopyName(kStem);
  return TakeCopy(RecoveryFile(s), s.recoveryLock);
}

// Makes the newest copy whose owner is gone this run's own.
bool AdoptLeftOver(Session& s) {
  for (const std::string& copy : LeftOverCopies(s.folders.user, kStem)) {
    CopyLock lock;
    if (!TakeCopy(copy, lock)) continue;  // another start took it meanwhile
    s.recoveryLock = std::move(lock);
    s.recoveryName = fs::path(copy).filename().string();
    return true;
  }
  return false;
}

}  // namespace

std::string RecoveryFile(const Session& s) { return (fs::path(s.folders.user) / s.recoveryName).string(); }

void KeepRecovery(Session& s, int64_t nowMs, bool now) {
  const bool unsaved = s.editor.testMode && s.document.Modified();
  if (!unsaved) {
    if (s.document.CopyWritten()) DropRecovery(s);
    return;
  }
  // An idle editor does not write (and sync) the same copy again and again.
  if (s.document.CopyCurrent()) return;
  if (!now && s.recoveryTriedAt && nowMs - *s.recoveryTriedAt < RecoveryIntervalMs) return;
  s.recoveryTriedAt = nowMs;
  // A copy that cannot be written is tried again at the next interval.
  if (!HoldOwnCopy(s)) return;
  s.document.WriteCopy(RecoveryFile(s));
}

void DropRecovery(Session& s) {
  // Only a copy this run holds is removed: another instance's is live.
  if (HoldsOwnCopy(s)) ReleaseCopy(s.recoveryLock, true);
  s.document.ForgetCopy();
  s.recoveryTriedAt.reset();
}

bool RecoveryWaiting(const Session& s) {
  std::error_code ec;
  return (HoldsOwnCopy(s) && fs::is_regular_file(RecoveryFile(s), ec)) || !LeftOverCopies(s.folders.user, kStem).empty();
}

bool OfferLeftOver(Session& s) {
  std::error_code ec;
  return (HoldsOwnCopy(s) && fs::is_regular_file(RecoveryFile(s), ec)) || AdoptLeftOver(s);
}

bool RestoreRecovery(Session& s) {
  if (!OfferLeftOver(s)) return false;
  if (OpenCaveSet(s.document, RecoveryFile(s)) != OpenOutcome::Opened) return false;
  // Work that was never saved: no file, no title, no saved revision.
  s.document.ForgetFile();
  s.document.ClearTitle();
  s.document.MarkUnsaved();
  s.game.currentCave = s.game.currentLevel = 0;
  return true;
}

int64_t RecoveryClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace gravlin

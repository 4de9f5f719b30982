#include "shell/app/recovery.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "caves/cave_set_file.h"

namespace gravlin {

namespace fs = std::filesystem;

std::string RecoveryFile(const Session& s) { return (fs::path(s.folders.user) / "Recovery.gvc").string(); }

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
  s.document.WriteCopy(RecoveryFile(s));
}

void DropRecovery(Session& s) {
  std::error_code ec;
  fs::remove(RecoveryFile(s), ec);
  s.document.ForgetCopy();
  s.recoveryTriedAt.reset();
}

bool RecoveryWaiting(const Session& s) {
  std::error_code ec;
  return fs::is_regular_file(RecoveryFile(s), ec);
}

bool RestoreRecovery(Session& s) {
  if (OpenCaveSet(s.document, RecoveryFile(s)) != OpenOutcome::Opened) return false;
  // Work that was never saved: no file, no title, modified.
  s.document.ForgetFile();
  s.document.ClearTitle();
  s.document.MarkModified();
  s.game.currentCave = s.game.currentLevel = 0;
  return true;
}

int64_t RecoveryClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace gravlin

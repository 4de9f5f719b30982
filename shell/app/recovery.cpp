/*
 * Keeps a copy of the editor's unsaved cave set in the user folder and can load it back.
 * KeepRecovery is meant to be called repeatedly: it compares the set with recoveryCopy, the state
 * last written, and recoveryTriedAt spaces the attempts.
 */
#include "shell/app/recovery.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>

#include "caves/cave_set_file.h"

namespace gravlin {

namespace fs = std::filesystem;

std::string RecoveryFile(const Session& s) { return (fs::path(s.folders.user) / "Recovery.gvc").string(); }

void KeepRecovery(Session& s, int64_t nowMs, bool now) {
  const bool unsaved = s.editor.testMode && s.document.Modified();
  if (!unsaved) {
    // Without a copy written by this session nothing is deleted, so a file from an earlier run
    // stays.
    if (s.recoveryCopy) DropRecovery(s);
    return;
  }
  // An idle editor does not write (and sync) the same copy again and again.
  if (s.recoveryCopy && *s.recoveryCopy == s.game.caveSet) return;
  // Passing now skips the wait, but not the comparison above.
  if (!now && s.recoveryTriedAt && nowMs - *s.recoveryTriedAt < RecoveryIntervalMs) return;
  s.recoveryTriedAt = nowMs;
  // A copy that cannot be written is tried again at the next interval.
  if (!WriteCaveSetFile(RecoveryFile(s), s.game.caveSet)) return;
  if (!s.recoveryCopy) s.recoveryCopy = std::make_unique<CaveSet>();
  *s.recoveryCopy = s.game.caveSet;
}

void DropRecovery(Session& s) {
  std::error_code ec;
  fs::remove(RecoveryFile(s), ec);
  s.recoveryCopy.reset();
  s.recoveryTriedAt.reset();
}

bool RecoveryWaiting(const Session& s) {
  std::error_code ec;
  return fs::is_regular_file(RecoveryFile(s), ec);
}

bool RestoreRecovery(Session& s) {
  auto set = std::make_unique<CaveSet>();
  // Loading into a separate set leaves the document untouched when it fails.
  if (LoadCaveSet(RecoveryFile(s), *set) != LoadResult::Loaded) return false;
  s.document.Replace([&](CaveSet& bytes) { bytes = *set; });
  s.document.fileName.clear();
  s.document.title.clear();
  // The restored set has no file name yet, so it must count as unsaved.
  s.document.MarkModified();
  s.game.caveSetPresent = true;
  s.game.currentCave = s.game.currentLevel = 0;
  return true;
}

int64_t RecoveryClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace gravlin

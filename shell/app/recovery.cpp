#include "shell/app/recovery.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/atomic_file.h"
#include "caves/cave_set_file.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStem = "Recovery";

// Beside each copy: the file name of the set it holds, for the offer.
std::string SetNameFileOf(const std::string& copy) { return copy + ".set"; }

std::string ReadSetName(const std::string& copy) {
  std::ifstream in(SetNameFileOf(copy), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LocalTimeOf(const std::string& path) {
  std::error_code ec;
  const auto written = fs::last_write_time(path, ec);
  if (ec) return {};
  const std::time_t t =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? std::string(text) : std::string();
}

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
  for (const std::string& copy : LeftOverCopies(s.folders.user, kStem))
    if (TakeLostWork(s, copy)) return true;  // else another start took it meanwhile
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
  if (!s.document.WriteCopy(RecoveryFile(s))) return;
  const std::string name =
      s.document.HasFile() ? fs::path(s.document.FileName()).filename().string() : s.restoredSetName;
  if (ReadSetName(RecoveryFile(s)) != name) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    WriteFileAtomically(SetNameFileOf(RecoveryFile(s)), bytes, nullptr);
  }
}

void DropRecovery(Session& s) {
  // Only a copy this run holds is removed: another instance's is live.
  if (HoldsOwnCopy(s)) {
    std::error_code ec;
    fs::remove(SetNameFileOf(RecoveryFile(s)), ec);
    ReleaseCopy(s.recoveryLock, true);
  }
  s.document.ForgetCopy();
  s.recoveryTriedAt.reset();
  s.restoredSetName.clear();
}

bool RecoveryWaiting(const Session& s) {
  std::error_code ec;
  return (HoldsOwnCopy(s) && fs::is_regular_file(RecoveryFile(s), ec)) || !LeftOverCopies(s.folders.user, kStem).empty();
}

bool OfferLeftOver(Session& s) {
  std::error_code ec;
  return (HoldsOwnCopy(s) && fs::is_regular_file(RecoveryFile(s), ec)) || AdoptLeftOver(s);
}

std::vector<LostWork> LostWorks(const Session& s) {
  std::vector<LostWork> works;
  for (const std::string& copy : LeftOverCopies(s.folders.user, kStem))
    works.push_back({copy, ReadSetName(copy), LocalTimeOf(copy)});
  return works;
}

bool TakeLostWork(Session& s, const std::string& copy) {
  CopyLock lock;
  if (!TakeCopy(copy, lock)) return false;
  s.recoveryLock = std::move(lock);
  s.recoveryName = fs::path(copy).filename().string();
  return true;
}

std::string RestoreQuestionOf(const Session& s, const LostWork& work) {
  const std::string set = work.setName.empty() ? s.language.Text("Editor", "NewSetName") : work.setName;
  return FillIn(s.language.Text("Editor", "RestoreQuestion"), {set, work.time});
}

bool RestoreRecovery(Session& s) {
  if (!OfferLeftOver(s)) return false;
  if (OpenCaveSet(s.document, RecoveryFile(s)) != OpenOutcome::Opened) return false;
  s.restoredSetName = ReadSetName(RecoveryFile(s));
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

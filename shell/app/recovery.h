// The recovery copy of unsaved editor work: while the editor holds changes
// that are not in a file, a copy of the set lives in the user's data
// folder, so that a program that is killed or logged out loses nothing.
// A normal exit from the editor, a save or leaving the editor removes it;
// the next start after an abnormal end finds it and offers it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/app/session.h"

namespace gravlin {

inline constexpr int64_t RecoveryIntervalMs = 5000;

// Where the copy lives.
std::string RecoveryFile(const Session& s);
// Keeps the copy in step with the editor: written (through the atomic
// writer) when the editor holds unsaved changes the copy lacks and the last
// write is at least RecoveryIntervalMs old (with now: whatever its age);
// removed when there is nothing unsaved. nowMs is a steady clock in
// milliseconds.
void KeepRecovery(Session& s, int64_t nowMs, bool now = false);
// The copy goes (a normal exit, or the offer declined).
void DropRecovery(Session& s);
// A copy waits: this run's own, or one whose owner is gone (another
// instance's live copy never counts).
bool RecoveryWaiting(const Session& s);
// Makes a copy whose owner is gone (the newest) this run's own, so that
// RestoreRecovery takes it and DropRecovery removes it, and no other start
// offers it meanwhile. True when there is one (or this run has its own).
bool OfferLeftOver(Session& s);
// A copy whose owner is gone, as the offer names it.
struct LostWork {
  std::string copy;     // its path
  std::string setName;  // the file name of its set; empty for a set without one
  std::string time;     // when it was last written, local time "YYYY-MM-DD HH:MM"
};
// The copies whose owner is gone, newest first.
std::vector<LostWork> LostWorks(const Session& s);
// Makes copy this run's own for its offer, as OfferLeftOver does; false
// when another start took it meanwhile.
bool TakeLostWork(Session& s, const std::string& copy);
// The offer's text: the set and the time of the lost work.
std::string RestoreQuestionOf(const Session& s, const LostWork& work);
// Takes the waiting copy as the set: unsaved, without a file, and removes
// the copy only once it is in the editor's hands. False when it cannot be
// read (it is then left for the user).
bool RestoreRecovery(Session& s);
// Steady milliseconds for KeepRecovery.
int64_t RecoveryClockMs();

}  // namespace gravlin

/*
 * Plays the interface click and finds settings paths on disk, both through the Session passed in.
 */
#include "shell/app/command_helpers.h"

#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/session_host.h"

namespace gravlin {

void Click(Session& s) { SessionHost(s).PlaySound(SoundClick); }

std::string Resolve(const Session& s, const std::string& path) { return LocateFile(s.folders.Resolve(path)); }

}  // namespace gravlin

// The one way every program writes a whole file (cave sets, single caves,
// profiles, packs): a failed write never leaves a half-written target, and a
// save respects what the user did to the file (links, modes, protection).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/file_failure.h"

namespace gravlin {

// Replaces the file at path with bytes. A symbolic link is followed to the
// file it finally names, which is written; the link stays. An existing file
// the user may not write is refused and left untouched. The new contents go
// to a temporary file beside the target, synced and renamed over it, keeping
// the old mode (and owner and group where allowed), and the folder is synced;
// when the folder takes no new file but the file itself is writable, the
// file is rewritten in place and synced instead. On failure error (if given)
// says why, and the old file is intact unless an in-place write broke off.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error);

// When a write is made durable: at once (the file and its folder synced), or
// later by one SyncWrittenFiles for a whole batch of files, which spares a
// busy disk one sync per file. Until then a power cut may lose the new files.
enum class WriteSync { kNow, kLater };
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error,
                         WriteSync sync);

// The same with the reason kept as a kind and its figures, for a window to
// say in the player's language.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, FileProblem& problem,
                         WriteSync sync = WriteSync::kNow);

// Makes every file written into folder with WriteSync::kLater durable, and
// the folder's entries for them: one sync of the file system that holds it.
bool SyncWrittenFiles(const std::string& folder, std::string* error);

}  // namespace gravlin

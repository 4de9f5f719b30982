// The one way every program writes a whole file (cave sets, single caves,
// profiles, packs): a failed write never leaves a half-written target, and a
// save respects what the user did to the file (links, modes, protection).
#pragma once

#include <cstdint>
#include <span>
#include <string>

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

}  // namespace gravlin

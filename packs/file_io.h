// Whole-file reading with a size limit, and writing that never leaves a
// half-written file behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

// Packs are a few megabytes; anything beyond this is not one of ours.
inline constexpr uint64_t kMaxPackFileSize = 512ull * 1024 * 1024;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string* error,
                   uint64_t maxSize = kMaxPackFileSize);

// Writes to a temporary file in the same folder and renames it over path
// once complete; on failure the temporary file is removed and path is left
// as it was.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace gravlin

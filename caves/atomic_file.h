// Writing a whole file through a temporary file in the same folder and a
// rename, so that a failed write never leaves a half-written target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gravlin {

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size);

}  // namespace gravlin

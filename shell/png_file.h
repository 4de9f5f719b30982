// Writing a composed surface as a PNG file.
#pragma once

#include <string>

#include "shell/surface.h"

namespace gravlin {

// 24-bit RGB PNG of the whole surface. False when the file cannot be written
// or the surface is empty; error (if given) then says why, in full.
bool WritePng(const std::string& path, const Surface& s, std::string* error = nullptr);

}  // namespace gravlin

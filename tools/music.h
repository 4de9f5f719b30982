// The title tune: an original piece written out note by note and saved as
// a Standard MIDI File (format 1, General MIDI instruments).
#pragma once

#include <cstdint>
#include <vector>

namespace gravlin {

std::vector<uint8_t> TitleTune();

}  // namespace gravlin

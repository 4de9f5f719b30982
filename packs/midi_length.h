// The play length of a Standard MIDI File, worked out from the file itself
// with its tempo map, for the title countdown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gravlin {

// Milliseconds from the start to the last event of the longest track
// (format 0 and 1; format 2 plays its tracks one after another). Empty when
// the bytes are not a MIDI file that can be measured; error then says why.
std::optional<uint64_t> MidiLengthMs(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
std::optional<uint64_t> MidiFileLengthMs(const std::string& path, std::string* error = nullptr);

}  // namespace gravlin

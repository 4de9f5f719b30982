// Demo input as a move script: one input state per recorded scan, written
// as runs ("R*5 W FL"), and its run-length bytes as the recorder writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

// Input states: 0 wait, 1 right, 2 down, 3 left, 4 up, 5..8 the same with fire.
std::string_view MoveName(uint8_t state);
std::optional<uint8_t> MoveOfName(std::string_view name);

// The bytes the recorder writes for these recorded scans: the skipped first
// scan is one scan of state 0 at the head of the first run.
std::vector<uint8_t> EncodeMoves(const std::vector<uint8_t>& moves);

// The moves that EncodeMoves turns into exactly these bytes, if any.
std::optional<std::vector<uint8_t>> DecodeMoves(const std::vector<uint8_t>& bytes);

// "R*5 W FL", wrapped into lines of at most `perLine` runs.
std::vector<std::string> FormatMoves(const std::vector<uint8_t>& moves, int perLine = 12);

// Appends the moves of one token ("R", "FL*3"); false on a bad token.
bool ParseMoveToken(std::string_view token, std::vector<uint8_t>& moves, std::string& error);

}  // namespace gravlin

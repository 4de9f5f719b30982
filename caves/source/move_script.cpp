/*
 * Converts demo input between a list of states with one entry per scan, the recorder's run-length
 * bytes, and script text. EncodeMoves and DecodeMoves share the tables that give each state its
 * own span of byte values, and the decoder checks its result by encoding it again. In the text
 * form a run may be longer than one byte can hold.
 */
#include "caves/source/move_script.h"

#include <charconv>

namespace gravlin {

namespace {

constexpr std::string_view kNames[9] = {"W", "R", "D", "L", "U", "FR", "FD", "FL", "FU"};
// A byte is base plus run length, the run going from 1 to the state's limit: state 0 covers 0..49,
// state 1 covers 50..79, and so on up to 249. The spans must not overlap; 250..255 belong to no
// state.
constexpr int kBase[9] = {-1, 49, 79, 99, 129, 149, 189, 199, 239};
constexpr int kLimit[9] = {50, 30, 20, 30, 20, 40, 10, 40, 10};
constexpr int kMaxRepeat = 100000;

}  // namespace

std::string_view MoveName(uint8_t state) { return state < 9 ? kNames[state] : "?"; }

std::optional<uint8_t> MoveOfName(std::string_view name) {
  for (uint8_t s = 0; s < 9; ++s)
    if (kNames[s] == name) return s;
  return std::nullopt;
}

std::vector<uint8_t> EncodeMoves(const std::vector<uint8_t>& moves) {
  std::vector<uint8_t> bytes;
  int state = 0, run = 1;  // the skipped first scan
  for (uint8_t m : moves) {
    // A run at its limit is closed and restarted in the same state: 35 moves of R encode as 0 (the
    // skipped scan), 79 (30 scans) and 54 (5 scans).
    if (m == state && run < kLimit[state]) {
      ++run;
    } else {
      bytes.push_back(static_cast<uint8_t>(kBase[state] + run));
      state = m;
      run = 1;
    }
  }
  // The last run is still open here; with no moves at all it yields the single byte 0.
  bytes.push_back(static_cast<uint8_t>(kBase[state] + run));
  return bytes;
}

std::optional<std::vector<uint8_t>> DecodeMoves(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> scans;
  for (uint8_t b : bytes) {
    bool found = false;
    for (uint8_t s = 0; s < 9 && !found; ++s) {
      if (b > kBase[s] && b <= kBase[s] + kLimit[s]) {
        scans.insert(scans.end(), static_cast<size_t>(b - kBase[s]), s);
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  if (scans.empty() || scans.front() != 0) return std::nullopt;
  std::vector<uint8_t> moves(scans.begin() + 1, scans.end());
  // Refuses bytes that split a run the encoder would join: 0, 50, 50 decodes to two R moves, which
  // encode as 0, 51.
  if (EncodeMoves(moves) != bytes) return std::nullopt;
  return moves;
}

std::vector<std::string> FormatMoves(const std::vector<uint8_t>& moves, int perLine) {
  std::vector<std::string> lines;
  std::string line;
  int runs = 0;
  for (size_t i = 0; i < moves.size();) {
    size_t j = i;
    while (j < moves.size() && moves[j] == moves[i]) ++j;
    std::string token(MoveName(moves[i]));
    if (j - i > 1) {
      token += '*';
      token += std::to_string(j - i);
    }
    if (runs == perLine) {
      lines.push_back(line);
      line.clear();
      runs = 0;
    }
    if (!line.empty()) line += ' ';
    line += token;
    ++runs;
    i = j;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool ParseMoveToken(std::string_view token, std::vector<uint8_t>& moves, std::string& error) {
  std::string_view name = token;
  int count = 1;
  if (auto star = token.find('*'); star != std::string_view::npos) {
    name = token.substr(0, star);
    std::string_view num = token.substr(star + 1);
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), count);
    // "R*", "R*5x" and "R*0" all fail here, before anything is appended to moves.
    if (ec != std::errc() || end != num.data() + num.size() || count < 1 || count > kMaxRepeat) {
      error = "bad repeat count in move \"" + std::string(token) + "\"";
      return false;
    }
  }
  auto state = MoveOfName(name);
  if (!state) {
    error = "unknown move \"" + std::string(token) + "\" (moves are W R L U D FR FL FU FD, runs like R*5)";
    return false;
  }
  moves.insert(moves.end(), static_cast<size_t>(count), *state);
  return true;
}

}  // namespace gravlin

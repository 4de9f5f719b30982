// The pieces every cave-source file is read with: lines, words, numbers,
// quoted text, and the list of errors found, each with its file and line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

struct SourceError {
  std::string file;
  int line = 0;  // 0: the whole file
  std::string message;
  std::string Text() const;  // "A.cave:12: message"
};

struct SourceLine {
  int number;  // from 1
  std::string text;
};

// The lines of a text, "\r\n" or "\n" ended; a last empty line is dropped.
std::vector<SourceLine> SplitLines(std::string_view text);

// Whitespace-separated words up to a ';' comment; "quoted text" is one word
// (kept with its quotes). False, with the reason, for an unterminated quote.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);

// A decimal or 0x-hex number within lo..hi.
std::optional<long> ParseLong(std::string_view text, long lo, long hi);
// Exactly two hex digits.
std::optional<uint8_t> ParseHexByte(std::string_view text);
// A cave letter A..T (either case) as 0..19.
std::optional<int> ParseCaveName(std::string_view text);
// Decodes "text" with \" \\ and \xNN escapes.
std::optional<std::string> Unquote(const std::string& word);

// Collects the errors of one file.
class SourceReporter {
 public:
  SourceReporter(std::string file, std::vector<SourceError>& errors) : file_(std::move(file)), errors_(errors) {}
  void Error(int line, std::string message) {
    errors_.push_back({file_, line, std::move(message)});
    ++count_;
  }
  bool Ok() const { return count_ == 0; }

 private:
  std::string file_;
  std::vector<SourceError>& errors_;
  int count_ = 0;
};

// The words of a source line for a parser: false for a line to skip, a
// blank or comment line or one whose quote is unterminated (reported).
bool LineWords(const SourceLine& line, SourceReporter& rep, std::vector<std::string>& words);

}  // namespace gravlin

/*
 * Cuts source text into numbered lines and words and decodes the words into numbers, cave indices
 * and plain text. LineWords ties the steps together for a parser: it tokenizes one line and passes
 * a quoting error to the reporter under that line's number. The decoders report nothing
 * themselves; they return an empty optional and leave the message to the caller.
 */
#include "caves/source/source_lexer.h"

#include <cctype>
#include <charconv>

#include "engine/cave_set.h"

namespace gravlin {

std::string SourceError::Text() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
  return file + ": " + message;
}

std::vector<SourceLine> SplitLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The text after the last line break counts as a line unless it is empty: "a\n" gives one
    // line, "a\n\n" gives two, and an empty text gives none.
    if (!(end == text.size() && line.empty() && start == text.size())) lines.push_back({number, line});
    ++number;
    start = end + 1;
  }
  return lines;
}

bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char ch = line[i];
    if (ch == ' ' || ch == '\t') {
      ++i;
    } else if (ch == ';') {
      break;
    } else if (ch == '"') {
      // A backslash takes the next character with it, so an escaped quote does not end the word.
      // If the backslash is the last character, j runs past the end and the text counts as
      // unterminated.
      size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2u : 1u;
      if (j >= line.size()) {
        error = "unterminated quoted text";
        return false;
      }
      words.push_back(line.substr(i, j + 1 - i));
      i = j + 1;
    } else {
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != ';') ++j;
      words.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return true;
}

std::optional<long> ParseLong(std::string_view text, long lo, long hi) {
  long v = 0;
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  // The whole text must be used up, so "12a" fails, as does a bare "0x", which is read as decimal
  // and stops at the x. Empty text and overflow fail through ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<uint8_t> ParseHexByte(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  unsigned v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + 2, v, 16);
  if (ec != std::errc() || end != text.data() + 2) return std::nullopt;
  return static_cast<uint8_t>(v);
}

std::optional<int> ParseCaveName(std::string_view text) {
  if (text.size() == 1) {
    const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (ch >= 'A' && ch < 'A' + CaveCount) return ch - 'A';
  }
  return std::nullopt;
}

std::optional<std::string> Unquote(const std::string& word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] != '\\') {
      out.push_back(word[i]);
      continue;
    }
    // Here the backslash stands right before the closing quote, so there is no character left to
    // escape.
    if (i + 2 >= word.size()) return std::nullopt;
    const char e = word[++i];
    if (e == '\\' || e == '"') {
      out.push_back(e);
    } else if (e == 'x' && i + 3 < word.size()) {
      auto b = ParseHexByte(std::string_view(word).substr(i + 1, 2));
      if (!b) return std::nullopt;
      out.push_back(static_cast<char>(*b));
      // Skips the two digits; the loop's own step then moves past the second one.
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

bool LineWords(const SourceLine& line, SourceReporter& rep, std::vector<std::string>& words) {
  std::string error;
  if (!Tokenize(line.text, words, error)) {
    rep.Error(line.number, error);
    return false;
  }
  return !words.empty();
}

}  // namespace gravlin

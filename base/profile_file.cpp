/*
 * Turns INI text into a list of lines that keep their raw text beside a parsed kind and name, so
 * lookups use the name while writing back joins the raw text and leaves comments, blank lines and
 * order as they were. Load hands the bytes it reads to the parsing constructor, the getters go
 * through Find, and Set edits the same list in memory; nothing reaches the disk until Save. Line
 * endings are not kept: a carriage return before a newline is dropped on parsing, and Text ends
 * each line with a bare newline.
 */
#include "base/profile_file.h"

#include "base/ignore_case.h"
#include "base/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

namespace gravlin {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

ProfileFile::ProfileFile(const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    Line line;
    line.raw = text.substr(start, end - start);
    if (!line.raw.empty() && line.raw.back() == '\r') line.raw.pop_back();
    const std::string t = Trim(line.raw);
    // A heading with no closing bracket stays Other, even with an '=' in it, so "[a=b" starts no
    // section and holds no key.
    if (!t.empty() && t.front() == '[') {
      const size_t close = t.find(']');
      if (close != std::string::npos) {
        line.kind = Line::Section;
        line.name = Trim(t.substr(1, close - 1));
      }
    } else {
      const size_t eq = t.find('=');
      // A line that starts with '=' has no key and stays Other. There is no comment syntax here:
      // ";a=1" becomes an entry named ";a".
      if (eq != std::string::npos && eq > 0) {
        line.kind = Line::Entry;
        line.name = Trim(t.substr(0, eq));
      }
    }
    if (end == text.size() && line.raw.empty()) break;  // no empty line after a final newline
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

std::string ReadProfileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Profile files are small; a huge one is cut rather than read whole.
  // Read piece by piece: a buffer of the whole limit would clear 16 MB at
  // every start for a file of a few hundred bytes.
  constexpr size_t kLimit = 16u << 20;
  std::string text;
  std::vector<char> piece(64u << 10);
  while (text.size() < kLimit) {
    in.read(piece.data(), static_cast<std::streamsize>(std::min(piece.size(), kLimit - text.size())));
    const std::streamsize got = in.gcount();
    // The last, short read sets the stream's fail state but still counts its bytes, so the loop
    // goes by the count and keeps that piece; the next read then gets nothing and ends it.
    if (got <= 0) break;
    text.append(piece.data(), static_cast<size_t>(got));
  }
  return text;
}

ProfileFile ProfileFile::Load(const std::string& path) { return ProfileFile(ReadProfileBytes(path)); }

size_t ProfileFile::FindSection(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section && SameIgnoringCase(lines_[i].name, section)) return i;
  return std::string::npos;
}

std::optional<std::string> ProfileFile::Find(const std::string& section, const std::string& key) const {
  const size_t s = FindSection(section);
  if (s == std::string::npos) return std::nullopt;
  // Stops at the next heading, so a later section of the same name is not searched even when the
  // key is missing from this one.
  for (size_t i = s + 1; i < lines_.size() && lines_[i].kind != Line::Section; ++i) {
    if (lines_[i].kind != Line::Entry || !SameIgnoringCase(lines_[i].name, key)) continue;
    const std::string& raw = lines_[i].raw;
    // Cuts at the first '=', as the constructor did, so a value may hold more of them: "k = a=b"
    // gives "a=b".
    std::string value = Trim(raw.substr(raw.find('=') + 1));
    // Quotes go after the blanks outside them, so blanks inside survive; the size check keeps a
    // lone quote as text.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (value.size() > MaxText) value.resize(MaxText);
    return value;
  }
  return std::nullopt;
}

std::string ProfileFile::GetString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
  auto v = Find(section, key);
  return v ? *v : fallback;
}

std::optional<int32_t> ParseProfileInteger(const std::string& text) {
  const std::string t = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= t.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // Checked after each digit, so value stays far below the int64_t limit however long the text
    // is. Decimal lets 2147483648 through here for the sake of "-2147483648"; without a minus it
    // is refused below.
    if (value > (base == 16 ? 0xFFFFFFFFll : 2147483648ll)) return std::nullopt;
  }
  // Hexadecimal names a 32-bit pattern, so "$FFFFFFFF" gives -1, and so does "-$1".
  if (base == 16) return static_cast<int32_t>(static_cast<uint32_t>(negative ? -value : value));
  if (negative) return static_cast<int32_t>(-value);
  if (value > 2147483647ll) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ProfileFile::GetInteger(const std::string& section, const std::string& key, int32_t fallback) const {
  auto v = Find(section, key);
  if (!v) return fallback;
  auto n = ParseProfileInteger(*v);
  return n ? *n : fallback;
}

void ProfileFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  Line entry;
  entry.kind = Line::Entry;
  entry.name = key;
  entry.raw = key + "=" + value;
  size_t s = FindSection(section);
  if (s == std::string::npos) {
    if (!lines_.empty() && !Trim(lines_.back().raw).empty()) lines_.push_back(Line{});
    Line head;
    head.kind = Line::Section;
    head.name = section;
    head.raw = "[" + section + "]";
    lines_.push_back(head);
    lines_.push_back(entry);
    return;
  }
  // A new key goes after the section's last line that is not blank, so the gap before the next
  // heading stays. With "[A]", "x=1", "", "[B]", last becomes 1 and the entry is inserted at index
  // 2, right below "x=1".
  size_t last = s;
  for (size_t i = s + 1; i < lines_.size() && lines_[i].kind != Line::Section; ++i) {
    if (lines_[i].kind == Line::Entry && SameIgnoringCase(lines_[i].name, key)) {
      lines_[i] = entry;
      return;
    }
    if (!Trim(lines_[i].raw).empty()) last = i;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), entry);
}

std::string ProfileFile::Text() const {
  std::string out;
  for (const Line& l : lines_) {
    out += l.raw;
    out += "\n";
  }
  return out;
}

bool ProfileFile::Save(const std::string& path, FileProblem* problem) const {
  const std::string text = Text();
  FileProblem why;
  if (WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, why)) return true;
  if (problem) *problem = std::move(why);
  return false;
}

}  // namespace gravlin

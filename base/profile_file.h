// Sectioned text files of "key=value" lines (INI), read the way the classic
// profile reader does it: sections and keys match without regard to case,
// the first occurrence wins, blanks around the text and one pair of
// enclosing quotes are removed, there are no inline comments, and a text is
// at most 2047 characters long.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_failure.h"

namespace gravlin {

class ProfileFile {
 public:
  static constexpr size_t MaxText = 2047;

  ProfileFile() = default;
  // Parses text; never fails (unreadable lines are skipped).
  explicit ProfileFile(const std::string& text);
  // Reads a file; a missing or unreadable file gives an empty profile.
  static ProfileFile Load(const std::string& path);

  std::optional<std::string> Find(const std::string& section, const std::string& key) const;
  std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // The stored text read as an integer (decimal, or hexadecimal after "$" or
  // "0x"), else the fallback.
  int32_t GetInteger(const std::string& section, const std::string& key, int32_t fallback) const;

  // Replaces the first occurrence of the key, or adds it (and the section).
  void Set(const std::string& section, const std::string& key, const std::string& value);

  std::string Text() const;
  // Writes the whole file with WriteFileAtomically; false on any failure,
  // with the reason in problem when given.
  bool Save(const std::string& path, FileProblem* problem = nullptr) const;

 private:
  struct Line {
    std::string raw;
    enum Kind { Other, Section, Entry } kind = Other;
    std::string name;  // section name or key, trimmed
  };
  // Index of the first line of the first section with that name, or npos.
  size_t FindSection(const std::string& section) const;

  std::vector<Line> lines_;
};

// The bytes of a profile file (a huge one cut at 16 MiB); empty when it is
// missing or unreadable.
std::string ReadProfileBytes(const std::string& path);

// Parses a whole text as an integer the way the profile's integer reader does.
std::optional<int32_t> ParseProfileInteger(const std::string& text);

}  // namespace gravlin

/*
 * Checks and filters the text of a pad mapping file before it is handed on. ReadMappingLines trims
 * each line, has IsMappingLine judge its form, compares its platform and clears part of its GUID.
 * The helpers pass string views into the caller's text instead of copies, so that text must
 * outlive them. Nothing is kept between calls.
 */
#include "shell/input/controller_db.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace gravlin {

namespace {

// The controls SDL's game-controller layer knows; an output may carry a
// half-axis sign ("+leftx").
constexpr std::string_view Controls[] = {
    "a",         "b",           "x",          "y",           "back",         "guide",         "start",
    "leftstick", "rightstick",  "leftshoulder", "rightshoulder", "dpup",      "dpdown",        "dpleft",
    "dpright",   "misc1",       "paddle1",    "paddle2",     "paddle3",      "paddle4",       "touchpad",
    "leftx",     "lefty",       "rightx",     "righty",      "lefttrigger",  "righttrigger",
};

// Empty text fails, which is what rejects a binding such as "b" with no number.
bool Digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Also removes the carriage return that std::getline leaves on lines ending in CR LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// b3, a2, +a2, -a2, a2~, h0.4
bool IsBinding(std::string_view v) {
  // A sign may stand before an axis only: "+a2" goes on as "a2", while "+b1" is refused.
  if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    v.remove_prefix(1);
    if (v.empty() || v.front() != 'a') return false;
  }
  if (v.empty()) return false;
  const char kind = v.front();
  v.remove_prefix(1);
  switch (kind) {
    case 'b': return Digits(v);
    case 'a':
      if (!v.empty() && v.back() == '~') v.remove_suffix(1);
      return Digits(v);
    // "h0.4" splits into "0" and "4". A second dot fails, because it stays in the part after the
    // first.
    case 'h': {
      const size_t dot = v.find('.');
      return dot != std::string_view::npos && Digits(v.substr(0, dot)) && Digits(v.substr(dot + 1));
    }
    default: return false;
  }
}

bool IsControl(std::string_view key) {
  if (!key.empty() && (key.front() == '+' || key.front() == '-')) key.remove_prefix(1);
  return std::find(std::begin(Controls), std::end(Controls), key) != std::end(Controls);
}

// Empty fields are kept: "a,b," gives "a", "b" and "". There is at least one field, so f[0] exists
// even for an empty line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    out.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// The value of "platform:" in a well-formed line; empty when there is none.
std::string_view PlatformOf(std::string_view line) {
  for (std::string_view f : Fields(line))
    if (f.substr(0, 9) == "platform:") return f.substr(9);
  return {};
}

}  // namespace

// After the GUID and name, each non-empty field must read key:value, even when its key is no
// control. Just the controls have their value checked and counted, so a line with nothing but a
// platform fails.
bool IsMappingLine(const std::string& text) {
  const std::vector<std::string_view> f = Fields(Trim(text));
  if (f.size() < 3) return false;
  const std::string_view guid = f[0];
  const bool hexGuid = guid.size() == 32 && std::all_of(guid.begin(), guid.end(), [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c));
                       });
  if (!hexGuid && guid != "xinput") return false;
  if (Trim(f[1]).empty()) return false;
  int bound = 0;
  for (size_t i = 2; i < f.size(); ++i) {
    if (f[i].empty()) continue;  // the customary trailing comma
    const size_t colon = f[i].find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == f[i].size()) return false;
    const std::string_view key = f[i].substr(0, colon), value = f[i].substr(colon + 1);
    if (!IsControl(key)) continue;  // platform, crc, hint and what newer SDLs add
    if (!IsBinding(value)) return false;
    ++bound;
  }
  return bound > 0;
}

MappingLines ReadMappingLines(const std::string& text, const std::string& platform) {
  MappingLines out;
  std::istringstream in(text);
  std::string line;
  // Counts blank lines and comments too, so the numbers in malformed match what a text editor
  // shows.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == '#') continue;
    if (!IsMappingLine(std::string(t))) {
      out.malformed.push_back(number);
      continue;
    }
    const std::string_view p = PlatformOf(t);
    // The form is checked first, so a broken line is reported even if it names another platform.
    if (!p.empty() && p != platform) continue;
    // Two hex digits make a byte, so bytes 2 and 3 are characters 4 to 7: "0300c0dede28..."
    // becomes "03000000de28...". An "xinput" line has no such digits and stays as it is.
    std::string mapping(t);
    // SDL matches pads by a GUID whose bytes 2 and 3 (the checksum of the
    // pad's name, which some tools print) are zero; a GUID copied with them
    // would never match.
    if (mapping.compare(0, 6, "xinput") != 0) mapping.replace(4, 4, "0000");
    out.mappings.push_back(std::move(mapping));
  }
  return out;
}

}  // namespace gravlin

/*
 * Reads one cave file line by line into a CaveSource, collecting errors as it goes, so that one
 * pass can list several. The first word of a line and the current section choose its handler, and
 * the handlers share one CaveReading that holds the section, the level being read and what was met
 * so far. Sections only move forward, from the top through the levels to the demo. A map block
 * moves the main loop's own line index past its rows. The closing checks run last, because filling
 * in levels and sizing the demo need everything read.
 */
#include "caves/source/cave_parser.h"

#include <algorithm>
#include <optional>

#include "caves/source/cave_compiler.h"
#include "caves/source/legend.h"
#include "caves/source/move_script.h"
#include "caves/source/param_table.h"
#include "caves/source/source_lexer.h"

namespace gravlin {

namespace {

// One map row: characters of the legend and {hh} escapes. A short row is
// filled with Space (editors drop trailing blanks).
bool ParseMapRow(const std::string& text, int width, std::vector<uint8_t>& row, std::string& error) {
  row.clear();
  for (size_t i = 0; i < text.size();) {
    // Tested before a cell is added, so a row of exactly the full width ends the loop normally and
    // one more character is refused.
    if (static_cast<int>(row.size()) == width) {
      error = "map row is longer than " + std::to_string(width) + " cells";
      return false;
    }
    const char ch = text[i];
    if (ch == '{') {
      const size_t close = text.find('}', i);
      // The closing brace must stand exactly three places after the opening one: {8f} passes,
      // while {8} and {08f} fail before their digits are looked at.
      auto b = close == i + 3 ? ParseHexByte(std::string_view(text).substr(i + 1, 2)) : std::nullopt;
      if (!b) {
        error = "bad escape in map row at column " + std::to_string(i + 1) + " (write a code as {hh}, e.g. {8f})";
        return false;
      }
      row.push_back(*b);
      i += 4;
      continue;
    }
    auto code = CodeOfChar(ch);
    if (!code) {
      error = std::string("unknown map character '") + ch + "' at column " + std::to_string(i + 1);
      return false;
    }
    row.push_back(*code);
    ++i;
  }
  row.resize(static_cast<size_t>(width), 0);
  return true;
}

// Takes the next CaveHeight lines as rows, whatever they say. On success i is left on the last
// row, so that the caller's own ++i moves to the line after the block. A bad row is reported but
// still gives true; only a file that ends too early gives false.
bool ReadMapBlock(const std::vector<SourceLine>& lines, size_t& i, int cave, std::vector<uint8_t>& map, SourceReporter& rep) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  const int mapLine = lines[i].number;
  map.clear();
  std::vector<uint8_t> row;
  for (int y = 0; y < h; ++y) {
    // On entry i is at the map line itself, so the step comes before the read.
    ++i;
    if (i >= lines.size()) {
      rep.Error(mapLine, "map has " + std::to_string(y) + " rows, expected " + std::to_string(h));
      return false;
    }
    std::string error;
    if (!ParseMapRow(lines[i].text, w, row, error)) {
      rep.Error(lines[i].number, error);
      // Zeros fill the map up to the end of the bad row, so that later rows keep their place: with
      // w = 40, a bad row y = 2 leaves 120 cells.
      map.resize(static_cast<size_t>(w * (y + 1)), 0);
      continue;
    }
    map.insert(map.end(), row.begin(), row.end());
  }
  return true;
}

// Decides what a word means: "level" opens a level at the top or among the levels, but inside the
// demo it is the demo's stored level.
enum class Section { Top, Level, Demo };

using Words = std::vector<std::string>;

// What the reading of one cave file has met so far.
struct CaveReading {
  // The references point at objects of ParseCaveSource and its caller, so a CaveReading must not
  // outlive that call.
  SourceReporter& rep;
  CaveSource& out;
  const std::vector<SourceLine>& lines;
  int cave;
  Section section = Section::Top;
  struct Seen {
    bool cave = false, map = false, demo = false, moves = false, bytes = false;
  } seen{};
  // -1 until a level line is accepted. The section becomes Level only once this is 0 or more, so
  // code in that section may use it as an index.
  int level = -1;  // the level being read, 0..4
  // One past the last accepted level; FinishCave fills the levels from here on.
  int levelsDone = 0;
};

std::string CaveLetterOf(int cave) { return std::string(1, static_cast<char>('A' + cave)); }

void CaveLine(CaveReading& r, const SourceLine& line, const Words& w) {
  const auto named = w.size() == 2 ? ParseCaveName(w[1]) : std::nullopt;
  if (!named) r.rep.Error(line.number, "cave takes one letter A..T");
  else if (*named != r.cave) r.rep.Error(line.number, "this file holds cave " + CaveLetterOf(r.cave) + ", not cave " + w[1]);
  // Set after a faulty cave line too, so that the next line does not also complain that the cave
  // line is missing.
  r.seen.cave = true;
}

// A map block, read whole wherever it stands so that its rows are not taken
// for settings.
void MapLine(CaveReading& r, size_t& i, const Words& w) {
  // Taken now, since ReadMapBlock moves i on.
  const int number = r.lines[i].number;
  if (w.size() != 1) r.rep.Error(number, "map takes no value; its rows follow on the next lines");
  std::vector<uint8_t> map;
  switch (r.section) {
    case Section::Top:
      if (r.seen.map) r.rep.Error(number, "the cave has a second map");
      if (ReadMapBlock(r.lines, i, r.cave, map, r.rep)) r.out.map = map;
      r.seen.map = true;
      break;
    case Section::Level: {
      std::optional<std::vector<uint8_t>>& levelMap = r.out.levels[static_cast<size_t>(r.level)].map;
      if (levelMap) r.rep.Error(number, "level " + std::to_string(r.level + 1) + " has a second map");
      if (ReadMapBlock(r.lines, i, r.cave, map, r.rep)) levelMap = map;
      break;
    }
    case Section::Demo:
      r.rep.Error(number, "a demo has no map");
      ReadMapBlock(r.lines, i, r.cave, map, r.rep);
      break;
  }
}

// Levels not written take the one before; level 1 takes the defaults.
void FillLevelsUpTo(CaveSource& out, int from, int to) {
  // Copies run upwards, so a value carries over several gaps: after level 1, a "level 4" line
  // gives levels 2, 3 and 4 the settings of level 1, and the lines that follow then change level
  // 4. Maps are not copied. The lower bound of 1 keeps l - 1 from going below 0.
  for (int l = std::max(from, 1); l <= to; ++l) out.levels[static_cast<size_t>(l)].params = out.levels[static_cast<size_t>(l - 1)].params;
}

void LevelLine(CaveReading& r, const SourceLine& line, const Words& w) {
  const auto n = w.size() == 2 ? ParseLong(w[1], 1, LevelCount) : std::nullopt;
  if (!n) {
    r.rep.Error(line.number, "level takes a number 1..5");
    return;
  }
  const int level = static_cast<int>(*n) - 1;
  // A level out of order leaves r.level as it was, so the settings after it go to the last
  // accepted level.
  if (level <= r.level) {
    r.rep.Error(line.number, "levels must come in order 1 to 5, each once");
  } else {
    FillLevelsUpTo(r.out, r.level + 1, level);
    r.level = level;
    r.levelsDone = level + 1;
  }
  r.section = Section::Level;
}

void DemoLine(CaveReading& r, const SourceLine& line, const Words& w) {
  if (w.size() != 1) r.rep.Error(line.number, "demo takes no value");
  if (r.seen.demo) r.rep.Error(line.number, "the cave has a second demo");
  r.seen.demo = true;
  r.out.demo.present = true;
  r.section = Section::Demo;
}

// A line of name value pairs inside a level.
void LevelSettings(CaveReading& r, const SourceLine& line, const Words& w) {
  // An odd count leaves the pairing unclear, so the whole line is dropped; a bad name or value
  // further down costs only its own pair.
  if (w.size() % 2 != 0) {
    r.rep.Error(line.number, "settings come in pairs: name value");
    return;
  }
  LevelParams& params = r.out.levels[static_cast<size_t>(r.level)].params;
  for (size_t k = 0; k < w.size(); k += 2) {
    const ParamInfo* p = FindParam(w[k]);
    if (!p) {
      r.rep.Error(line.number, "unknown level setting \"" + w[k] + "\"");
      continue;
    }
    std::string error;
    const auto v = ParseParamValue(*p, w[k + 1], error);
    if (!v) {
      r.rep.Error(line.number, error);
      continue;
    }
    auto& row = p->row == 22 ? params.row22 : params.row23;
    row[static_cast<size_t>(p->column)] = *v;
  }
}

// amoeba-switch, magic-expiry (both may be "none") and length: a scan number.
void DemoScanSetting(CaveReading& r, const SourceLine& line, const std::string& key, const std::string& value) {
  const bool mayBeNone = key != "length";
  // "none" is stored as 65535, so writing that number means the same.
  const auto n = mayBeNone && value == "none" ? std::optional<long>(65535) : ParseLong(value, 0, 65535);
  if (!n) {
    r.rep.Error(line.number, key + " takes a scan number 0..65535" + (mayBeNone ? " or none" : ""));
    return;
  }
  DemoSource& d = r.out.demo;
  const auto scan = static_cast<uint16_t>(*n);
  if (key == "amoeba-switch") d.amoebaSwitch = scan;
  else if (key == "magic-expiry") d.magicExpiry = scan;
  else d.length = scan;
}

// The stored level byte of a demo: level 1..5, or {hh} for any byte, as a
// damaged or converted set may hold.
std::optional<uint8_t> ParseDemoLevel(std::string_view text) {
  // The plain number is counted from 1 and the byte from 0, so 5 and {04} both give 4, while {07}
  // gives 7, which is no level.
  if (text.size() == 4 && text.front() == '{' && text.back() == '}') return ParseHexByte(text.substr(1, 2));
  if (const auto n = ParseLong(text, 1, LevelCount)) return static_cast<uint8_t>(*n - 1);
  return std::nullopt;
}

// A line inside the demo: its moves, its raw bytes or one of its settings.
void DemoSetting(CaveReading& r, const SourceLine& line, const Words& w) {
  DemoSource& d = r.out.demo;
  const std::string& key = w[0];
  if (key == "moves") {
    r.seen.moves = true;
    std::string error;
    for (size_t k = 1; k < w.size(); ++k)
      if (!ParseMoveToken(w[k], d.moves, error)) r.rep.Error(line.number, error);
  } else if (key == "bytes") {
    r.seen.bytes = true;
    // Set even when no byte follows. Several bytes lines add to one list, and a bad byte is
    // reported and left out.
    d.raw = true;
    for (size_t k = 1; k < w.size(); ++k) {
      const auto b = ParseHexByte(w[k]);
      if (!b) r.rep.Error(line.number, "bytes are two hex digits each, not \"" + w[k] + "\"");
      else d.bytes.push_back(*b);
    }
  } else if (w.size() != 2) {
    r.rep.Error(line.number, "demo setting \"" + key + "\" takes one value");
  } else if (key == "level") {
    if (const auto level = ParseDemoLevel(w[1])) d.level = *level;
    else r.rep.Error(line.number, "demo level takes a number 1..5, or {hh} for a stored byte that names none");
  } else if (key == "amoeba-switch" || key == "magic-expiry" || key == "length") {
    DemoScanSetting(r, line, key, w[1]);
  } else {
    r.rep.Error(line.number, "unknown demo setting \"" + key + "\"");
  }
}

// The checks that need the whole file.
void FinishCave(CaveReading& r) {
  if (!r.seen.cave) r.rep.Error(0, "empty cave source");
  // With levels 1 to 3 written this fills indices 3 and 4; with none written, all levels get the
  // defaults of level 1.
  FillLevelsUpTo(r.out, r.levelsDone, LevelCount - 1);
  if (r.seen.moves && r.seen.bytes) r.rep.Error(0, "the demo gives both moves and bytes; give one of them");
  // Measured on the bytes the demo compiles to, since the number of moves does not tell whether it
  // fits the slot.
  const size_t demoBytes = r.out.demo.present ? DemoBytes(r.out.demo).size() : 0;
  if (demoBytes > static_cast<size_t>(DemoInputBytes))
    r.rep.Error(0, "the demo needs " + std::to_string(demoBytes) + " input bytes, at most " +
                       std::to_string(DemoInputBytes) + " fit");
}

}  // namespace

bool ParseCaveSource(std::string_view text, const std::string& file, int cave, CaveSource& out,
                     std::vector<SourceError>& errors) {
  SourceReporter rep(file, errors);
  out = FreshCave(cave);
  const std::vector<SourceLine> lines = SplitLines(text);
  CaveReading r{.rep = rep, .out = out, .lines = lines, .cave = cave};
  Words w;
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    if (!LineWords(line, rep, w)) continue;
    const std::string& key = w[0];
    if (key == "cave") {
      CaveLine(r, line, w);
      continue;
    }
    if (!r.seen.cave) {
      rep.Error(line.number, "a cave source starts with \"cave " + CaveLetterOf(cave) + "\"");
      // Makes this error appear once instead of at each line that follows.
      r.seen.cave = true;
    }
    // The order matters: map is caught in every section, and "level" falls through to DemoSetting
    // once the demo has begun.
    if (key == "map") MapLine(r, i, w);
    else if (key == "level" && r.section != Section::Demo) LevelLine(r, line, w);
    else if (key == "demo") DemoLine(r, line, w);
    else if (r.section == Section::Level) LevelSettings(r, line, w);
    else if (r.section == Section::Demo) DemoSetting(r, line, w);
    else rep.Error(line.number, "\"" + key + "\" outside a level or demo (expected cave, map, level or demo)");
  }
  FinishCave(r);
  return rep.Ok();
}

}  // namespace gravlin

/*
 * Reads the text of one cave into a CaveSource. The first word of a line chooses what to do, and
 * the current section, top, level or demo, decides which words are allowed. Map rows are not split
 * into words: ReadMapBlock consumes them by moving the caller's line index. An error is reported
 * and reading goes on, so that one run can show several mistakes, and the reporter decides the
 * result at the end.
 */
#include "caves/source/cave_parser.h"

#include <algorithm>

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
    // Checked before a cell is added, so a row of exactly width cells passes and the first
    // character beyond it is the error.
    if (static_cast<int>(row.size()) == width) {
      error = "map row is longer than " + std::to_string(width) + " cells";
      return false;
    }
    const char ch = text[i];
    if (ch == '{') {
      const size_t close = text.find('}', i);
      // The closing brace must stand exactly three places after the opening one, which leaves room
      // for two digits: in {8f} they are at i + 1 and i + 2.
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

// On entry i is the line with the word map, and on success it is the last row, so the caller's own
// ++i moves on to the line after the block.
bool ReadMapBlock(const std::vector<SourceLine>& lines, size_t& i, int cave, std::vector<uint8_t>& map, SourceReporter& rep) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  const int mapLine = lines[i].number;
  map.clear();
  std::vector<uint8_t> row;
  for (int y = 0; y < h; ++y) {
    ++i;
    if (i >= lines.size()) {
      // No line is left to blame, so the error names the line where the map began.
      rep.Error(mapLine, "map has " + std::to_string(y) + " rows, expected " + std::to_string(h));
      return false;
    }
    std::string error;
    if (!ParseMapRow(lines[i].text, w, row, error)) {
      rep.Error(lines[i].number, error);
      // Zeros stand in for the bad row, so that the rows after it keep their place and the map its
      // full size. Reading continues to report their errors too.
      map.resize(static_cast<size_t>(w * (y + 1)), 0);
      continue;
    }
    map.insert(map.end(), row.begin(), row.end());
  }
  return true;
}

enum class Section { Top, Level, Demo };

}  // namespace

bool ParseCaveSource(std::string_view text, const std::string& file, int cave, CaveSource& out,
                     std::vector<SourceError>& errors) {
  SourceReporter rep(file, errors);
  // Whatever the text leaves out keeps the values of a fresh cave.
  out = FreshCave(cave);
  const std::vector<SourceLine> lines = SplitLines(text);
  Section section = Section::Top;
  bool sawCave = false, sawMap = false, sawDemo = false, movesGiven = false, bytesGiven = false;
  int level = -1;  // the level being read, 0..4
  int levelsDone = 0;
  std::vector<std::string> w;

  // Here n counts from 0. If level 4 follows level 1, n is 3 and the settings are copied from 0 to
  // 1, 1 to 2 and 2 to 3 before level 4's own lines change them. A level that is refused leaves
  // level as it was.
  auto startLevel = [&](int n, int lineNo) {
    if (n <= level) {
      rep.Error(lineNo, "levels must come in order 1 to 5, each once");
      return;
    }
    // Levels not written take the one before; level 1 takes the defaults.
    for (int l = std::max(level + 1, 1); l <= n; ++l) out.levels[l].params = out.levels[l - 1].params;
    level = n;
    levelsDone = n + 1;
  };

  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    if (!LineWords(line, rep, w)) continue;
    std::string error;
    const std::string& key = w[0];

    if (key == "cave") {
      if (w.size() != 2 || !ParseCaveName(w[1])) {
        rep.Error(line.number, "cave takes one letter A..T");
      } else if (*ParseCaveName(w[1]) != cave) {
        rep.Error(line.number, "this file holds cave " + std::string(1, static_cast<char>('A' + cave)) +
                                   ", not cave " + w[1]);
      }
      // Set even after a bad cave line, so that the next line does not add a second complaint
      // about a missing start.
      sawCave = true;
      continue;
    }
    if (!sawCave) {
      rep.Error(line.number, "a cave source starts with \"cave " + std::string(1, static_cast<char>('A' + cave)) + "\"");
      sawCave = true;
    }
    if (key == "map") {
      if (w.size() != 1) rep.Error(line.number, "map takes no value; its rows follow on the next lines");
      std::vector<uint8_t> map;
      if (section == Section::Top) {
        if (sawMap) rep.Error(line.number, "the cave has a second map");
        if (ReadMapBlock(lines, i, cave, map, rep)) out.map = map;
        sawMap = true;
      } else if (section == Section::Level) {
        if (out.levels[level].map) rep.Error(line.number, "level " + std::to_string(level + 1) + " has a second map");
        if (ReadMapBlock(lines, i, cave, map, rep)) out.levels[level].map = map;
      } else {
        rep.Error(line.number, "a demo has no map");
        // The rows are read and dropped; otherwise each would be taken for a line of settings and
        // cause an error of its own.
        ReadMapBlock(lines, i, cave, map, rep);
      }
      continue;
    }
    // Inside a demo, level is one of the demo's settings and is handled further down. Once a demo
    // has begun, no level section can follow it.
    if (key == "level" && section != Section::Demo) {
      auto n = w.size() == 2 ? ParseLong(w[1], 1, LevelCount) : std::nullopt;
      if (!n) {
        rep.Error(line.number, "level takes a number 1..5");
        continue;
      }
      startLevel(static_cast<int>(*n) - 1, line.number);
      // This holds even when startLevel refused the number. The settings then go to the level read
      // before, and level is at least 0, since only a number not above it is refused.
      section = Section::Level;
      continue;
    }
    if (key == "demo") {
      if (w.size() != 1) rep.Error(line.number, "demo takes no value");
      if (sawDemo) rep.Error(line.number, "the cave has a second demo");
      sawDemo = true;
      out.demo.present = true;
      section = Section::Demo;
      continue;
    }

    if (section == Section::Level) {
      if (w.size() % 2 != 0) {
        rep.Error(line.number, "settings come in pairs: name value");
        continue;
      }
      // A bad pair is reported and skipped by itself; the other pairs on the line still count.
      for (size_t k = 0; k < w.size(); k += 2) {
        const ParamInfo* p = FindParam(w[k]);
        if (!p) {
          rep.Error(line.number, "unknown level setting \"" + w[k] + "\"");
          continue;
        }
        auto v = ParseParamValue(*p, w[k + 1], error);
        if (!v) {
          rep.Error(line.number, error);
          continue;
        }
        auto& row = p->row == 22 ? out.levels[level].params.row22 : out.levels[level].params.row23;
        row[static_cast<size_t>(p->column)] = *v;
      }
      continue;
    }
    if (section == Section::Demo) {
      DemoSource& d = out.demo;
      if (key == "moves") {
        // Several moves lines add up, as each token is appended to what is already there.
        movesGiven = true;
        for (size_t k = 1; k < w.size(); ++k)
          if (!ParseMoveToken(w[k], d.moves, error)) rep.Error(line.number, error);
      } else if (key == "bytes") {
        bytesGiven = true;
        d.raw = true;
        for (size_t k = 1; k < w.size(); ++k) {
          auto b = ParseHexByte(w[k]);
          if (!b) rep.Error(line.number, "bytes are two hex digits each, not \"" + w[k] + "\"");
          else d.bytes.push_back(*b);
        }
      } else if (w.size() != 2) {
        rep.Error(line.number, "demo setting \"" + key + "\" takes one value");
      } else if (key == "level") {
        if (auto n = ParseLong(w[1], 1, 256)) d.level = static_cast<uint8_t>(*n - 1);
        else rep.Error(line.number, "demo level takes a number 1..5");
      } else if (key == "amoeba-switch" || key == "magic-expiry" || key == "length") {
        // For the two scan settings, none is stored as 65535, the same as writing that number. The
        // length has no such word and must be a number.
        auto n = w[1] == "none" && key != "length" ? std::optional<long>(65535) : ParseLong(w[1], 0, 65535);
        if (!n) {
          rep.Error(line.number, key + " takes a scan number 0..65535" + (key == "length" ? "" : " or none"));
        } else if (key == "amoeba-switch") {
          d.amoebaSwitch = static_cast<uint16_t>(*n);
        } else if (key == "magic-expiry") {
          d.magicExpiry = static_cast<uint16_t>(*n);
        } else {
          d.length = static_cast<uint16_t>(*n);
        }
      } else {
        rep.Error(line.number, "unknown demo setting \"" + key + "\"");
      }
      continue;
    }
    rep.Error(line.number, "\"" + key + "\" outside a level or demo (expected cave, map, level or demo)");
  }

  if (!sawCave) rep.Error(0, "empty cave source");
  // Levels after the last one written take its settings; with levels 1 and 2 given, 3 to 5 copy
  // level 2. The start is never below 1, because the first level has none before it. Maps are not
  // copied: a level without one uses the cave's map when compiled.
  for (int l = std::max(levelsDone, 1); l < LevelCount; ++l) out.levels[l].params = out.levels[l - 1].params;
  // With both given, DemoBytes would take the raw bytes and ignore the moves.
  if (movesGiven && bytesGiven) rep.Error(0, "the demo gives both moves and bytes; give one of them");
  // The size is taken from the encoded bytes, since the compiler cuts off what goes beyond
  // DemoInputBytes.
  if (out.demo.present && DemoBytes(out.demo).size() > static_cast<size_t>(DemoInputBytes))
    rep.Error(0, "the demo needs " + std::to_string(DemoBytes(out.demo).size()) + " input bytes, at most " +
                     std::to_string(DemoInputBytes) + " fit");
  return rep.Ok();
}

}  // namespace gravlin

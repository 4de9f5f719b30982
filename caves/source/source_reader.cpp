#include "caves/source/source_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "caves/source/cave_compiler.h"
#include "caves/source/legend.h"
#include "caves/source/move_script.h"
#include "caves/source/param_table.h"

namespace gravlin {

namespace {

namespace fs = std::filesystem;

struct Line {
  int number;
  std::string text;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!(end == text.size() && line.empty() && start == text.size())) lines.push_back({number, line});
    ++number;
    start = end + 1;
  }
  return lines;
}

// Whitespace-separated words up to a ';' comment; "quoted text" is one word
// (kept with its quotes).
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
      size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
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

// Decodes "text" with \" \\ and \xNN escapes.
std::optional<std::string> Unquote(const std::string& word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] != '\\') {
      out.push_back(word[i]);
      continue;
    }
    if (i + 2 >= word.size()) return std::nullopt;
    const char e = word[++i];
    if (e == '\\' || e == '"') {
      out.push_back(e);
    } else if (e == 'x' && i + 3 < word.size()) {
      auto b = ParseHexByte(std::string_view(word).substr(i + 1, 2));
      if (!b) return std::nullopt;
      out.push_back(static_cast<char>(*b));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

class Reporter {
 public:
  Reporter(std::string file, std::vector<SourceError>& errors) : file_(std::move(file)), errors_(errors) {}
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

// One map row: characters of the legend and {hh} escapes. A short row is
// filled with Space (editors drop trailing blanks).
bool ParseMapRow(const std::string& text, int width, std::vector<uint8_t>& row, std::string& error) {
  row.clear();
  for (size_t i = 0; i < text.size();) {
    if (static_cast<int>(row.size()) == width) {
      error = "map row is longer than " + std::to_string(width) + " cells";
      return false;
    }
    const char ch = text[i];
    if (ch == '{') {
      const size_t close = text.find('}', i);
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

bool ReadMapBlock(const std::vector<Line>& lines, size_t& i, int cave, std::vector<uint8_t>& map, Reporter& rep) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  const int mapLine = lines[i].number;
  map.clear();
  std::vector<uint8_t> row;
  for (int y = 0; y < h; ++y) {
    ++i;
    if (i >= lines.size()) {
      rep.Error(mapLine, "map has " + std::to_string(y) + " rows, expected " + std::to_string(h));
      return false;
    }
    std::string error;
    if (!ParseMapRow(lines[i].text, w, row, error)) {
      rep.Error(lines[i].number, error);
      map.resize(static_cast<size_t>(w * (y + 1)), 0);
      continue;
    }
    map.insert(map.end(), row.begin(), row.end());
  }
  return true;
}

enum class Section { Top, Level, Demo };

}  // namespace

std::string SourceError::Text() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
  return file + ": " + message;
}

std::string CaveFileName(int cave) { return std::string(1, static_cast<char>('A' + cave)) + ".cave"; }

bool ParseCaveSource(std::string_view text, const std::string& file, int cave, CaveSource& out,
                     std::vector<SourceError>& errors) {
  Reporter rep(file, errors);
  out = FreshCave(cave);
  const std::vector<Line> lines = SplitLines(text);
  Section section = Section::Top;
  bool sawCave = false, sawMap = false, sawDemo = false, movesGiven = false, bytesGiven = false;
  int level = -1;  // the level being read, 0..4
  int levelsDone = 0;
  std::vector<std::string> w;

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
    const Line& line = lines[i];
    std::string error;
    if (!Tokenize(line.text, w, error)) {
      rep.Error(line.number, error);
      continue;
    }
    if (w.empty()) continue;
    const std::string& key = w[0];

    if (key == "cave") {
      if (w.size() != 2 || !ParseCaveName(w[1])) {
        rep.Error(line.number, "cave takes one letter A..T");
      } else if (*ParseCaveName(w[1]) != cave) {
        rep.Error(line.number, "this file holds cave " + std::string(1, static_cast<char>('A' + cave)) +
                                   ", not cave " + w[1]);
      }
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
        ReadMapBlock(lines, i, cave, map, rep);
      }
      continue;
    }
    if (key == "level" && section != Section::Demo) {
      auto n = w.size() == 2 ? ParseLong(w[1], 1, LevelCount) : std::nullopt;
      if (!n) {
        rep.Error(line.number, "level takes a number 1..5");
        continue;
      }
      startLevel(static_cast<int>(*n) - 1, line.number);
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
  for (int l = std::max(levelsDone, 1); l < LevelCount; ++l) out.levels[l].params = out.levels[l - 1].params;
  if (movesGiven && bytesGiven) rep.Error(0, "the demo gives both moves and bytes; give one of them");
  if (out.demo.present && DemoBytes(out.demo).size() > static_cast<size_t>(DemoInputBytes))
    rep.Error(0, "the demo needs " + std::to_string(DemoBytes(out.demo).size()) + " input bytes, at most " +
                     std::to_string(DemoInputBytes) + " fit");
  return rep.Ok();
}

bool ParseSetSource(std::string_view text, const std::string& file, SetSource& out, std::vector<SourceError>& errors) {
  Reporter rep(file, errors);
  std::vector<std::string> w;
  for (const Line& line : SplitLines(text)) {
    std::string error;
    if (!Tokenize(line.text, w, error)) {
      rep.Error(line.number, error);
      continue;
    }
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "format-marker" && w.size() == 2) {
      if (auto v = ParseLong(w[1], 0, 255)) out.formatMarker = static_cast<uint8_t>(*v);
      else rep.Error(line.number, "format-marker takes a number 0..255");
    } else if (key == "high-score" && w.size() == 2) {
      if (auto v = ParseLong(w[1], 0, 0xFFFFFF)) out.highScore = static_cast<int32_t>(*v);
      else rep.Error(line.number, "high-score takes a number 0..16777215");
    } else if (key == "continue") {
      // continue cave A level 1 lives 3 score 0
      if (w.size() != 9 || w[1] != "cave" || w[3] != "level" || w[5] != "lives" || w[7] != "score") {
        rep.Error(line.number, "write the continue point as: continue cave A level 1 lives 0 score 0");
        continue;
      }
      auto cave = ParseCaveName(w[2]);
      auto caveNumber = cave ? std::optional<long>(*cave) : ParseLong(w[2], 0, 255);
      auto lvl = ParseLong(w[4], 1, 256);
      auto lives = ParseLong(w[6], 0, 255);
      auto score = ParseLong(w[8], 0, 0xFFFFFF);
      if (!caveNumber || !lvl || !lives || !score) {
        rep.Error(line.number, "bad continue point (cave A..T, level 1..5, lives 0..255, score 0..16777215)");
        continue;
      }
      out.continueCave = static_cast<uint8_t>(*caveNumber);
      out.continueLevel = static_cast<uint8_t>(*lvl - 1);
      out.continueLives = static_cast<uint8_t>(*lives);
      out.continueScore = static_cast<int32_t>(*score);
    } else if (key == "entry") {
      // entry 1 score 500 name "ANNA"   |   entry 1 score 500 length 200
      auto n = w.size() >= 2 ? ParseLong(w[1], 1, 10) : std::nullopt;
      if (!n || w.size() != 6 || w[2] != "score" || (w[4] != "name" && w[4] != "length")) {
        rep.Error(line.number, "write a high score as: entry 1 score 500 name \"ANNA\"");
        continue;
      }
      HighScoreEntrySource& e = out.highScores[static_cast<size_t>(*n - 1)];
      auto score = ParseLong(w[3], 0, 0xFFFFFF);
      if (!score) {
        rep.Error(line.number, "a high score is a number 0..16777215");
        continue;
      }
      e.score = static_cast<int32_t>(*score);
      if (w[4] == "name") {
        auto name = Unquote(w[5]);
        if (!name || name->size() > 20) {
          rep.Error(line.number, "a name is quoted text of at most 20 characters");
          continue;
        }
        e.name = *name;
        e.length = static_cast<uint8_t>(name->size());
      } else if (auto len = ParseLong(w[5], 0, 255)) {
        e.length = static_cast<uint8_t>(*len);
        e.name.clear();
      } else {
        rep.Error(line.number, "length takes a number 0..255");
      }
    } else if (key == "free") {
      // free OFFSET hh hh ...: bytes from OFFSET on
      auto offset = w.size() >= 3 ? ParseLong(w[1], 0, static_cast<long>(CaveSetSize) - 1) : std::nullopt;
      if (!offset) {
        rep.Error(line.number, "write free bytes as: free OFFSET hh hh ...");
        continue;
      }
      for (size_t k = 2; k < w.size(); ++k) {
        auto b = ParseHexByte(w[k]);
        const long at = *offset + static_cast<long>(k - 2);
        if (!b) rep.Error(line.number, "free bytes are two hex digits each, not \"" + w[k] + "\"");
        else if (at >= static_cast<long>(CaveSetSize)) rep.Error(line.number, "free bytes run past the end of the set");
        else out.freeBytes.emplace_back(static_cast<uint32_t>(at), *b);
      }
    } else {
      rep.Error(line.number, "unknown set setting \"" + key + "\"");
    }
  }
  return rep.Ok();
}

bool ReadSourceFolder(const std::string& dir, SetSource& out, std::vector<SourceError>& errors) {
  out = FreshSetSource();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    errors.push_back({dir, 0, "not a folder"});
    return false;
  }
  // File names by lower case.
  std::vector<std::pair<std::string, fs::path>> files;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    files.emplace_back(name, entry.path());
  }
  auto find = [&](std::string name) -> std::optional<fs::path> {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    for (const auto& [n, p] : files)
      if (n == name) return p;
    return std::nullopt;
  };
  auto slurp = [&](const fs::path& p, std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      errors.push_back({p.string(), 0, "cannot be read"});
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
  };

  bool ok = true;
  std::string text;
  if (auto p = find(SetFileName)) {
    if (!slurp(*p, text) || !ParseSetSource(text, p->string(), out, errors)) ok = false;
  }
  for (int c = 0; c < CaveCount; ++c) {
    auto p = find(CaveFileName(c));
    if (!p) continue;
    if (!slurp(*p, text) || !ParseCaveSource(text, p->string(), c, out.caves[c], errors)) ok = false;
  }
  return ok;
}

}  // namespace gravlin

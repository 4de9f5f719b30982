/*
 * Writes a cave set as source text, one file for the shared data and one per cave. The Format
 * functions build each text in memory and WriteSourceFolder puts them on disk, set file first.
 * Values that repeat what is already known are left out: a level lists its differences from the
 * level before, and unset demo fields and empty score entries are skipped.
 */
#include "caves/source/source_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "caves/source/cave_compiler.h"
#include "caves/source/legend.h"
#include "caves/source/move_script.h"
#include "caves/source/param_table.h"
#include "caves/source/source_reader.h"

namespace gravlin {

namespace {

namespace fs = std::filesystem;

std::string Hex2(uint8_t b) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02x", b);
  return buf;
}

void WriteMap(std::ostringstream& out, int cave, const std::vector<uint8_t>& map) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  out << "map\n";
  for (int y = 0; y < h; ++y) {
    std::string row;
    // The map is stored row by row, so it must hold w * h cells. A cell without a character of its
    // own becomes an escape, which makes the text row longer than w.
    for (int x = 0; x < w; ++x) row += CellText(map[static_cast<size_t>(y * w + x)]);
    out << row << "\n";
  }
}

uint8_t ParamByte(const LevelParams& p, const ParamInfo& info) {
  return info.row == 22 ? p.row22[static_cast<size_t>(info.column)] : p.row23[static_cast<size_t>(info.column)];
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      // The escapes are the ones Unquote decodes; a byte such as 200 becomes \xc8, which keeps the
      // file plain ASCII.
      out += ch;
    } else if (b < 32 || b > 126) {
      out += "\\x" + Hex2(b);
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

std::string FormatCaveSource(int cave, const CaveSource& src) {
  std::ostringstream out;
  out << "; Gravlin cave source\n" << LegendText() << "\ncave " << static_cast<char>('A' + cave) << "\n\n";
  WriteMap(out, cave, src.map);

  // Level 1 is compared with the cave's defaults, each later level with the one before it. If a
  // setting is 10, 10, 12, 10 over four levels and the default is 10, it is written for levels 3
  // and 4: the return to 10 is a change too.
  LevelParams before = DefaultParams(cave);
  for (int l = 0; l < LevelCount; ++l) {
    const LevelSource& level = src.levels[static_cast<size_t>(l)];
    out << "\nlevel " << l + 1 << "\n";
    int group = -1;
    std::string line;
    auto flush = [&] {
      if (!line.empty()) out << line << "\n";
      line.clear();
    };
    for (const ParamInfo* p = ParamsBegin(); p != ParamsEnd(); ++p) {
      const uint8_t v = ParamByte(level.params, *p);
      // The first group (time, diamonds, value, bonus) is always written.
      if (p->group != 0 && v == ParamByte(before, *p)) continue;
      // A new group ends the current line. Settings of one group must therefore stand together in
      // the table, or the group is spread over several lines.
      if (p->group != group) {
        flush();
        group = p->group;
      }
      if (!line.empty()) line += ' ';
      line += std::string(p->key) + " " + ParamText(*p, v);
    }
    flush();
    if (level.map) WriteMap(out, cave, *level.map);
    before = level.params;
  }

  const DemoSource& d = src.demo;
  if (d.present) {
    out << "\ndemo\nlevel " << (d.level < LevelCount ? std::to_string(d.level + 1) : "{" + Hex2(d.level) + "}") << "\n";
    if (d.amoebaSwitch != 65535) out << "amoeba-switch " << d.amoebaSwitch << "\n";
    if (d.magicExpiry != 65535) out << "magic-expiry " << d.magicExpiry << "\n";
    if (d.length) out << "length " << *d.length << "\n";
    if (d.raw) {
      out << "bytes";
      // The break comes before byte 23, counted from 0, so the first line holds 23 bytes and each
      // full line after it 24.
      for (size_t i = 0; i < d.bytes.size(); ++i) out << ((i % 24 == 23) ? "\nbytes " : " ") << Hex2(d.bytes[i]);
      out << "\n";
    } else {
      const auto lines = FormatMoves(d.moves);
      // A demo without moves yields no lines from FormatMoves, so a bare keyword is written in
      // their place.
      if (lines.empty()) out << "moves\n";
      for (const auto& l : lines) out << "moves " << l << "\n";
    }
  }
  return out.str();
}

std::string FormatSetSource(const SetSource& src) {
  std::ostringstream out;
  out << "; Gravlin cave set: the data shared by all caves\n";
  out << "format-marker " << static_cast<int>(src.formatMarker) << "\n";
  out << "high-score " << src.highScore << "\n";
  out << "continue cave ";
  if (src.continueCave < CaveCount) out << static_cast<char>('A' + src.continueCave);
  else out << static_cast<int>(src.continueCave);
  out << " level " << static_cast<int>(src.continueLevel) + 1 << " lives " << static_cast<int>(src.continueLives)
      << " score " << src.continueScore << "\n";
  for (int e = 0; e < 10; ++e) {
    const HighScoreEntrySource& h = src.highScores[static_cast<size_t>(e)];
    if (h.score == 0 && h.length == 0) continue;
    out << "entry " << e + 1 << " score " << h.score;
    // A length above 20 is written as a number and the name is left out.
    if (h.length <= 20) out << " name " << Quote(h.name) << "\n";
    else out << " length " << static_cast<int>(h.length) << "\n";
  }
  // Runs of consecutive offsets, 32 bytes a line.
  const auto& fb = src.freeBytes;
  for (size_t i = 0; i < fb.size();) {
    out << "free " << fb[i].first;
    size_t j = i;
    // The first byte is taken without a test, so i moves on in each round. Offsets 5, 6, 7, 9 give
    // one line starting at 5 with three bytes and another at 9.
    do {
      out << " " << Hex2(fb[j].second);
      ++j;
    } while (j < fb.size() && j - i < 32 && fb[j].first == fb[j - 1].first + 1);
    out << "\n";
    i = j;
  }
  return out.str();
}

bool WriteSourceFolder(const std::string& dir, const SetSource& src, std::string& error) {
  std::error_code ec;
  // The result in ec is not looked at; if the folder could not be made, opening the first file
  // fails and that is what gets reported.
  fs::create_directories(dir, ec);
  auto put = [&](const std::string& name, const std::string& text) {
    const fs::path p = fs::path(dir) / name;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails late, as on a full disk,
    // is noticed too.
    out.close();
    if (!out) {
      error = p.string() + ": cannot be written";
      return false;
    }
    return true;
  };
  // The first failure ends the work, and files written before it stay in the folder.
  if (!put(SetFileName, FormatSetSource(src))) return false;
  for (int c = 0; c < CaveCount; ++c)
    if (!put(CaveFileName(c), FormatCaveSource(c, src.caves[static_cast<size_t>(c)]))) return false;
  return true;
}

}  // namespace gravlin

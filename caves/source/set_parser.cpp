/*
 * Reads the set file line by line into the set-wide fields of a SetSource, choosing a branch by
 * the first word of each line. A bad line is reported and reading goes on, so one pass collects
 * the errors of the whole file. Fields that no line mentions keep what the caller put there, and
 * free bytes accumulate over several lines. On a false result the fields may be partly filled.
 */
#include "caves/source/set_parser.h"

#include "caves/source/source_lexer.h"

namespace gravlin {

bool ParseSetSource(std::string_view text, const std::string& file, SetSource& out, std::vector<SourceError>& errors) {
  SourceReporter rep(file, errors);
  std::vector<std::string> w;
  for (const SourceLine& line : SplitLines(text)) {
    if (!LineWords(line, rep, w)) continue;
    const std::string& key = w[0];
    // With a wrong word count this key matches no branch and ends at the unknown-setting error
    // below.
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
      // A letter is tried as a cave name first, so A gives 0; anything else must be a number,
      // which lets the full byte range through.
      auto caveNumber = cave ? std::optional<long>(*cave) : ParseLong(w[2], 0, 255);
      // Levels are written from 1 and stored from 0, so 256 is the highest that still fits the
      // byte, as 255.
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
        // Unquote has already decoded the escapes, so the limit counts the bytes of the name
        // itself: \x41 counts as one.
        if (!name || name->size() > 20) {
          rep.Error(line.number, "a name is quoted text of at most 20 characters");
          continue;
        }
        e.name = *name;
        e.length = static_cast<uint8_t>(name->size());
      } else if (auto len = ParseLong(w[5], 0, 255)) {
        e.length = static_cast<uint8_t>(*len);
        // Drops a name set by an earlier line for the same entry, so that it cannot contradict the
        // new length.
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
        // The position follows the word, not the number of good bytes: in "free 10 aa zz bb", aa
        // goes to 10 and bb to 12 although zz is refused.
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

}  // namespace gravlin

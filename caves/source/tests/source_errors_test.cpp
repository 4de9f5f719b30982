/*
 * Feeds small cave and set texts to the parsers and checks how faults in them are reported. The
 * table-driven tests parse each BadCase into a fresh result and a fresh error list, then compare
 * only the first error, so later errors caused by the same fault do not matter. One test pins the
 * full wording of a single error, and the last one covers input that looks incomplete but must
 * still be accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "caves/source/source_reader.h"

namespace gravlin {
namespace {

// Ends each row with a newline, so Rows(3, "WWWW") adds exactly three lines. The expected line
// numbers below depend on that.
std::string Rows(int n, const std::string& row) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row + "\n";
  return out;
}

std::string Repeat(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

const std::string kIntermissionMap = "map\n" + Rows(12, "WWWWWWWWWWWWWWWWWWWW");

// The line counts from 1, and the two faults that concern a demo as a whole expect 0. The message
// is only a part of the expected text, so the wording around it may change.
struct BadCase {
  const char* what;
  std::string text;
  int line;
  const char* message;
};

TEST(SourceErrors, NameTheFileTheLineAndTheFault) {
  const BadCase cases[] = {
      {"wrong cave", "cave B\n", 1, "this file holds cave Q, not cave B"},
      {"no cave line", "level 1\n", 1, "a cave source starts with \"cave Q\""},
      {"unknown setting", "cave Q\nlevel 1\ntiem 40\n", 3, "unknown level setting \"tiem\""},
      {"value out of range", "cave Q\nlevel 1\ntime 300\n", 3, "time takes a number 0..255"},
      {"half a pair", "cave Q\nlevel 1\ntime 40 diamonds\n", 3, "settings come in pairs"},
      {"bad element name", "cave Q\nlevel 1\nexplosion Gold\n", 3, "explosion takes an element name"},
      {"levels out of order", "cave Q\nlevel 2\nlevel 1\n", 3, "levels must come in order 1 to 5"},
      {"unknown map char", "cave Q\nmap\n" + Rows(3, "WWWW") + "WWZW\n" + Rows(8, "W"), 6,
       "unknown map character 'Z' at column 3"},
      {"long map row", "cave Q\nmap\n" + Rows(1, std::string(21, 'W')) + Rows(11, "W"), 3,
       "map row is longer than 20 cells"},
      {"bad escape", "cave Q\nmap\nW{zz}W\n" + Rows(11, "W"), 3, "bad escape in map row at column 2"},
      {"short map", "cave Q\nmap\nWWW\n", 2, "map has 1 rows, expected 12"},
      {"bad move", "cave Q\ndemo\nmoves R*5 Q\n", 3, "unknown move \"Q\""},
      {"bad demo byte", "cave Q\ndemo\nbytes 0c 4g\n", 3, "bytes are two hex digits each"},
      {"demo too long", "cave Q\ndemo\nmoves " + Repeat(301, "R L ") + "\n", 0,
       "the demo needs 603 input bytes, at most 600 fit"},
      {"both moves and bytes", "cave Q\ndemo\nmoves R\nbytes 00\n", 0, "gives both moves and bytes"},
      {"demo level above 5", "cave Q\ndemo\nlevel 6\n", 3, "demo level takes a number 1..5"},
      {"demo level 0", "cave Q\ndemo\nlevel 0\n", 3, "demo level takes a number 1..5"},
      {"stray line", "cave Q\ntime 40\n", 2, "\"time\" outside a level or demo"},
      {"second map", "cave Q\n" + kIntermissionMap + kIntermissionMap, 15, "the cave has a second map"},
  };
  for (const BadCase& c : cases) {
    CaveSource out;
    std::vector<SourceError> errors;
    // Caves are numbered from 0 for A, so 16 is Q.
    EXPECT_FALSE(ParseCaveSource(c.text, "Q.cave", 16, out, errors)) << c.what;
    // Must be an ASSERT, because the checks below read errors[0]. It also ends the test, so the
    // cases after a failing one do not run.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors[0].file, "Q.cave") << c.what;
    EXPECT_EQ(errors[0].line, c.line) << c.what << ": " << errors[0].Text();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.what << ": " << errors[0].Text();
  }
}

TEST(SourceErrors, ErrorTextReadsFileColonLine) {
  CaveSource out;
  std::vector<SourceError> errors;
  ParseCaveSource("cave A\nlevel 1\npushing lots\n", "levels/A.cave", 0, out, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Text(), "levels/A.cave:3: pushing takes a number 0..255, not \"lots\"");
}

TEST(SourceErrors, SetFileFaults) {
  // The long name has 21 letters, one over the limit. Offset 95999 is the last byte of a
  // 96000-byte set, so the first free byte still fits and the second does not.
  const BadCase cases[] = {
      {"unknown key", "colour red\n", 1, "unknown set setting \"colour\""},
      {"bad continue", "continue cave Z level 1 lives 0 score 0\n", 1, "bad continue point"},
      {"long name", "entry 1 score 5 name \"ABCDEFGHIJKLMNOPQRSTU\"\n", 1, "at most 20 characters"},
      {"unterminated", "entry 1 score 5 name \"ABC\n", 1, "unterminated quoted text"},
      {"free past end", "free 95999 01 02\n", 1, "free bytes run past the end"},
  };
  for (const BadCase& c : cases) {
    SetSource out;
    std::vector<SourceError> errors;
    EXPECT_FALSE(ParseSetSource(c.text, "set.txt", out, errors)) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors[0].line, c.line) << c.what;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.what << ": " << errors[0].Text();
  }
}

TEST(SourceErrors, ShortRowsAndLevelsInheritWithoutComplaint) {
  // Trailing blanks dropped by an editor are Space again; level 3 takes level 2.
  const std::string text = "cave Q\nmap\nWP\n" + Rows(11, "W   X") + "level 1\ntime 30\nlevel 2\ntime 25 slime 7\n";
  CaveSource out;
  std::vector<SourceError> errors;
  // The error text is only evaluated when the parse fails.
  ASSERT_TRUE(ParseCaveSource(text, "Q.cave", 16, out, errors)) << errors[0].Text();
  // The map is stored padded to its full 20 x 12 cells, though the rows in the text are shorter.
  EXPECT_EQ(out.map.size(), 240u);
  EXPECT_EQ(out.map[1], 50);   // InBox
  EXPECT_EQ(out.map[19], 0);   // padded
  // Index 2 is level 3, which the text never mentions. It takes time 25 from level 2, and the
  // slime value 7 carries on to level 5 at index 4. Inheritance only runs forward, so level 1
  // keeps the default slime.
  EXPECT_EQ(out.levels[2].params.row22[0], 25);
  EXPECT_EQ(out.levels[4].params.row22[9], 7);
  EXPECT_EQ(out.levels[0].params.row22[9], 18);  // the default slime
}

}  // namespace
}  // namespace gravlin

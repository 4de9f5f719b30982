/*
 * Exercises the INI reader and writer from text in memory up to files on disk: lookups, integer
 * parsing, in-place edits, and loading and saving with their failures. Most tests build a
 * ProfileFile from a literal and compare results with a table of expected values, where an empty
 * optional stands for "not found". The two tests that touch the disk each make their own temporary
 * folder, so no test depends on another or on a fixed order.
 */
#include "base/profile_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/tests/temp_dir.h"

namespace gravlin {
namespace {

TEST(ProfileFileTest, ReadsLikeTheClassicProfileReader) {
  // Each entry pins one parsing rule. The first "stop" wins over the later one, the second [menu]
  // section is not merged into the first, and only a matching pair of quotes is stripped, so Half
  // keeps its single one.
  const ProfileFile p(
      "; a comment line\r\n"
      "[Menu]\r\n"
      "Stop=Stop                    Q\r\n"
      "  start  =   Begin   \r\n"
      "Quoted=\"  padded  \"\r\n"
      "Single='x'\r\n"
      "Half=\"open\r\n"
      "Inline=value ; not a comment\r\n"
      "stop=second occurrence\r\n"
      "Empty=\r\n"
      "[menu]\r\n"
      "Late=in a second section of the same name\r\n"
      "[Editor]\r\n"
      "Random=Dice\r\n");
  struct Case {
    const char *section, *key;
    // An absent key and an empty value differ: "Empty=" must give an empty string, while Late and
    // Nowhere must give no value at all.
    std::optional<std::string> want;
  } cases[] = {
      {"Menu", "Stop", "Stop                    Q"},
      {"MENU", "STOP", "Stop                    Q"},
      {"Menu", "Start", "Begin"},
      {"Menu", "Quoted", "  padded  "},
      {"Menu", "Single", "x"},
      {"Menu", "Half", "\"open"},
      {"Menu", "Inline", "value ; not a comment"},
      {"Menu", "Empty", ""},
      {"Menu", "Late", std::nullopt},
      {"Editor", "Random", "Dice"},
      {"Editor", "Stop", std::nullopt},
      {"Nowhere", "Stop", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(p.Find(c.section, c.key), c.want) << c.section << "/" << c.key;
  EXPECT_EQ(p.GetString("Menu", "Missing", "fallback"), "fallback");
}

TEST(ProfileFileTest, TextsAreCutAt2047Characters) {
  const ProfileFile p("[A]\nK=" + std::string(5000, 'z') + "\n");
  EXPECT_EQ(p.Find("A", "K")->size(), 2047u);
}

TEST(ProfileFileTest, IntegersAreReadWholeOrNotAtAll) {
  struct Case {
    // Blanks around the number, a sign and the hex prefixes $ and 0x are accepted. Trailing
    // letters or a value outside 32 bits reject the whole text instead of giving the part that
    // could be read: 12abc is not 12.
    const char* text;
    std::optional<int32_t> want;
  } cases[] = {
      {"14", 14}, {" 150 ", 150}, {"-3", -3}, {"+7", 7}, {"$1F", 31}, {"0x10", 16},
      {"256", 256}, {"12abc", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
      {"99999999999", std::nullopt}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProfileInteger(c.text), c.want) << c.text;
  // The default stands in for unreadable text as well as for a missing key: Speed=junk gives 14,
  // and SoundOFF, which is not there, gives 0.
  const ProfileFile p("[Config]\nSpeed=junk\nZoom=2\n");
  EXPECT_EQ(p.GetInteger("Config", "Speed", 14), 14);
  EXPECT_EQ(p.GetInteger("Config", "Zoom", 1), 2);
  EXPECT_EQ(p.GetInteger("Config", "SoundOFF", 0), 0);
}

TEST(ProfileFileTest, SetReplacesInPlaceAddsMissingKeysAndSections) {
  // The blank line before [Data] matters: Speed must land directly after Other=1, not behind the
  // blank line. A replaced key takes the caller's spelling, so Open becomes OPEN.
  ProfileFile p("; keep me\n[Config]\nOpen=old\nOther=1\n\n[Data]\nMusic=m.mid\n");
  p.Set("config", "OPEN", "new");
  p.Set("Config", "Speed", "14");
  p.Set("Data", "Fonts", "f.gvg");
  p.Set("Extra", "Key", "v");
  EXPECT_EQ(p.Text(),
            "; keep me\n[Config]\nOPEN=new\nOther=1\nSpeed=14\n\n[Data]\nMusic=m.mid\nFonts=f.gvg\n\n[Extra]\nKey=v\n");
  // Parsing the output again shows that the written form is one the reader accepts, the new
  // section included.
  const ProfileFile again(p.Text());
  EXPECT_EQ(again.GetString("Config", "Open", ""), "new");
  EXPECT_EQ(again.GetString("Extra", "Key", ""), "v");
}

TEST(ProfileFileTest, LoadAndSaveGoThroughFiles) {
  namespace fs = std::filesystem;
  const test::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string path = (dir / "Gravlin.ini").string();
  EXPECT_FALSE(ProfileFile::Load(path).Find("Config", "Open"));  // missing file: defaults
  ProfileFile p;
  p.Set("Config", "Open", "/x/y.gvc");
  ASSERT_TRUE(p.Save(path));
  EXPECT_EQ(ProfileFile::Load(path).GetString("Config", "Open", ""), "/x/y.gvc");
  // The folder "missing" is never created, so the save has nowhere to put its file and must report
  // ENOENT below.
  EXPECT_FALSE(p.Save((dir / "missing" / "Gravlin.ini").string()));
  // A failure names the file and the reason.
  FileProblem problem;
  EXPECT_FALSE(p.Save((dir / "missing" / "Gravlin.ini").string(), &problem));
  const std::string error = FileFailure(problem);
  EXPECT_NE(error.find("Gravlin.ini"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

// Files are read in pieces up to a limit of 16 MB: a key past the first
// piece is found, one past the limit is not.
TEST(ProfileFileTest, LongFilesAreReadWholeUpToTheLimit) {
  namespace fs = std::filesystem;
  const test::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string path = (dir / "long.ini").string();
  const size_t limit = 16u << 20;
  struct Case {
    size_t padding;  // comment bytes before the section
    bool found;
  } cases[] = {{200u << 10, true}, {limit - 100, true}, {limit, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.padding);
    {
      // The inner block closes the stream, and so flushes it, before Load opens the same path.
      // Truncating drops the file of the previous case.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      // The semicolon and the line break account for the 2 subtracted, so the section starts
      // exactly at offset padding. It takes 20 bytes: with limit - 100 it ends 80 bytes before the
      // limit, with limit it starts at the first byte beyond.
      out << ';' << std::string(c.padding - 2, 'x') << '\n' << "[Config]\nOpen=a.gvc\n";
    }
    EXPECT_EQ(ProfileFile::Load(path).GetString("Config", "Open", "") == "a.gvc", c.found);
  }
}

}  // namespace
}  // namespace gravlin

#include "settings/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/tests/temp_dir.h"

namespace gravlin {
namespace {


// Writes a language file into the test's own folder.
std::string WriteTemp(const test::TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = dir / name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(LanguageFileTest, NoFileGivesEveryDefault) {
  Language lang;
  lang.LoadLanguage("/nonexistent/English.ini");
  EXPECT_EQ(lang.Text("Menu", "Stop"), "Stop" + std::string(20, ' ') + "Q");
  EXPECT_EQ(lang.Text("Advanced", "AmoebaMax"), "Max amoeba size");
  for (const auto& t : LanguageTexts()) EXPECT_EQ(lang.Text(t.section, t.key), t.defaultText);
}

TEST(LanguageFileTest, AFileChangesOnlyWhatItDefines) {
  const test::TempDir dir;
  Language lang;
  lang.LoadLanguage(WriteTemp(dir, "one.ini", "[editor]\nrandom=Zufall\n"));
  EXPECT_EQ(lang.Text("Editor", "Random"), "Zufall");
  for (const auto& t : LanguageTexts()) {
    if (t.section == "Editor" && t.key == "Random") continue;
    EXPECT_EQ(lang.Text(t.section, t.key), t.defaultText) << t.key;
  }
}

TEST(LanguageFileTest, KeysAreLookedUpPerSection) {
  Language lang;
  EXPECT_EQ(lang.Text("Items", "Explosion"), "Explosion regular");
  EXPECT_EQ(lang.Text("Advanced", "Explosion"), "Regular explosion");
  EXPECT_EQ(lang.Text("Items", "Slime"), "Slime");
  EXPECT_EQ(lang.Text("Advanced", "Slime"), "Slime permeability");
  EXPECT_EQ(lang.Text("Nowhere", "Slime"), "");
}

TEST(LanguageFileTest, BinaryJunkAndHugeLinesGiveDefaults) {
  const test::TempDir dir;
  std::string junk(100000, '\0');
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) & 0xFF);
  junk += "\n[Menu]\nStart=" + std::string(10000, 'S') + "\n";
  Language lang;
  lang.LoadLanguage(WriteTemp(dir, "junk.ini", junk));
  EXPECT_EQ(lang.Text("Menu", "Start").size(), 2047u);
  EXPECT_EQ(lang.Text("Menu", "Game"), "Game");
}

// The same German and French texts saved on Linux (UTF-8, with or without a
// byte-order mark) and by a Windows installation (Windows-1252) read alike.
TEST(LanguageFileTest, AccentedLettersFromUtf8AndWindowsFiles) {
  const test::TempDir dir;
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"utf8.ini", "[Editor]\nRandom=Zuf\xC3\xA4llig \xE2\x80\x9E" "neu\xE2\x80\x9C\n[Menu]\nStop=Arr\xC3\xAAt \xE2\x82\xAC\n"},
      {"bom.ini", "\xEF\xBB\xBF[Editor]\nRandom=Zuf\xC3\xA4llig \xE2\x80\x9E" "neu\xE2\x80\x9C\n[Menu]\nStop=Arr\xC3\xAAt \xE2\x82\xAC\n"},
      {"cp1252.ini", "[Editor]\r\nRandom=Zuf\xE4llig \x84neu\x93\r\n[Menu]\r\nStop=Arr\xEAt \x80\r\n"},
  };
  for (const Case& c : cases) {
    Language lang;
    lang.LoadLanguage(WriteTemp(dir, c.name, c.file));
    EXPECT_EQ(lang.Text("Editor", "Random"), "Zuf\xC3\xA4llig \xE2\x80\x9E" "neu\xE2\x80\x9C") << c.name;
    EXPECT_EQ(lang.Text("Menu", "Stop"), "Arr\xC3\xAAt \xE2\x82\xAC") << c.name;
    EXPECT_EQ(lang.Text("Menu", "Game"), "Game") << c.name;
  }
}

// One byte that is not UTF-8 anywhere in the file makes all of it Windows-1252.
TEST(LanguageFileTest, OneStrayByteMakesTheWholeFileWindows1252) {
  const test::TempDir dir;
  Language lang;
  lang.LoadLanguage(WriteTemp(dir, "mixed.ini", "[Editor]\nRandom=\xC3\xA4\n[Menu]\nStop=\xFC\n"));
  EXPECT_EQ(lang.Text("Editor", "Random"), "\xC3\x83\xC2\xA4");  // the two bytes as two letters
  EXPECT_EQ(lang.Text("Menu", "Stop"), "\xC3\xBC");
}

// The length limit of a text counts bytes; a letter cut in two by it goes.
TEST(LanguageFileTest, LongUtf8TextIsNotCutInsideALetter) {
  const test::TempDir dir;
  std::string text;
  while (text.size() < 3000) text += "\xC3\xA9";  // e acute, two bytes
  Language lang;
  lang.LoadLanguage(WriteTemp(dir, "long.ini", "[Menu]\nStart=" + text + "\n"));
  const std::string& got = lang.Text("Menu", "Start");
  EXPECT_EQ(got.size(), 2046u);  // the 1023 whole letters of the first 2047 bytes
  EXPECT_EQ(got.substr(got.size() - 2), "\xC3\xA9");
}

}  // namespace
}  // namespace gravlin

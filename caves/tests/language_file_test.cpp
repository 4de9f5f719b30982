/*
 * Checks that menu and editor texts fall back to their defaults unless a language file defines
 * them, that lookups go by section and key, and that damaged files do no harm to other texts.
 */
#include "caves/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gravlin {
namespace {

namespace fs = std::filesystem;

std::string WriteTemp(const std::string& name, const std::string& text) {
  const fs::path dir = fs::temp_directory_path() / ("gravlin-lang-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / name).string();
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is returned.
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
  Language lang;
  // Section and key are in lower case on purpose: they must still match Editor and Random.
  lang.LoadLanguage(WriteTemp("one.ini", "[editor]\nrandom=Zufall\n"));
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
  std::string junk(100000, '\0');
  // 7919 is odd, so the bytes run through all 256 values, including zeros and line breaks.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) & 0xFF);
  // The leading line break puts [Menu] on a line of its own after the junk.
  junk += "\n[Menu]\nStart=" + std::string(10000, 'S') + "\n";
  Language lang;
  lang.LoadLanguage(WriteTemp("junk.ini", junk));
  // Of the 10000 characters only the first 2047 are kept.
  EXPECT_EQ(lang.Text("Menu", "Start").size(), 2047u);
  EXPECT_EQ(lang.Text("Menu", "Game"), "Game");
}

}  // namespace
}  // namespace gravlin

// The settings file: defaults, the byte cuts and checks of the three numbers,
// junk of every kind, and the order of the keys written back.
#include <gtest/gtest.h>

#include "settings/folders.h"
#include "settings/config.h"
#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

// One row per stored text, giving the value the game runs with and the value the dialog shows.
// They differ once the speed passes the dialog's upper end of 32.
struct NumberCase {
  const char* stored;
  int speed;  // after the start-up check
  int dialogSpeed;
};

TEST(ConfigTest, SpeedIsCutToASignedByteAndChecked) {
  // The low byte is taken as signed first and checked afterwards. 150 becomes -106, which is out
  // of range and gives the default 14, while 300 becomes 44 and passes. -250 wraps round to 6. The
  // accepted range is 0 to 99, so 100 falls back too. "$0A" is read as hexadecimal, and text that
  // is no number gives the default.
  const NumberCase cases[] = {
      {"150", 14, 14}, {"-3", 14, 14}, {"0", 0, 0},   {"50", 50, 32}, {"99", 99, 32}, {"100", 14, 14},
      {"256", 0, 0},   {"300", 44, 32}, {"32", 32, 32}, {"abc", 14, 14}, {"$0A", 10, 10}, {"-250", 6, 6},
  };
  for (const auto& c : cases) {
    const Config cfg = ReadConfig(ProfileFile(std::string("[Config]\nSpeed=") + c.stored + "\n"), "/g/");
    EXPECT_EQ(cfg.speed, c.speed) << c.stored;
    EXPECT_EQ(SpeedForDialog(cfg.speed), c.dialogSpeed) << c.stored;
  }
}

TEST(ConfigTest, SoundOffAndZoomAcceptOnlyTheirValuesAfterTheByteCut) {
  // Both texts go into one file, so each row tests the two keys independently. 257 and 258 cut to
  // 1 and 2 and are accepted; -1 and 3 stay outside and give 0 and Small.
  struct Case {
    const char* soundOff;
    const char* zoom;
    int wantSoundOff;
    Zoom wantZoom;
  } const cases[] = {
      {"1", "2", 1, Zoom::Large}, {"2", "3", 0, Zoom::Small},   {"257", "258", 1, Zoom::Large},
      {"-1", "0", 0, Zoom::Small}, {"0", "1", 0, Zoom::Small}, {"x", "", 0, Zoom::Small},
  };
  for (const auto& c : cases) {
    const Config cfg = ReadConfig(
        ProfileFile(std::string("[Config]\nSoundOFF=") + c.soundOff + "\nZoom=" + c.zoom + "\n"), "/g/");
    EXPECT_EQ(cfg.soundOff, c.wantSoundOff) << c.soundOff;
    EXPECT_EQ(cfg.zoom, c.wantZoom) << c.zoom;
  }
}

TEST(ConfigTest, MissingFileSectionsOrKeysGiveTheDefaultsUnderTheProgramFolder) {
  // The explicit length on the third text is needed because it starts with a NUL, where a plain C
  // string would end. The last one has a huge line before the section and a number far too long
  // for an integer.
  const std::string junk[] = {
      "",
      "[Data]\nFonts=/x/f.gvg\n",
      std::string("\x00\xff\x01[Config\n=\n[[[]]]\nSpeed\n", 24),
      std::string(100000, 'A') + "\n[Config]\nZoom=" + std::string(5000, '9') + "\n",
  };
  for (const auto& text : junk) {
    const Config c = ReadConfig(ProfileFile(text), "/prog/");
    EXPECT_EQ(c.open, "");
    EXPECT_EQ(c.language, "/prog/languages/English.ini");
    EXPECT_EQ(c.speed, 14);
    EXPECT_EQ(c.soundOff, 0);
    EXPECT_EQ(c.zoom, Zoom::Small);
    EXPECT_EQ(c.graph32, "/prog/data/Gravlin/32x32.gvg");
    EXPECT_EQ(c.graph40, "/prog/data/Gravlin/40x40.gvg");
    EXPECT_EQ(c.sounds, "/prog/data/Gravlin/Sounds.gvw");
    EXPECT_EQ(c.music, "/prog/data/Gravlin/Gravlin.mid");
  }
  // The fonts path is checked apart from the loop because the second text sets it, so the four
  // texts share no common value. It also shows that a file without [Config] still has its [Data]
  // read.
  EXPECT_EQ(ReadConfig(ProfileFile(junk[1]), "/prog/").fonts, "/x/f.gvg");
}

TEST(ConfigTest, WritesTheTenKeysInOrderAndKeepsForeignLines) {
  test::ProgramFolder dir;
  const std::string path = dir / "Gravlin.ini";
  // The file exists before the save, with a comment, a key the program does not know and an old
  // zoom, so the save has to merge into it rather than replace it.
  test::WriteText(path, "; mine\n[Config]\nZoom=1\nExtra=kept\n");
  Config c;
  c.open = "/sets/a.gvc";
  c.language = "/l/English.ini";
  c.speed = 7;
  c.soundOff = 1;
  c.zoom = Zoom::Large;
  c.graph32 = "g32";
  c.graph40 = "g40";
  c.fonts = "f";
  c.sounds = "s";
  c.music = "m";
  ASSERT_TRUE(SaveConfig(path, c));
  const ProfileFile f = ProfileFile::Load(path);
  EXPECT_EQ(f.GetString("Config", "Extra", ""), "kept");
  EXPECT_EQ(f.GetString("Config", "Zoom", ""), "2");  // the zoom is kept as its number
  const Config back = ReadConfig(f, "/other/");
  EXPECT_EQ(back.open, c.open);
  EXPECT_EQ(back.speed, 7);
  EXPECT_EQ(back.soundOff, 1);
  EXPECT_EQ(back.zoom, Zoom::Large);
  EXPECT_EQ(back.music, "m");
  const std::string text = f.Text();
  // Zoom is not in this list: its line was in the file before the save, so its place says nothing
  // about the order of newly added keys.
  const char* order[] = {"Open=", "Language=", "Speed=", "SoundOFF=", "Graph32=", "Graph40=", "Fonts=", "Sounds=", "Music="};
  size_t at = 0;
  for (const char* key : order) {
    // Each search starts at the previous hit, so a key written too early is not found and the
    // assertion names it.
    const size_t found = text.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  EXPECT_EQ(text.find("; mine"), 0u);
}

TEST(ConfigTest, TheWindowsSizeStateAndScalingComeBackAndBadValuesGiveTheDefaults) {
  // An empty expected value means the default window settings. Width and height stand or fall
  // together: one side missing, negative or as large as 20000 drops both. The two switches take 1
  // as on, while 2 and "yes" leave them off.
  struct Case {
    const char* text;
    WindowSettings expected;
  } const cases[] = {
      {"", {}},
      {"[Window]\nWidth=1000\nHeight=700\nMaximised=1\nSmooth=1\n", {1000, 700, true, true}},
      {"[Window]\nWidth=1000\n", {}},  // a size needs both sides
      {"[Window]\nWidth=-5\nHeight=700\nMaximised=2\nSmooth=yes\n", {}},
      {"[Window]\nWidth=20000\nHeight=700\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadConfig(ProfileFile(std::string(c.text)), "/p/").window, c.expected) << c.text;
  Config c;
  c.window = {1234, 567, true, true};
  ProfileFile f;
  StoreConfig(f, c);
  EXPECT_EQ(ReadConfig(f, "/p/").window, c.window);
  // The window section has to follow the last of the older keys in the text.
  EXPECT_LT(f.Text().find("Music="), f.Text().find("[Window]"));
}

TEST(PathsTest, WindowsPathsAndCaseDifferencesAreFound) {
  test::ProgramFolder dir;
  test::WriteText(dir / "Languages/English.ini", "x");
  // A relative path is joined to the folder with its backslashes turned into slashes, but its case
  // is left alone. Finding the real spelling on disk is the work of LocateFile below.
  EXPECT_EQ(PortableFolders("/p").Resolve("languages\\English.ini"), "/p/languages/English.ini");
  EXPECT_EQ(PortableFolders("/p").Resolve("/abs/x"), "/abs/x");
  EXPECT_EQ(LocateFile(dir / "languages/english.INI"), dir / "Languages/English.ini");
  // With nothing to match, the path comes back as it was given, so the caller still has a name to
  // report or create.
  EXPECT_EQ(LocateFile(dir / "nothing/here.ini"), dir / "nothing/here.ini");
  EXPECT_EQ(CaveSetTitleOf("/x/Levels/caves.gvc"), "caves");
  EXPECT_EQ(CaveSetTitleOf("/x/abc"), "");
}

TEST(ConfigTest, TheLocaleChoosesTheLanguageFile) {
  // The three variables are tried in the order of the fields, and the first that is neither unset
  // nor empty decides. With es_ES in the second and de_DE in the third the answer is Spanish. The
  // language part must match whole, so dex_DE is not German, and a language without a file of its
  // own gives English.
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    std::string name;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "German"},
      {nullptr, nullptr, "fr_CA", "French"},
      {nullptr, nullptr, "es", "Spanish"},
      {nullptr, "es_ES.UTF-8", "de_DE.UTF-8", "Spanish"},
      {"fr_FR@euro", "es_ES", "de_DE", "French"},
      {"", "", "de_AT.UTF-8", "German"},
      {nullptr, nullptr, "nl_NL.UTF-8", "English"},
      {nullptr, nullptr, "C.UTF-8", "English"},
      {nullptr, nullptr, nullptr, "English"},
      {nullptr, nullptr, "dex_DE", "English"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocaleLanguageName(c.lcAll, c.lcMessages, c.lang), c.name) << (c.lang ? c.lang : "unset");
  // Stands in for the test whether a file exists, so no folder is needed; only the German file is
  // there, and French therefore falls back to English.
  const auto onlyGerman = [](const std::string& p) { return p == "/d/languages/German.ini"; };
  EXPECT_EQ(LocaleLanguagePath("/d/", "German", onlyGerman), "/d/languages/German.ini");
  EXPECT_EQ(LocaleLanguagePath("/d/", "French", onlyGerman), "/d/languages/English.ini");
}

TEST(ConfigTest, PathsInsideTheFoldersAreStoredRelative) {
  test::ProgramFolder user;
  test::ProgramFolder data;
  Folders f;
  f.data = data.folder();
  f.user = user.folder();
  test::WriteText(f.data + "languages/German.ini", "[Menu]\n");
  test::WriteText(f.data + "Levels/Shipped.gvc", "x");
  test::WriteText(f.data + "Levels/Both.gvc", "x");
  test::WriteText(f.user + "Levels/Both.gvc", "x");
  test::WriteText(f.user + "Levels/Mine.gvc", "x");
  // A path is stored relative only if resolving it again leads to the same file. Both.gvc lies in
  // both folders and the user's folder is looked in first, so the copy in the data folder has to
  // keep its full path.
  struct Case {
    std::string path, stored;
  } cases[] = {
      {f.data + "languages/German.ini", "languages/German.ini"},
      {f.data + "Levels/Shipped.gvc", "Levels/Shipped.gvc"},
      {f.user + "Levels/Mine.gvc", "Levels/Mine.gvc"},
      {f.user + "Levels/Both.gvc", "Levels/Both.gvc"},
      // Written relative it would read back as the player's copy.
      {f.data + "Levels/Both.gvc", f.data + "Levels/Both.gvc"},
      {"/elsewhere/music.mid", "/elsewhere/music.mid"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredPath(f, c.path), c.stored) << c.path;
    // The round trip is the rule that matters to a reader of the settings. The empty path means
    // that nothing is set, so it is left out.
    if (!c.path.empty()) {
      EXPECT_EQ(f.Resolve(StoredPath(f, c.path)), c.path);
    }
  }
}

}  // namespace
}  // namespace gravlin

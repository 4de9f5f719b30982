/*
 * Checks how the game picks its folders and fills them at the first start. Each test builds a
 * small tree in a temporary folder, passes the program folder and a made-up user environment to
 * ChooseFolders, or sets up Folders by hand, and compares the resulting paths. The later tests
 * also run PrepareUserFolders and look at the files it leaves or the problems it reports. The real
 * home folder and environment variables are not passed in.
 */
#include "settings/folders.h"
#include "settings/failure_words.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// The configured folders under the prefix (cmake/Layout.cmake), with a '/'.
const std::string kGameDir = std::string(GRAVLIN_INSTALL_GAMEDIR) + "/";
const std::string kDataDir = std::string(GRAVLIN_INSTALL_DATA) + "/";

// A fresh folder standing for a prefix, a home or a program folder.
class TempFolder {
 public:
  // mkdtemp replaces the six X's in the buffer it is given, which is why the template is a
  // writable string. The slash added here lets operator/ simply append a name.
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "gravlin-folders-XXXXXX").string();
    path_ = std::string(mkdtemp(tmpl.data())) + "/";
  }
  ~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing, which would end
    // the program from inside a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return path_ + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Makes the parent folders first, so tests can name nested paths directly. The stream is a
// temporary, closed at the end of the statement, so the text is on disk when the function returns.
void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty text, so a comparison with expected content fails
// for a missing file too.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FoldersTest, TheProgramFolderDecidesBetweenPortableAndInstalled) {
  struct Case {
    const char* name;
    const char* file;  // written into the program folder, or nullptr
    bool installed;
  } cases[] = {
      {"portable marker", "portable", false},
      {"writable settings", "Gravlin.ini", false},
      {"nothing beside the program", nullptr, true},
      {"a settings folder, not a file", "Gravlin.ini/x", true},
  };
  for (const Case& c : cases) {
    TempFolder prefix;
    const std::string bin = prefix / kGameDir;
    fs::create_directories(bin);
    // For "Gravlin.ini/x" this makes Gravlin.ini a folder, which must not count as portable
    // settings.
    if (c.file) Write(bin + c.file, "");
    const Folders f = ChooseFolders(bin, UserEnvironment{prefix / "home", "", ""});
    EXPECT_EQ(f.installed, c.installed) << c.name;
    EXPECT_EQ(f.program, bin) << c.name;
    if (c.installed) {
      EXPECT_EQ(f.data, prefix / kDataDir) << c.name;
      EXPECT_EQ(f.ConfigFile(), prefix / "home/.config/gravlin/Gravlin.ini") << c.name;
      EXPECT_EQ(f.Levels(), prefix / "home/.local/share/gravlin/Levels/") << c.name;
      EXPECT_EQ(f.Unpack(), prefix / "home/.local/share/gravlin/Unpack/") << c.name;
    } else {
      EXPECT_EQ(f.data, bin) << c.name;
      EXPECT_EQ(f.ConfigFile(), bin + "Gravlin.ini") << c.name;
      EXPECT_EQ(f.Levels(), bin + "Levels/") << c.name;
      EXPECT_EQ(f.Packs(), bin + "data/") << c.name;
    }
  }
}

// The rows cover empty variables, absolute ones with and without a final slash, and relative ones,
// which are ignored in favour of the home folder. Expected paths end in exactly one slash.
TEST(FoldersTest, XdgVariablesReplaceTheHomeFoldersOnlyWhenAbsolute) {
  struct Case {
    UserEnvironment env;
    const char *config, *user;
  } cases[] = {
      {{"/h", "", ""}, "/h/.config/gravlin/", "/h/.local/share/gravlin/"},
      {{"/h/", "/cfg", "/dat/"}, "/cfg/gravlin/", "/dat/gravlin/"},
      {{"/h", "relative/cfg", "./dat"}, "/h/.config/gravlin/", "/h/.local/share/gravlin/"},
  };
  TempFolder prefix;
  fs::create_directories(prefix / kGameDir);
  for (const Case& c : cases) {
    const Folders f = ChooseFolders(prefix / kGameDir, c.env);
    EXPECT_EQ(f.config, c.config);
    EXPECT_EQ(f.user, c.user);
  }
}

TEST(FoldersTest, RelativeSettingsPathsPreferThePlayersCopy) {
  TempFolder root;
  // The folders are set by hand, each with a name of its own, so a result shows which one Resolve
  // chose.
  Folders f{true, root / "bin/", root / "share/", root / "cfg/", root / "user/"};
  Write(root / "user/Levels/Gravlin.gvc", "mine");
  Write(root / "share/Levels/Gravlin.gvc", "shipped");
  Write(root / "share/Levels/Other.gvc", "shipped");
  EXPECT_EQ(f.Resolve("Levels/Gravlin.gvc"), root / "user/Levels/Gravlin.gvc");
  // Backslashes in a settings path are turned into slashes, and a set the player has no copy of
  // comes from the shipped folder.
  EXPECT_EQ(f.Resolve("Levels\\Other.gvc"), root / "share/Levels/Other.gvc");
  // This file exists in neither folder; the answer is then the path in the shipped data.
  EXPECT_EQ(f.Resolve("data\\Gravlin\\Fonts.gvg"), root / "share/data/Gravlin/Fonts.gvg");
  EXPECT_EQ(f.Resolve("/abs/x.gvc"), "/abs/x.gvc");
  EXPECT_EQ(f.Resolve(""), "");
  EXPECT_EQ(PortableFolders(root.path()).Resolve("Levels/Gravlin.gvc"), root / "Levels/Gravlin.gvc");
}

TEST(FoldersTest, FirstStartCopiesTheShippedSetsAndSettingsButNeverOverwrites) {
  TempFolder root;
  Write(root / (kDataDir + "Levels/Gravlin.gvc"), "shipped set");
  Write(root / (kDataDir + "Levels/Extra.GVC"), "extra set");
  // Has neither spelling of the set extension, so it must stay behind, while Extra.GVC shows that
  // upper case counts.
  Write(root / (kDataDir + "Levels/notes.txt"), "not a set");
  Write(root / (kDataDir + "Gravlin.ini"), "[Config]\nOpen=Levels/Gravlin.gvc\n");
  fs::create_directories(root / kGameDir);
  const Folders f = ChooseFolders(root / kGameDir, UserEnvironment{root / "home", "", ""});
  ASSERT_TRUE(f.installed);

  EXPECT_TRUE(PrepareUserFolders(f).empty());
  EXPECT_EQ(Read(f.Levels() + "Gravlin.gvc"), "shipped set");
  EXPECT_EQ(Read(f.Levels() + "Extra.GVC"), "extra set");
  EXPECT_FALSE(fs::exists(f.Levels() + "notes.txt"));
  EXPECT_EQ(Read(f.ConfigFile()), "[Config]\nOpen=Levels/Gravlin.gvc\n");
  EXPECT_EQ(f.Resolve("Levels/Gravlin.gvc"), f.Levels() + "Gravlin.gvc");

  // The player's scores and settings survive the next start.
  Write(f.Levels() + "Gravlin.gvc", "set with scores");
  Write(f.ConfigFile(), "[Config]\nSpeed=20\n");
  // The second run finds both files changed since the first and must leave them as they are.
  EXPECT_TRUE(PrepareUserFolders(f).empty());
  EXPECT_EQ(Read(f.Levels() + "Gravlin.gvc"), "set with scores");
  EXPECT_EQ(Read(f.ConfigFile()), "[Config]\nSpeed=20\n");

  // A portable game has no user folders to prepare, so no problem is reported.
  EXPECT_TRUE(PrepareUserFolders(PortableFolders(root / kGameDir)).empty());
}

TEST(FoldersTest, FoldersThatCannotBeMadeAreNamedWithTheReason) {
  TempFolder root;
  Write(root / (kDataDir + "Levels/Gravlin.gvc"), "shipped set");
  Write(root / (kDataDir + "Gravlin.ini"), "[Config]\n");
  // A plain file stands where a parent folder is needed, so creating anything below it fails with
  // "Not a directory".
  Write(root / "blocked", "a file where the folders should be");
  fs::create_directories(root / kGameDir);
  const Folders f = ChooseFolders(root / kGameDir, UserEnvironment{root / "home", root / "blocked/cfg", root / "blocked/dat"});
  std::vector<std::string> problems;
  // A default Language gives the built-in wording that the checks below search for.
  for (const FolderProblem& p : PrepareUserFolders(f)) problems.push_back(FolderProblemText(Language(), p));
  // Stops the test here on a wrong count, since the next lines index both entries: settings first,
  // then levels.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find(root / "blocked/cfg/gravlin/"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("Not a directory. The settings are not saved."), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find(root / "blocked/dat/gravlin/Levels/"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("played from " + root / (kDataDir + "Levels/")), std::string::npos) << problems[1];
  // The game still finds the shipped set to play.
  EXPECT_EQ(f.Resolve("Levels/Gravlin.gvc"), root / (kDataDir + "Levels/Gravlin.gvc"));
}

}  // namespace
}  // namespace gravlin

// cmake --install into a fresh prefix gives a game that finds its data from
// its own folder, starts with a fresh HOME, copies the shipped set there and
// writes nothing under the prefix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dist/tests/run_program.h"
#include "shell/app/device_loader.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "gravlin-install-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    prefix_ = root_ / "usr";
    home_ = root_ / "home";
    fs::create_directories(home_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool Have(const char* tool) { return test::RunCommand(std::string("command -v ") + tool).status == 0; }
  // Every file under the prefix with its size and time.
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Snapshot() {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::recursive_directory_iterator(prefix_))
      if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
    return files;
  }
  // Where the configured layout puts the game and the tools.
  static std::string Game(const char* name) { return std::string(GRAVLIN_INSTALL_GAMEDIR) + "/" + name; }
  static std::string Tool(const char* name) { return std::string(GRAVLIN_INSTALL_TOOLDIR) + "/" + name; }
  std::string InHome() const {
    return "env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME=" + home_.string() + " SDL_AUDIODRIVER=dummy ";
  }

  fs::path root_, prefix_, home_;
};

TEST_F(InstallTest, InstalledFilesAreCompleteAndValid) {
  const test::Run install =
      test::RunCommand(std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR + " --prefix " + prefix_.string());
  ASSERT_EQ(install.status, 0) << install.err;
  const std::string data = std::string(GRAVLIN_INSTALL_DATA) + "/";
  const std::string share = std::string(GRAVLIN_INSTALL_DATADIR) + "/";
  const std::string man = std::string(GRAVLIN_INSTALL_MANDIR) + "/";
  std::vector<std::string> files = {
      Game("gravlin"), Tool("gravconv"), Tool("gravpack"), Tool("gravcave"),
      data + "data/Gravlin/32x32.gvg", data + "data/Gravlin/40x40.gvg", data + "data/Gravlin/Fonts.gvg",
      data + "data/Gravlin/Sounds.gvw", data + "data/Gravlin/Gravlin.mid", data + "tiles/01.bmp",
      data + "tiles/24.bmp", data + "Levels/Gravlin.gvc", data + "Levels/Undermine.gvc", data + "Gravlin.ini",
      share + "applications/org.gravlin.Gravlin.desktop", share + "applications/org.gravlin.Gravconv.desktop",
      share + "metainfo/org.gravlin.Gravlin.metainfo.xml", share + "icons/hicolor/16x16/apps/gravlin.png",
      share + "icons/hicolor/256x256/apps/gravlin.png", share + "icons/hicolor/48x48/apps/gravconv.png",
      share + "icons/hicolor/scalable/apps/gravlin.svg", share + "icons/hicolor/scalable/apps/gravconv.svg",
      share + "mime/packages/gravlin.xml", man + "man6/gravlin.6", man + "man1/gravconv.1",
      man + "man1/gravpack.1", man + "man1/gravcave.1"};
  // Each language's texts and the player's guide in it.
  for (const char* language : {"English", "German", "French", "Spanish"}) {
    files.push_back(data + "languages/" + language + ".ini");
    files.push_back(data + "guide/" + language + ".html");
  }
  for (const std::string& file : files)
    EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
  // The game alone in its folder, the tools in theirs.
  if (std::string(GRAVLIN_INSTALL_GAMEDIR) != GRAVLIN_INSTALL_TOOLDIR) {
    for (const char* tool : {"gravconv", "gravpack", "gravcave"}) EXPECT_FALSE(fs::exists(prefix_ / Game(tool))) << tool;
  }
  // The installed game finds its device module from its own folder.
  std::string why;
  EXPECT_NE(OpenDeviceModule(DeviceModuleCandidates((prefix_ / GRAVLIN_INSTALL_GAMEDIR).string() + "/"), &why),
            nullptr)
      << why;
  EXPECT_FALSE(fs::exists(prefix_ / GRAVLIN_INSTALL_GAMEDIR / "Gravlin.ini"));
  EXPECT_FALSE(fs::exists(prefix_ / GRAVLIN_INSTALL_GAMEDIR / "portable"));
  for (const char* set : {"Gravlin.gvc", "Undermine.gvc"})
    EXPECT_EQ(fs::file_size(prefix_ / data / "Levels" / set), 96000u) << set;
  // The icons are stored compressed: a 256-pixel icon is far below its raw 256 KB.
  EXPECT_LT(fs::file_size(prefix_ / share / "icons/hicolor/256x256/apps/gravlin.png"), 64u * 1024);

  if (Have("desktop-file-validate")) {
    const test::Run r = test::RunCommand("desktop-file-validate " + (prefix_ / share / "applications").string() +
                                         "/org.gravlin.Gravlin.desktop " + (prefix_ / share / "applications").string() +
                                         "/org.gravlin.Gravconv.desktop");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
  } else {
    ADD_FAILURE() << "desktop-file-validate is missing (scripts/install-deps.sh installs it)";
  }
  if (Have("appstreamcli")) {
    const test::Run r = test::RunCommand("appstreamcli validate --pedantic --no-net " +
                                         (prefix_ / share / "metainfo/org.gravlin.Gravlin.metainfo.xml").string());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
  } else {
    ADD_FAILURE() << "appstreamcli is missing (scripts/install-deps.sh installs it)";
  }
  // The file types: well-formed, and the cave set's type is the one the
  // game's desktop entry opens.
  for (const char* xml : {"mime/packages/gravlin.xml", "icons/hicolor/scalable/apps/gravlin.svg",
                          "icons/hicolor/scalable/apps/gravconv.svg"}) {
    const test::Run r = test::RunCommand("xmllint --noout " + (prefix_ / share / xml).string());
    EXPECT_EQ(r.status, 0) << xml << ": " << r.err;
  }
  const fs::path mime = root_ / "mime";
  fs::create_directories(mime / "packages");
  fs::copy_file(prefix_ / share / "mime/packages/gravlin.xml", mime / "packages/gravlin.xml");
  const test::Run update = test::RunCommand("update-mime-database " + mime.string());
  ASSERT_EQ(update.status, 0) << update.err;
  const std::string globs = test::Slurp((mime / "globs2").string());
  for (const char* glob : {"application/x-gravlin-cave-set:*.gvc", "application/x-gravlin-cave:*.gvl",
                           "application/x-gravlin-graphics-pack:*.gvg", "application/x-gravlin-sound-pack:*.gvw"})
    EXPECT_NE(globs.find(glob), std::string::npos) << glob << " in\n" << globs;
  const std::string entry = test::Slurp((prefix_ / share / "applications/org.gravlin.Gravlin.desktop").string());
  EXPECT_NE(entry.find("\nMimeType=application/x-gravlin-cave-set;\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nStartupWMClass=Gravlin\n"), std::string::npos) << entry;
  // The converter is a tool, not a game, and opens the file it is given.
  const std::string converter = test::Slurp((prefix_ / share / "applications/org.gravlin.Gravconv.desktop").string());
  EXPECT_NE(converter.find("\nExec=gravconv %f\n"), std::string::npos) << converter;
  EXPECT_NE(converter.find("\nMimeType=application/x-gravlin-cave;\n"), std::string::npos) << converter;
  EXPECT_EQ(converter.find("Game;"), std::string::npos) << converter;

  for (const char* page : {"man6/gravlin.6", "man1/gravconv.1", "man1/gravpack.1", "man1/gravcave.1"}) {
    const test::Run r = test::RunCommand("groff -man -ww -z " + (prefix_ / man / page).string());
    EXPECT_EQ(r.status, 0) << page;
    EXPECT_EQ(r.err, "") << page;
  }

  // The installed game plays from a prefix it never writes to.
  const auto before = Snapshot();
  const std::string set = (prefix_ / data / "Levels/Gravlin.gvc").string();
  const test::Run replay = test::RunCommand(InHome() + (prefix_ / Game("gravlin")).string() + " --replay " + set);
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_NE(replay.out.find("\"end\": \"exit\""), std::string::npos) << replay.out;

  // The first start of the window copies the shipped set and settings into
  // HOME (killed outright: an ordinary end would write the settings back).
  test::RunCommand(InHome() + "QT_QPA_PLATFORM=offscreen timeout -s KILL 5 " + (prefix_ / Game("gravlin")).string());
  EXPECT_EQ(test::Slurp((home_ / ".local/share/gravlin/Levels/Gravlin.gvc").string()), test::Slurp(set));
  EXPECT_EQ(test::Slurp((home_ / ".config/gravlin/Gravlin.ini").string()),
            test::Slurp((prefix_ / data / "Gravlin.ini").string()));
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace gravlin

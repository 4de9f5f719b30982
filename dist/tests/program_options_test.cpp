// Every program answers --help and --version and refuses an unknown option
// without a display: the game must not reach its window toolkit for these.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "dist/tests/run_program.h"

namespace gravlin {
namespace {

// No display at all, and a platform plugin that would abort without one.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";

struct Program {
  const char* name;
  const char* path;
};

const Program kPrograms[] = {
    {"gravlin", GRAVLIN_BIN},
    {"gravconv", GRAVCONV_BIN},
    {"gravpack", GRAVPACK_BIN},
    {"gravcave", GRAVCAVE_BIN},
};

TEST(ProgramOptionsTest, HelpPrintsTheUsageOnStandardOutput) {
  for (const Program& p : kPrograms) {
    for (const char* option : {"--help", "-h"}) {
      const test::Run r = test::RunCommand(kNoDisplay + p.path + " " + option);
      EXPECT_EQ(r.status, 0) << p.name << " " << option << ": " << r.err;
      EXPECT_EQ(r.out.rfind("usage", 0), 0u) << p.name << ": " << r.out;
      EXPECT_NE(r.out.find(std::string(p.name) + " --help"), std::string::npos) << p.name << ": " << r.out;
      EXPECT_EQ(r.err, "") << p.name;
    }
  }
}

TEST(ProgramOptionsTest, VersionPrintsNameAndVersion) {
  for (const Program& p : kPrograms) {
    const test::Run r = test::RunCommand(kNoDisplay + p.path + " --version");
    EXPECT_EQ(r.status, 0) << p.name << ": " << r.err;
    EXPECT_EQ(r.out, std::string(p.name) + " " + GRAVLIN_VERSION_TEXT + "\n");
  }
}

TEST(ProgramOptionsTest, AnUnknownOptionIsRefusedWithOneLineAndStatusTwo) {
  for (const Program& p : kPrograms) {
    for (const char* args : {"--frobnicate", "-x somefile", "list --colour x.gvg"}) {
      const test::Run r = test::RunCommand(kNoDisplay + p.path + " " + args);
      EXPECT_EQ(r.status, 2) << p.name << " " << args;
      EXPECT_EQ(r.out, "") << p.name << " " << args;
      ASSERT_FALSE(r.err.empty()) << p.name << " " << args;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << p.name << ": " << r.err;
      EXPECT_EQ(r.err.rfind(std::string(p.name) + ": unknown option -", 0), 0u) << r.err;
    }
  }
}

TEST(ProgramOptionsTest, TheHeadlessModesOfTheGameNeedNoDisplay) {
  const std::string set = std::string(GRAVLIN_SHIPPED_SET);
  const test::Run replay = test::RunCommand(kNoDisplay + GRAVLIN_BIN + " --replay " + set + " --cave A");
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_NE(replay.out.find("\"cave\": \"A\""), std::string::npos) << replay.out;

  const std::string png = (std::filesystem::temp_directory_path() / "gravlin-options-").string() +
                          std::to_string(getpid()) + ".png";
  const test::Run render = test::RunCommand(kNoDisplay + GRAVLIN_BIN + " --render " + set +
                                            " --cave A --level 1 --frames 2 -o " + png);
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace gravlin

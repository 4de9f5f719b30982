// Every program answers --help and --version and refuses an unknown option
// without a display: the game must not reach its window toolkit for these.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dist/tests/run_program.h"

namespace gravlin {
namespace {

// No display at all, and a platform plugin that would abort without one.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";

// Ties the bare name a program prints about itself to the executable that is run. The tests
// compare output with name, while path only ever goes into the shell command line.
struct Program {
  const char* name;
  const char* path;
};

// The help, version and unknown-option tests loop over this table, so a program added here is held
// to all three. The two failure tests keep their own case tables, and a new program needs rows
// there as well.
const Program kPrograms[] = {
    {"gravlin", GRAVLIN_BIN},
    {"gravconv", GRAVCONV_BIN},
    {"gravpack", GRAVPACK_BIN},
    {"gravcave", GRAVCAVE_BIN},
};

// Both spellings must give the same result: status 0, the usage on standard output and nothing at
// all on standard error. A warning printed on the way to the usage would therefore fail the test.
TEST(ProgramOptionsTest, HelpPrintsTheUsageOnStandardOutput) {
  for (const Program& p : kPrograms) {
    for (const char* option : {"--help", "-h"}) {
      const test::Run r = test::RunCommand(kNoDisplay + p.path + " " + option);
      EXPECT_EQ(r.status, 0) << p.name << " " << option << ": " << r.err;
      // rfind with position 0 can match only at index 0, which makes it a "starts with" check. A
      // usage text that appears after some other output gives npos and fails.
      EXPECT_EQ(r.out.rfind("usage", 0), 0u) << p.name << ": " << r.out;
      // The usage has to show the program's own name in front of the option, for instance
      // "gravpack --help", so a text shared between programs without the name filled in would not
      // pass.
      EXPECT_NE(r.out.find(std::string(p.name) + " --help"), std::string::npos) << p.name << ": " << r.out;
      EXPECT_EQ(r.err, "") << p.name;
    }
  }
}

// The whole output is compared, so it must be exactly one line: name, one space, the build's
// version text and a newline.
TEST(ProgramOptionsTest, VersionPrintsNameAndVersion) {
  for (const Program& p : kPrograms) {
    const test::Run r = test::RunCommand(kNoDisplay + p.path + " --version");
    EXPECT_EQ(r.status, 0) << p.name << ": " << r.err;
    EXPECT_EQ(r.out, std::string(p.name) + " " + GRAVLIN_VERSION_TEXT + "\n");
  }
}

// The three argument lists put the unknown option in different places: alone as a long option, as
// a short option followed by an operand, and after a plain word. In the last case the complaint
// must still be about the option and not about the word "list", even for programs that have no
// such command.
TEST(ProgramOptionsTest, AnUnknownOptionIsRefusedWithOneLineAndStatusTwo) {
  for (const Program& p : kPrograms) {
    for (const char* args : {"--frobnicate", "-x somefile", "list --colour x.gvg"}) {
      const test::Run r = test::RunCommand(kNoDisplay + p.path + " " + args);
      EXPECT_EQ(r.status, 2) << p.name << " " << args;
      EXPECT_EQ(r.out, "") << p.name << " " << args;
      // This has to stop the test before the next check. On an empty string find gives npos and
      // size() - 1 wraps round to the same value, so the one-line check would pass with nothing
      // printed.
      ASSERT_FALSE(r.err.empty()) << p.name << " " << args;
      // The first newline must also be the last character, which means exactly one line, properly
      // ended.
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << p.name << ": " << r.err;
      // The expected text stops after a single dash so that it fits both "-x" and "--frobnicate".
      EXPECT_EQ(r.err.rfind(std::string(p.name) + ": bad command line: unknown option -", 0), 0u) << r.err;
    }
  }
}

// One convention for every program: "program: what failed: why" as the last
// line on standard error, status 1 when the work fails and 2 when the
// command line is wrong (then that line is all), "--" ends the options and
// "--option=value" gives an option its value.
TEST(ProgramOptionsTest, FailuresFollowOneConvention) {
  // The shipped set is a valid file, so a case that uses it can fail only through its other
  // arguments. The missing path lies in a folder that does not exist, so opening it fails for
  // certain.
  const std::string set = GRAVLIN_SHIPPED_SET;
  const std::string missing = "/nonexistent/gravlin-test";
  // Only the start of the line is kept because the rest may vary, such as the system's reason
  // after "cannot open". The exact wording is checked in FileFailuresSayWhy.
  struct Case {
    const char* program;
    std::string args;
    int status;
    std::string lastLine;  // how the last line of standard error starts
  } cases[] = {
      {GRAVLIN_BIN, "a.gvc b.gvc", 2, "gravlin: bad command line: "},
      {GRAVLIN_BIN, "--replay " + missing + ".gvc", 1, "gravlin: cannot open " + missing + ".gvc: "},
      {GRAVLIN_BIN, "--replay " + set + " --cave=Z", 2, "gravlin: bad command line: --cave takes a letter"},
      {GRAVLIN_BIN, "", 1, "gravlin: cannot open the window: "},
      {GRAVCONV_BIN, "--import=" + missing + ".prg -o x.gvc", 1, "gravconv: cannot open " + missing + ".prg: "},
      {GRAVCONV_BIN, "--import x.prg", 2, "gravconv: bad command line: missing -o OUTPUT"},
      {GRAVCONV_BIN, "", 1, "gravconv: cannot open the window: "},
      {GRAVPACK_BIN, "", 2, "gravpack: bad command line: no command given"},
      {GRAVPACK_BIN, "list", 2, "gravpack: bad command line: wrong number of arguments for list"},
      {GRAVPACK_BIN, "list " + missing + ".gvg", 1, "gravpack: list failed: "},
      {GRAVPACK_BIN, "list -- -named-like-an-option.gvg", 1, "gravpack: list failed: "},
      {GRAVCAVE_BIN, "frobnicate", 2, "gravcave: bad command line: unknown command frobnicate"},
      {GRAVCAVE_BIN, "play dir Z", 2, "gravcave: bad command line: CAVE is a letter"},
      {GRAVCAVE_BIN, "decompile " + missing + ".gvc out", 1, "gravcave: cannot open " + missing + ".gvc: "},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.program) + " " + c.args;
    const test::Run r = test::RunCommand(kNoDisplay + c.program + " " + c.args);
    EXPECT_EQ(r.status, c.status) << what << "\n" << r.err;
    ASSERT_FALSE(r.err.empty()) << what;
    // The search for the last line below skips one final character, taking it to be this newline.
    // Without it the last line would be cut at the wrong place.
    ASSERT_EQ(r.err.back(), '\n') << what;
    // Searching from size() - 2 steps over the closing newline. For "a\nb\n" the size is 4, the
    // search starts at index 2, finds the newline at 1, and the last line starts at 2. With a
    // single line rfind gives npos, and adding 1 wraps it to 0.
    const size_t lastStart = r.err.rfind('\n', r.err.size() - 2) + 1;  // 0 when there is one line
    EXPECT_EQ(r.err.compare(lastStart, c.lastLine.size(), c.lastLine), 0) << what << "\n" << r.err;
    // With status 1 other lines may come before the final one, as the import that reports an error
    // position does. A wrong command line gets no such allowance.
    if (c.status == 2) {
      EXPECT_EQ(lastStart, 0u) << what << ": one line\n" << r.err;
    }
  }
  // After "--" a name that looks like an option is a file: the line names it.
  const test::Run dashed = test::RunCommand(kNoDisplay + GRAVPACK_BIN + " list -- -named-like-an-option.gvg");
  // The table only checks the line up to "list failed: ", so the file name is looked for
  // separately here.
  EXPECT_NE(dashed.err.find("-named-like-an-option.gvg"), std::string::npos) << dashed.err;
  // --option=value works where the option takes a value.
  const test::Run joined = test::RunCommand(kNoDisplay + GRAVLIN_BIN + " --replay=" + set + " --cave=A");
  EXPECT_EQ(joined.status, 0) << joined.err;
  EXPECT_NE(joined.out.find("\"cave\": \"A\""), std::string::npos) << joined.out;
}

// A failure names the file and says why: the system's reason or the
// format's, once, in the program's one line.
TEST(ProgramOptionsTest, FileFailuresSayWhy) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folders. Ids
  // are reused, so whatever an earlier run left under this name is removed first.
  const fs::path dir = fs::temp_directory_path() / ("gravlin-failures-" + std::to_string(getpid()));
  fs::remove_all(dir);
  // A directory with a cave set's name: it exists, so the programs must report "Is a directory",
  // both when they read from it and when they are told to write to it.
  fs::create_directories(dir / "folder.gvc");
  fs::create_directories(dir / "empty");
  // Six bytes, the number that reappears in tooShort and in "position 6" further down. The
  // temporary stream is destroyed at the end of the statement, so the file is closed before any
  // program reads it.
  std::ofstream(dir / "short.gvc", std::ios::binary) << "GRAVLN";
  // A cave set under a C64 file name. The import has to recognise it by its contents, since the
  // extension says otherwise.
  fs::copy_file(GRAVLIN_SHIPPED_SET, dir / "ours.prg");
  const std::string set = GRAVLIN_SHIPPED_SET, at = dir.string() + "/";
  const std::string missing = at + "missing.gvc", folder = at + "folder.gvc", shortSet = at + "short.gvc";
  const std::string tooShort = "not a cave set: 6 bytes, a cave set has 96000 to 96127";
  struct Case {
    const char* program;
    std::string args;
    int status;
    std::string err;  // the whole of standard error
  } const cases[] = {
      {GRAVLIN_BIN, "--replay " + missing, 1, "gravlin: cannot open " + missing + ": No such file or directory\n"},
      {GRAVLIN_BIN, "--replay " + folder, 1, "gravlin: cannot open " + folder + ": Is a directory\n"},
      {GRAVLIN_BIN, "--replay " + shortSet, 1, "gravlin: cannot read " + shortSet + ": " + tooShort + "\n"},
      {GRAVLIN_BIN, "--render " + shortSet + " --cave A --level 1 -o " + at + "x.png", 1,
       "gravlin: cannot read " + shortSet + ": " + tooShort + "\n"},
      {GRAVLIN_BIN, "--render " + set + " --cave A --level 1 -o " + folder, 1,
       "gravlin: cannot write " + folder + ": Is a directory\n"},
      {GRAVCAVE_BIN, "decompile " + shortSet + " " + at + "out", 1,
       "gravcave: cannot read " + shortSet + ": " + tooShort + "\n"},
      {GRAVCAVE_BIN, "compile " + at + "empty " + at + "blank.gvc", 1,
       "gravcave: cannot read " + at + "empty: no cave sources in it (set.txt, A.cave .. T.cave)\n"},
      {GRAVCAVE_BIN, "compile " + at + "nothing " + at + "blank.gvc", 1,
       "gravcave: cannot open " + at + "nothing: No such file or directory\n"},
      {GRAVCONV_BIN, "--export-gvl " + folder + " --cave A --level 1 -o " + at + "x.gvl", 1,
       "gravconv: cannot open " + folder + ": Is a directory\n"},
      {GRAVCONV_BIN, "--import " + missing + " -o " + at + "x.gvc", 1,
       "gravconv: cannot open " + missing + ": No such file or directory\n"},
      {GRAVCONV_BIN, "--import " + at + "ours.prg -o " + at + "x.gvc", 1,
       "gravconv: cannot import " + at + "ours.prg: it is a Gravlin cave set, not C64 data (open it as a cave set)\n"},
      // A read past the end of a short file names where the file really ends.
      {GRAVCONV_BIN, "--import " + shortSet + " -o " + at + "x.gvc", 1,
       "ERROR: Unexpected end of file at position 6, import stopped!\ngravconv: import of " + shortSet +
           " stopped: an error in the cave data; " + at + "x.gvc holds what was decoded\n"},
      {GRAVCONV_BIN, "--export-gvl " + set + " --cave A --level 1 -o " + folder, 1,
       "gravconv: cannot write " + folder + ": Is a directory\n"},
      // Option errors name the option and what it wants.
      {GRAVLIN_BIN, "--replay", 2, "gravlin: bad command line: --replay needs a cave-set file (see gravlin --help)\n"},
      {GRAVLIN_BIN, "--replay " + set + " stray", 2,
       "gravlin: bad command line: unexpected argument stray (see gravlin --help)\n"},
      {GRAVLIN_BIN, "--render " + set + " --cave", 2,
       "gravlin: bad command line: --cave needs a letter A..T (see gravlin --help)\n"},
      {GRAVLIN_BIN, "--version extra", 2, "gravlin: bad command line: unexpected argument extra (see gravlin --help)\n"},
      {GRAVCAVE_BIN, "--help extra", 2, "gravcave: bad command line: unexpected argument extra (see gravcave --help)\n"},
      {GRAVCONV_BIN, "--import " + missing + " -o x.gvc stray", 2,
       "gravconv: bad command line: unexpected argument stray (see gravconv --help)\n"},
      {GRAVCONV_BIN, "--import " + missing + " -o", 2,
       "gravconv: bad command line: -o needs a file to write (see gravconv --help)\n"},
      {GRAVCAVE_BIN, "decompile " + set + " " + at + "out extra", 2,
       "gravcave: bad command line: unexpected argument extra (see gravcave --help)\n"},
      {GRAVCAVE_BIN, "play " + at + " A --level", 2,
       "gravcave: bad command line: --level needs a level 1..5 (see gravcave --help)\n"},
      {GRAVCAVE_BIN, "play " + at + " A stray", 2,
       "gravcave: bad command line: unexpected argument stray (see gravcave --help)\n"},
      {GRAVPACK_BIN, "list x.gvg extra", 2, "gravpack: bad command line: unexpected argument extra (see gravpack --help)\n"},
      {GRAVPACK_BIN, "list " + missing, 1, "gravpack: list failed: cannot open " + missing + ": No such file or directory\n"},
  };
  // All cases share one folder and run in table order, so a file written by one case is still
  // there for the later ones.
  for (const Case& c : cases) {
    const test::Run r = test::RunCommand(kNoDisplay + c.program + " " + c.args);
    EXPECT_EQ(r.status, c.status) << c.program << " " << c.args;
    // Equality over all of standard error, so an extra line, a reason given twice or a missing
    // newline fails, unlike the prefix check in FailuresFollowOneConvention.
    EXPECT_EQ(r.err, c.err) << c.program << " " << c.args;
  }
  // Both failing compile cases name this file as their output, and neither may leave one behind.
  EXPECT_FALSE(fs::exists(at + "blank.gvc"));

  // A file the user may not read; root reads anything, so it runs as nobody.
  const std::string locked = at + "locked.gvc";
  // The copy is a valid cave set, so the missing permission is the only thing that can make
  // opening it fail.
  fs::copy_file(GRAVLIN_SHIPPED_SET, locked);
  fs::permissions(locked, fs::perms::none);
  // The other user must be able to pass through the folder, or the refusal would come from the
  // folder and not from the locked file. Setting the mode explicitly makes this independent of the
  // umask.
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // This prefix goes in front of env, so the environment changes and the program both run as the
  // other user. The shell opens the output files before setpriv starts, so that user needs no
  // access to them.
  const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::pair<const char*, std::string> unreadable[] = {
      {GRAVLIN_BIN, "--replay " + locked},
      {GRAVCAVE_BIN, "decompile " + locked + " " + at + "out"},
      {GRAVCONV_BIN, "--import " + locked + " -o " + at + "x.gvc"},
  };
  for (const auto& [program, args] : unreadable) {
    const test::Run r = test::RunCommand(asUser + kNoDisplay + program + " " + args);
    // Messages start with the bare program name, so the folder part of the build path is dropped.
    const std::string name = fs::path(program).filename().string();
    EXPECT_EQ(r.status, 1) << program << " " << args;
    EXPECT_EQ(r.err, name + ": cannot open " + locked + ": Permission denied\n") << program << " " << args;
  }
  // Deleting a file depends on the folder's permissions and not on the file's own, so locked.gvc
  // needs no mode restored first.
  fs::remove_all(dir);
}

TEST(ProgramOptionsTest, TheHeadlessModesOfTheGameNeedNoDisplay) {
  const std::string set = std::string(GRAVLIN_SHIPPED_SET);
  const test::Run replay = test::RunCommand(kNoDisplay + GRAVLIN_BIN + " --replay " + set + " --cave A");
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_NE(replay.out.find("\"cave\": \"A\""), std::string::npos) << replay.out;

  // Declared in the test's scope so that the folder still exists when the size of the picture is
  // read below.
  const test::TempDir temp;
  const std::string png = temp / "frame.png";
  const test::Run render = test::RunCommand(kNoDisplay + GRAVLIN_BIN + " --render " + set +
                                            " --cave A --level 1 --frames 2 -o " + png);
  EXPECT_EQ(render.status, 0) << render.err;
  // file_size throws when the file does not exist, so a render that returns 0 without writing
  // anything fails here too.
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace gravlin

// gravcave: compiles a folder of cave sources into a cave set, decompiles a
// set back into sources, and plays or searches a cave headless to write its
// demo's move script.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_failure.h"
#include "caves/cave_set_file.h"
#include "base/program_options.h"
#include "caves/source/cave_compiler.h"
#include "caves/source/cave_solver.h"
#include "caves/source/headless_play.h"
#include "caves/source/move_script.h"
#include "caves/source/report_command.h"
#include "caves/source/source_reader.h"
#include "caves/source/source_writer.h"
#include "engine/replay.h"

namespace {

using namespace gravlin;


constexpr const char* kUsage =
    "usage: gravcave compile DIR OUT.gvc\n"
    "       gravcave decompile SET.gvc DIR\n"
    "       gravcave play DIR CAVE [--level N] [--moves \"R*5 D\"] [--every K]\n"
    "       gravcave solve DIR CAVE [--level N] [--seeds N] [--scans N] [--moves \"FIRST MOVES\"]\n"
    "       gravcave report DIR|SET.gvc [--json]\n"
    "       gravcave --help | --version\n";

constexpr const char* kProgram = "gravcave";

bool ReadFolder(const std::string& dir, SetSource& src) {
  std::vector<SourceError> errors;
  if (ReadSourceFolder(dir, src, errors)) return true;
  for (const auto& e : errors) ReportFailure(std::cerr, kProgram, "cannot read the cave sources", e.Text());
  return false;
}

// Turns a cave letter of either case into its index, so both c and C give 2; a longer word or a
// letter past the last cave gives -1, which main refuses. The cast to unsigned char is needed
// because toupper is undefined for negative char values.
int ParseCave(const std::string& s) {
  if (s.size() == 1 && std::toupper(static_cast<unsigned char>(s[0])) >= 'A' &&
      std::toupper(static_cast<unsigned char>(s[0])) < 'A' + CaveCount)
    return std::toupper(static_cast<unsigned char>(s[0])) - 'A';
  return -1;
}

// The demo ends in the scan that reads its last byte, so after the step into
// the exit the script needs one more scan and a closing run.
std::vector<uint8_t> WithClosingRuns(std::vector<uint8_t> moves) {
  moves.push_back(0);
  // Differs from the 0 before it, so it opens a run of its own instead of lengthening that one.
  moves.push_back(4);
  return moves;
}

// Why dir holds no cave sources to compile (it would give a set of blank
// caves); empty when it has set.txt or one of A.cave .. T.cave.
std::string SourceFolderProblem(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return FileFailure(FileAction::kOpen, dir, ec.value());
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Six characters are one letter plus the five of .cave; the name is in lower case by now, so
    // A.CAVE counts as well.
    if (name == "set.txt" || (name.size() == 6 && name.substr(1) == ".cave" && name[0] >= 'a' && name[0] < 'a' + CaveCount))
      return {};
  }
  return FileFailure(FileAction::kRead, dir, "no cave sources in it (set.txt, A.cave .. T.cave)");
}

int Compile(const std::string& dir, const std::string& out) {
  if (const std::string problem = SourceFolderProblem(dir); !problem.empty())
    return ReportFailure(std::cerr, kProgram, problem);
  SetSource src;
  if (!ReadFolder(dir, src)) return 1;
  auto set = std::make_unique<CaveSet>();
  CompileCaveSet(src, *set);
  std::string why;
  if (!WriteCaveSetFile(out, *set, &why)) return ReportFailure(std::cerr, kProgram, why);
  return 0;
}

int Decompile(const std::string& path, const std::string& dir) {
  auto set = std::make_unique<CaveSet>();
  if (!ReadCaveSetImage(path, *set)) return ReportFailure(std::cerr, kProgram, LoadFailureText(path, LoadResult::ReadError));
  std::string error;
  if (!WriteSourceFolder(dir, DecompileCaveSet(*set), error))
    return ReportFailure(std::cerr, kProgram, "cannot decompile " + path, error);
  return 0;
}

struct PlayOptions {
  // Counted from 0; -1 means not given, and then play takes the demo's level, or 0 without a demo,
  // and solve takes 0.
  int level = -1;
  // Kept apart from moves because an empty script is a valid value: --moves "" plays no moves,
  // whereas leaving the option out plays the demo's.
  bool hasMoves = false;
  std::vector<uint8_t> moves;
  int every = 0;
  int seeds = 8;
  long scans = 1500;
  std::string problem;  // why the options were refused
};

// What each option of play and solve takes; nullptr for a word that is none.
const char* ValueOf(const std::string& option) {
  static const std::pair<const char*, const char*> kValues[] = {
      {"--level", "a level 1..5"}, {"--every", "a number of scans"}, {"--seeds", "a number of seeds"},
      {"--scans", "a number of scans"}, {"--moves", "a move script"}};
  for (const auto& [name, value] : kValues)
    if (option == name) return value;
  return nullptr;
}

// Reads options and values in pairs, starting at index from, and stops at the first bad one with
// the reason in o.problem. A repeated number option keeps its last value, while each --moves adds
// its moves behind the earlier ones.
bool ParseOptions(const std::vector<std::string>& args, size_t from, PlayOptions& o) {
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    const char* wants = ValueOf(a);
    if (!wants || i + 1 >= args.size()) {
      o.problem = wants ? a + " needs " + wants : "unexpected argument " + a;
      return false;
    }
    const std::string& v = args[++i];
    if (a == "--level") {
      // The user counts from 1, so 3 becomes 2. A word that is no number reads as 0 and becomes
      // -1, so the range test below refuses it too.
      o.level = std::atoi(v.c_str()) - 1;
      if (o.level < 0 || o.level >= LevelCount) {
        o.problem = "--level takes a number 1..5";
        return false;
      }
    } else if (a == "--every") {
      o.every = std::atoi(v.c_str());
    } else if (a == "--seeds") {
      o.seeds = std::atoi(v.c_str());
    } else if (a == "--scans") {
      o.scans = std::atol(v.c_str());
    } else if (a == "--moves") {
      o.hasMoves = true;
      std::string token, error;
      // Runs one step past the last character so that the final token is closed as well: in "R*5
      // D" the space at 3 ends R*5 and k = 5 ends D. The end is tested before v[k] is read, and
      // the empty tokens that doubled spaces leave are skipped.
      for (size_t k = 0; k <= v.size(); ++k) {
        if (k == v.size() || v[k] == ' ') {
          if (!token.empty() && !ParseMoveToken(token, o.moves, error)) {
            o.problem = "--moves: " + error;
            return false;
          }
          token.clear();
        } else {
          token += v[k];
        }
      }
    } else {
      o.problem = "unexpected argument " + a;
      return false;
    }
  }
  return true;
}

int Play(const std::string& dir, int cave, const PlayOptions& o) {
  SetSource src;
  if (!ReadFolder(dir, src)) return 1;
  auto set = std::make_unique<CaveSet>();
  CompileCaveSet(src, *set);
  const DemoSource& demo = src.caves[static_cast<size_t>(cave)].demo;
  const int level = o.level >= 0 ? o.level : (demo.present ? demo.level : 0);
  const std::vector<uint8_t> moves = o.hasMoves ? o.moves : demo.moves;
  HeadlessPlay play(*set, cave, level);
  // The opening scan takes no input and is not recorded, so it is played apart; moves[0] then
  // belongs to the second scan.
  play.Step(0);
  for (size_t i = 0; i < moves.size() && play.status() == PlayEnd::None; ++i) {
    play.Step(moves[i]);
    // Testing every first keeps 0 out of the modulo. The opening scan counts, so with --every 10
    // the first picture follows moves[8].
    if (o.every > 0 && play.scans() % o.every == 0)
      std::cout << "scan " << play.scans() << " diamonds " << play.game().diamondsCollected << " time "
                << static_cast<int>(play.game().timeLeft) << "\n" << play.Picture();
  }
  std::cout << "scan " << play.scans() << " status " << PlayEndName(play.status()) << " diamonds "
            << play.game().diamondsCollected << "/" << static_cast<int>(play.game().cave.diamondsNeeded) << " time "
            << static_cast<int>(play.game().timeLeft) << "\n"
            << play.Picture();
  // Replays the demo as compiled into the set, apart from the play above; with moves from the
  // command line the two results would be about different runs.
  if (demo.present && !o.hasMoves) {
    const ReplayResult r = ReplayDemo(*set, cave);
    std::cout << "stored demo replays to: " << PlayEndName(r.end) << " after " << r.scans << " scans\n";
  }
  return 0;
}

// Tries seeds 1, 2 and so on in turn and prints the first way that also reaches the exit when
// replayed as a stored demo. Only the finished demo goes to stdout; what became of each seed goes
// to stderr, so the output can be redirected on its own.
int Solve(const std::string& dir, int cave, const PlayOptions& o) {
  SetSource src;
  if (!ReadFolder(dir, src)) return 1;
  auto set = std::make_unique<CaveSet>();
  CompileCaveSet(src, *set);
  const int level = o.level >= 0 ? o.level : 0;
  for (int seed = 1; seed <= o.seeds; ++seed) {
    SolveResult r = SolveCave(*set, cave, level, static_cast<uint32_t>(seed), o.scans, false, o.moves);
    if (!r.found) {
      std::cerr << "seed " << seed << ": no way found\n" << r.log;
      continue;
    }
    DemoSource demo;
    demo.present = true;
    demo.level = static_cast<uint8_t>(level);
    demo.moves = WithClosingRuns(r.moves);
    demo.amoebaSwitch = r.amoebaSwitch;
    demo.magicExpiry = r.magicExpiry;
    // The limit holds for the coded bytes, not for the scans: a long way with few turns may fit
    // where a shorter, restless one does not.
    if (DemoBytes(demo).size() > DemoInputBytes) {
      std::cerr << "seed " << seed << ": the way needs more than 600 demo bytes\n";
      continue;
    }
    // Compiled into the set because ReplayDemo plays what is stored there. A way that fails the
    // replay is overwritten by the next one that fits, and nothing is written back to the folder.
    src.caves[static_cast<size_t>(cave)].demo = demo;
    CompileCaveSet(src, *set);
    const ReplayResult check = ReplayDemo(*set, cave);
    std::cerr << "seed " << seed << ": exit after " << r.scans << " scans; replay ends with "
              << PlayEndName(check.end) << "\n";
    if (check.end != PlayEnd::Exit) continue;
    std::cout << "demo\nlevel " << level + 1 << "\n";
    // 65535 is the value a DemoSource starts with, so an event that still has it is left out of
    // the script.
    if (demo.amoebaSwitch != 65535) std::cout << "amoeba-switch " << demo.amoebaSwitch << "\n";
    if (demo.magicExpiry != 65535) std::cout << "magic-expiry " << demo.magicExpiry << "\n";
    for (const auto& line : FormatMoves(demo.moves)) std::cout << "moves " << line << "\n";
    return 0;
  }
  // Also reached at once when --seeds is 0 or no number, as the loop then makes no try.
  return ReportFailure(std::cerr, kProgram, std::string("cannot solve cave ") + static_cast<char>('A' + cave),
                       "no way found with " + std::to_string(o.seeds) + " seeds");
}

}  // namespace

int main(int argc, char** argv) {
  // Without the program name args[0] is the command, so a size of 3 means a command with two
  // operands.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = StandardOptions(args, kProgram, kUsage,
                                          {"--level", "--moves", "--every", "--seeds", "--scans", "--json"}, std::cout, std::cerr))
    return *status;
  if (args.empty()) return ReportBadCommandLine(std::cerr, kProgram, "no command given");
  const std::string& command = args[0];
  if (command == "report") return RunReportCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (command == "compile" && args.size() == 3) return Compile(args[1], args[2]);
  if (command == "decompile" && args.size() == 3) return Decompile(args[1], args[2]);
  if ((command == "play" || command == "solve") && args.size() >= 3) {
    const int cave = ParseCave(args[2]);
    if (cave < 0) return ReportBadCommandLine(std::cerr, kProgram, "CAVE is a letter A..T, not " + args[2]);
    PlayOptions o;
    if (!ParseOptions(args, 3, o)) return ReportBadCommandLine(std::cerr, kProgram, o.problem);
    return command == "play" ? Play(args[1], cave, o) : Solve(args[1], cave, o);
  }
  // Exactly three words were handled above, so the count is wrong here: with more, the first extra
  // word is named; with fewer, the expected form is shown.
  if (command == "compile" || command == "decompile") {
    if (args.size() > 3) return ReportBadCommandLine(std::cerr, kProgram, "unexpected argument " + args[3]);
    return ReportBadCommandLine(std::cerr, kProgram, "wrong number of arguments for " + command + ": it takes " +
                                                         (command == "compile" ? "DIR OUT.gvc" : "SET.gvc DIR"));
  }
  if (command == "play" || command == "solve")
    return ReportBadCommandLine(std::cerr, kProgram, "wrong number of arguments for " + command + ": it takes DIR CAVE");
  return ReportBadCommandLine(std::cerr, kProgram, "unknown command " + command);
}

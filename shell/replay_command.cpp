/*
 * Checks the whole command line first, then opens the cave set, picks the caves to replay and
 * writes one JSON line per demo. Caves are indices from 0 here and letters only towards the user.
 * With tracing on, the scan lines are written from inside ReplayDemo, so a cave's trace stands
 * before its result line.
 */
#include "shell/replay_command.h"


#include <cctype>
#include <memory>
#include <ostream>

#include "caves/editor/cave_set_document.h"
#include "base/program_options.h"
#include "engine/replay.h"

namespace gravlin {

namespace {

// Cave and level count from 0 in the result: cave 2 at level 0 is written as "C" and 1.
void PrintResult(std::ostream& out, const ReplayResult& r) {
  out << "{\"cave\": \"" << static_cast<char>('A' + r.cave) << "\", \"level\": " << r.level + 1
      << ", \"scans\": " << r.scans << ", \"end\": \"" << PlayEndName(r.end) << "\", \"diamonds\": " << r.diamonds
      << ", \"score\": " << r.score << ", \"time_left\": " << r.timeLeft << ", \"grid\": \""
      << HexBytes(r.grid.data(), r.grid.size()) << "\"}\n";
}

}  // namespace

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string path;
  // -1 means that no cave was named; the same value tells a first --cave from a repeated one.
  int cave = -1;
  bool trace = false;
  bool sawReplay = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--replay" && !sawReplay) {
      if (!hasValue) return ReportBadCommandLine(err, "gravlin", "--replay needs a cave-set file");
      sawReplay = true;
      // Stepping i here consumes the value, so the loop doesn't read it as an option.
      path = args[++i];
    } else if (a == "--cave" && cave < 0) {
      if (!hasValue) return ReportBadCommandLine(err, "gravlin", "--cave needs a letter A..T");
      const std::string& letter = args[++i];
      // The cast matters because toupper is undefined for negative chars. "c" gives 2, while an
      // empty or longer text gives -1 and is refused below.
      const int c = letter.size() == 1 ? std::toupper(static_cast<unsigned char>(letter[0])) - 'A' : -1;
      if (c < 0 || c >= CaveCount) {
        return ReportBadCommandLine(err, "gravlin", "--cave takes a letter A..T, not \"" + letter + "\"");
      }
      cave = c;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--replay" || a == "--cave") {
      // Only a repeat gets here, since the first use of either option is taken above.
      return ReportBadCommandLine(err, "gravlin", a + " is given twice");
    } else {
      return ReportBadCommandLine(err, "gravlin", "unexpected argument " + a);
    }
  }
  if (!sawReplay) return ReportBadCommandLine(err, "gravlin", "--replay needs a cave-set file");

  auto doc = std::make_unique<CaveSetDocument>();
  if (const OpenOutcome opened = OpenCaveSet(*doc, path); opened != OpenOutcome::Opened)
    return ReportFailure(err, "gravlin", OpenFailureText(path, opened));
  const CaveSet& set = doc->Set();

  std::vector<int> caves;
  if (cave >= 0) {
    // A cave asked for by letter must have a demo; without --cave, a set with none only gets a
    // message and the status stays 0.
    if (!DemoStored(set, cave)) {
      return ReportFailure(err, "gravlin", "cannot replay " + path,
                           std::string("cave ") + static_cast<char>('A' + cave) + " has no stored demo");
    }
    caves.push_back(cave);
  } else {
    for (int c = 0; c < CaveCount; ++c)
      if (DemoStored(set, c)) caves.push_back(c);
    if (caves.empty()) err << "gravlin: " << path << " holds no demos\n";
  }

  ScanTrace tracer;
  // Without --trace the tracer stays empty and is passed on like that.
  if (trace)
    tracer = [&out](long scan, const Game& g) { out << "{\"scan\": " << scan << ", \"grid\": \"" << GridHex(g) << "\"}\n"; };
  for (int c : caves) PrintResult(out, ReplayDemo(set, c, tracer));
  out.flush();
  return 0;
}

}  // namespace gravlin

#include "shell/replay_command.h"

#include <cctype>
#include <ostream>

#include "caves/cave_set_file.h"
#include "engine/replay.h"

namespace gravlin {

namespace {

constexpr const char* kUsage = "usage: gravlin --replay SET.gvc [--cave LETTER] [--trace]";

void PrintResult(std::ostream& out, const ReplayResult& r) {
  out << "{\"cave\": \"" << static_cast<char>('A' + r.cave) << "\", \"level\": " << r.level + 1
      << ", \"scans\": " << r.scans << ", \"end\": \"" << PlayEndName(r.end) << "\", \"diamonds\": " << r.diamonds
      << ", \"score\": " << r.score << ", \"time_left\": " << r.timeLeft << ", \"grid\": \""
      << HexBytes(r.grid.data(), r.grid.size()) << "\"}\n";
}

}  // namespace

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string path;
  int cave = -1;
  bool trace = false;
  bool sawReplay = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--replay" && i + 1 < args.size() && !sawReplay) {
      sawReplay = true;
      path = args[++i];
    } else if (a == "--cave" && i + 1 < args.size() && cave < 0) {
      const std::string& letter = args[++i];
      const int c = letter.size() == 1 ? std::toupper(static_cast<unsigned char>(letter[0])) - 'A' : -1;
      if (c < 0 || c >= CaveCount) {
        err << "gravlin: --cave takes a letter A..T, not \"" << letter << "\"\n";
        return 2;
      }
      cave = c;
    } else if (a == "--trace") {
      trace = true;
    } else {
      err << kUsage << "\n";
      return 2;
    }
  }
  if (!sawReplay) {
    err << kUsage << "\n";
    return 2;
  }

  CaveSet set{};
  switch (LoadCaveSet(path, set)) {
    case LoadResult::Loaded: break;
    case LoadResult::Rejected:
      err << "gravlin: " << path << " is not a cave set (it must be 96000 to 96127 bytes and readable)\n";
      return 2;
    case LoadResult::ReadError:
      err << "gravlin: " << path << " could not be read\n";
      return 2;
  }

  std::vector<int> caves;
  if (cave >= 0) {
    if (!DemoStored(set, cave)) {
      err << "gravlin: cave " << static_cast<char>('A' + cave) << " of " << path << " has no stored demo\n";
      return 2;
    }
    caves.push_back(cave);
  } else {
    for (int c = 0; c < CaveCount; ++c)
      if (DemoStored(set, c)) caves.push_back(c);
    if (caves.empty()) err << "gravlin: " << path << " holds no demos\n";
  }

  ScanTrace tracer;
  if (trace)
    tracer = [&out](long scan, const Game& g) { out << "{\"scan\": " << scan << ", \"grid\": \"" << GridHex(g) << "\"}\n"; };
  for (int c : caves) PrintResult(out, ReplayDemo(set, c, tracer));
  out.flush();
  return 0;
}

}  // namespace gravlin

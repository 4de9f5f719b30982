/*
 * Runs the converter from the command line, without a window. RunBatch parses the arguments into a
 * BatchArgs and hands it to either Import, which decodes a C64 file into a cave-set file, or
 * ExportGvl, which writes one level of a set as a record file. Problems go to the error stream,
 * and the return value serves as the exit status. Parse settles which of the two jobs is meant, so
 * both can rely on having their input and output names.
 */
#include "converter/batch.h"

#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

#include "base/file_failure.h"
#include "base/program_options.h"
#include "caves/cave_set_file.h"
#include "converter/c64_import.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"

namespace gravlin {

namespace {

// An empty text means the option was not given. Cave and level count from 0, so the defaults are
// cave A and level 1.
struct BatchArgs {
  std::string import, exportGvl, into, output;
  int cave = 0, level = 0;
};

std::optional<int> ParseCave(const std::string& s) {
  if (s.size() != 1) return std::nullopt;
  // The cast is needed because std::toupper is undefined for negative values, which a plain char
  // can hold. Either case works: "q" and "Q" both give 16.
  const int c = std::toupper(static_cast<unsigned char>(s[0])) - 'A';
  if (c < 0 || c >= CaveCount) return std::nullopt;
  return c;
}

std::optional<int> ParseLevel(const std::string& s) {
  if (s.size() != 1 || s[0] < '1' || s[0] > '5') return std::nullopt;
  return s[0] - '1';
}

// What each option takes; nullptr for a word that is none.
const char* ValueOf(const std::string& option) {
  // The texts complete the message for a missing value, as in "--cave needs a letter A..T". A new
  // option needs a row here as well as a branch in Parse, or it is refused as unexpected.
  static const std::pair<const char*, const char*> kValues[] = {
      {"--import", "a C64 file"},      {"--export-gvl", "a cave-set file"}, {"-o", "a file to write"},
      {"--into", "a cave-set file"}, {"--cave", "a letter A..T"},         {"--level", "a level 1..5"}};
  for (const auto& [name, value] : kValues)
    if (option == name) return value;
  return nullptr;
}

// Fills a from args; returns an error text, empty when all is well.
std::string Parse(const std::vector<std::string>& args, BatchArgs& a) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    const char* wants = ValueOf(opt);
    if (!wants) return "unexpected argument " + opt;
    if (i + 1 >= args.size()) return opt + " needs " + wants;
    // Takes the next word as the value whatever it looks like, so "-o --cave" names a file called
    // "--cave". An option given twice keeps its last value.
    const std::string& value = args[++i];
    if (opt == "--import") {
      a.import = value;
    } else if (opt == "--export-gvl") {
      a.exportGvl = value;
    } else if (opt == "-o") {
      a.output = value;
    } else if (opt == "--into") {
      a.into = value;
    } else if (opt == "--cave") {
      const auto c = ParseCave(value);
      if (!c) return "--cave takes a letter A..T";
      a.cave = *c;
    } else if (opt == "--level") {
      const auto l = ParseLevel(value);
      if (!l) return "--level takes a number 1..5";
      a.level = *l;
    }
  }
  // The two sides are equal when both inputs are missing and also when both are given, so one test
  // refuses both mistakes.
  if (a.import.empty() == a.exportGvl.empty()) return "give either --import or --export-gvl";
  if (a.output.empty()) return "missing -o OUTPUT";
  if (!a.exportGvl.empty() && !a.into.empty()) return "--into belongs to --import";
  return {};
}

constexpr const char* kProgram = "gravconv";

// Looks for the reason only after a read has failed. If the file shows no problem by then, a
// general read error is reported, so the message is never empty.
int CannotReadSet(std::ostream& err, const std::string& path) {
  const std::string problem = CaveSetFileProblem(path);
  return ReportFailure(err, kProgram, problem.empty() ? FileFailure(FileAction::kRead, path, EIO) : problem);
}

// The import's own messages come first, one per line; a failure ends with
// the program's line.
int Import(const BatchArgs& a, std::ostream& err) {
  ConverterSet conv;
  // Without --into the import starts from a cleared set. With it, the decoded caves go into a copy
  // of that set in memory, and the result is written to the -o file.
  if (a.into.empty()) {
    ClearCaveSet(conv.caves);
  } else if (!ReadConverterSetFile(a.into, conv.caves)) {
    return CannotReadSet(err, a.into);
  }
  conv.currentCave = static_cast<uint8_t>(a.cave);
  conv.currentLevel = static_cast<uint8_t>(a.level);
  const ImportResult r = ImportC64File(a.import, conv, [&err](const ImportMessage& m) { err << ImportText(m) << '\n'; });
  if (!r.opened) return ReportFailure(err, kProgram, FileFailure(r.failure));
  // An import that stopped partway is let through here even if nothing was recognised, so that
  // what was decoded still gets written. Failing to open the file or to recognise anything returns
  // before the output is touched.
  if (!r.stopped && !r.recognised)
    return ReportFailure(err, kProgram, "cannot import " + a.import, "no C64 cave data recognised");
  std::string why;
  if (!WriteConverterSetFile(a.output, conv.caves, &why))
    return ReportFailure(err, kProgram, why);
  // Reported only after the write has succeeded, because the message promises that the output
  // holds the decoded part. The run still counts as failed.
  if (r.stopped)
    return ReportFailure(err, kProgram, "import of " + a.import + " stopped",
                         "an error in the cave data; " + a.output + " holds what was decoded");
  return BatchConverted;
}

int ExportGvl(const BatchArgs& a, std::ostream& err) {
  CaveSet caves{};
  if (!ReadConverterSetFile(a.exportGvl, caves)) return CannotReadSet(err, a.exportGvl);
  std::string why;
  if (!WriteCaveRecordFile(a.output, BuildCaveRecord(caves, a.cave, a.level), &why))
    return ReportFailure(err, kProgram, why);
  return BatchConverted;
}

}  // namespace

// Written by hand, so it must be kept in step with the options in ValueOf, the defaults in
// BatchArgs and the status values returned.
std::string BatchUsage() {
  return "usage:\n"
         "  gravconv [FILE]               open the converter window (with a .gvc, .gvl or C64 file)\n"
         "  gravconv --import INPUT -o OUT.gvc [--into SET.gvc] [--cave LETTER] [--level N]\n"
         "  gravconv --export-gvl SET.gvc --cave LETTER --level N -o OUT.gvl\n"
         "  gravconv --help | --version\n"
         "LETTER is A..T (Q..T the intermissions), N is 1..5; both default to A and 1.\n"
         "Exit status: 0 converted; 1 nothing recognised, the import stopped with an error\n"
         "(OUT holds what was decoded) or a file could not be read or written; 2 bad arguments.\n";
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is recognised only as the sole argument. Next to other words, "--help" reaches Parse and
  // is refused as unexpected.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << BatchUsage();
    return BatchConverted;
  }
  BatchArgs a;
  const std::string problem = Parse(args, a);
  if (!problem.empty()) return ReportBadCommandLine(err, kProgram, problem);
  // Parse has made sure that exactly one of the two inputs is set, so an empty import means an
  // export.
  return a.import.empty() ? ExportGvl(a, err) : Import(a, err);
}

}  // namespace gravlin

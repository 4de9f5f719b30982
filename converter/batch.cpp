/*
 * Runs one scripted conversion per call: RunBatch turns the arguments into a BatchArgs through
 * Parse, then hands it to Import or ExportGvl, whose return value is the exit status. Parse works
 * on text alone, so a bad command line is reported before a file is read or written. Import fills
 * a ConverterSet from a C64 file and writes the whole set; ExportGvl reads a set and writes one
 * cave at one level.
 */
#include "converter/batch.h"

#include <cctype>
#include <optional>

#include "base/program_options.h"
#include "converter/c64_import.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"

namespace gravlin {

namespace {

struct BatchArgs {
  std::string import, exportGvl, into, output;
  int cave = 0, level = 0;
};

std::optional<int> ParseCave(const std::string& s) {
  if (s.size() != 1) return std::nullopt;
  // toupper needs a value in the unsigned char range, so the cast comes first. 'c' becomes 'C' and
  // gives 2, 'T' gives 19, and a digit falls below 0.
  const int c = std::toupper(static_cast<unsigned char>(s[0])) - 'A';
  if (c < 0 || c >= CaveCount) return std::nullopt;
  return c;
}

std::optional<int> ParseLevel(const std::string& s) {
  if (s.size() != 1 || s[0] < '1' || s[0] > '5') return std::nullopt;
  return s[0] - '1';
}

// Fills a from args; returns an error text, empty when all is well.
std::string Parse(const std::vector<std::string>& args, BatchArgs& a) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    // Arguments are consumed in pairs. This check comes before the option's name is looked at, so
    // a lone last word is reported as lacking its value. A repeated option overwrites the earlier
    // value.
    if (i + 1 >= args.size()) return "missing value after " + opt;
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
    } else {
      return "unknown option " + opt;
    }
  }
  // Equal means both were given or neither was. Past this check exactly one of the two is
  // non-empty, which RunBatch relies on to choose the command.
  if (a.import.empty() == a.exportGvl.empty()) return "give either --import or --export-gvl";
  if (a.output.empty()) return "missing -o OUTPUT";
  if (!a.exportGvl.empty() && !a.into.empty()) return "--into belongs to --import";
  return {};
}

constexpr const char* kProgram = "gravconv";

int CannotReadSet(std::ostream& err, const std::string& path) {
  return ReportFailure(err, kProgram, "cannot read " + path, "not a cave set (" + std::string(LoadGvcErrorMessage) + ")");
}

// The import's own messages come first, one per line; a failure ends with
// the program's line.
int Import(const BatchArgs& a, std::ostream& err) {
  ConverterSet conv;
  if (a.into.empty()) {
    ClearCaveSet(conv.caves);
  } else if (!ReadConverterSetFile(a.into, conv.caves)) {
    return CannotReadSet(err, a.into);
  }
  // A single kit cave is decoded into this cave and level. The narrowing loses nothing, as
  // ParseCave yields 0..19 and ParseLevel 0..4.
  conv.currentCave = static_cast<uint8_t>(a.cave);
  conv.currentLevel = static_cast<uint8_t>(a.level);
  const ImportResult r = ImportC64File(a.import, conv, [&err](const std::string& m) { err << m << '\n'; });
  // An unopened file also has stopped set, so this test must come first; otherwise the code below
  // would write an output file for an input that was never read.
  if (!r.opened) return ReportFailure(err, kProgram, "cannot import " + a.import, "the file cannot be read");
  if (!r.stopped && !r.recognised)
    return ReportFailure(err, kProgram, "cannot import " + a.import, "no C64 cave data recognised");
  std::string why;
  // Written before the stop is reported, since that message says the output already holds the
  // decoded caves. A failed write is reported instead of the stop.
  if (!WriteConverterSetFile(a.output, conv.caves, &why))
    return ReportFailure(err, kProgram, "cannot write " + a.output, why);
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
    return ReportFailure(err, kProgram, "cannot write " + a.output, why);
  return BatchConverted;
}

}  // namespace

std::string BatchUsage() {
  return "usage:\n"
         "  gravconv                      open the converter window\n"
         "  gravconv --import INPUT -o OUT.gvc [--into SET.gvc] [--cave LETTER] [--level N]\n"
         "  gravconv --export-gvl SET.gvc --cave LETTER --level N -o OUT.gvl\n"
         "  gravconv --help | --version\n"
         "LETTER is A..T (Q..T the intermissions), N is 1..5; both default to A and 1.\n"
         "Exit status: 0 converted; 1 nothing recognised, the import stopped with an error\n"
         "(OUT holds what was decoded) or a file could not be read or written; 2 bad arguments.\n";
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << BatchUsage();
    return BatchConverted;
  }
  BatchArgs a;
  const std::string problem = Parse(args, a);
  if (!problem.empty()) return ReportBadCommandLine(err, kProgram, problem);
  return a.import.empty() ? ExportGvl(a, err) : Import(a, err);
}

}  // namespace gravlin

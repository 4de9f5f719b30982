#include "caves/source/report_command.h"

#include <array>
#include <filesystem>
#include <memory>

#include "base/program_options.h"
#include "caves/cave_set_file.h"
#include "caves/source/cave_compiler.h"
#include "caves/source/cave_report.h"
#include "caves/source/source_reader.h"

namespace gravlin {

namespace {
constexpr const char* kProgram = "gravcave";
}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string path;
  bool json = false;
  for (const std::string& a : args) {
    if (a == "--json") json = true;
    else if (path.empty()) path = a;
    else return ReportBadCommandLine(err, kProgram, "report takes one DIR or SET.gvc, not also " + a);
  }
  if (path.empty()) return ReportBadCommandLine(err, kProgram, "report needs a DIR or SET.gvc");

  auto set = std::make_unique<CaveSet>();
  SetSource src;
  // Filled from a folder alone; for a compiled set the entries stay as constructed.
  std::array<StoredWays, CaveCount> ways;
  std::error_code ec;
  // With ec a path that does not exist gives false instead of throwing, and so goes on to
  // ReadCaveSetImage.
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<SourceError> errors;
    if (!ReadSourceFolder(path, src, errors)) {
      for (const auto& e : errors) ReportFailure(err, kProgram, "cannot read the cave sources", e.Text());
      return WorkFailedStatus;
    }
    CompileCaveSet(src, *set);
    for (int c = 0; c < CaveCount; ++c) {
      ways[static_cast<size_t>(c)] = ReadStoredWays(path, c);
      for (const auto& e : ways[static_cast<size_t>(c)].errors)
        return ReportFailure(err, kProgram, "cannot read the stored ways", e);
    }
  } else {
    if (!ReadCaveSetImage(path, *set))
      return ReportFailure(err, kProgram, LoadFailureText(path, LoadResult::ReadError));
    src = DecompileCaveSet(*set);
  }
  const SetReport report = BuildSetReport(*set, src, ways);
  if (json) WriteReportJson(out, report);
  else WriteReportText(out, report);
  return 0;
}

}  // namespace gravlin

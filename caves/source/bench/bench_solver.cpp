// Solving power on the shipped sets: every level of every cave solved from
// its sources with the default budget (60 s, no opening moves), one after
// the other on one thread. Reports the levels solved and the median and
// longest time a level took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "caves/source/cave_compiler.h"
#include "caves/source/cave_solver.h"
#include "caves/source/source_reader.h"

namespace gravlin {
namespace {

void SolveSet(benchmark::State& state, const std::string& folder) {
  SetSource src;
  std::vector<SourceError> errors;
  if (!ReadSourceFolder(std::string(GRAVLIN_LEVELS_ROOT) + "/" + folder, src, errors)) {
    state.SkipWithError("cannot read the set's sources");
    return;
  }
  auto set = std::make_unique<CaveSet>();
  CompileCaveSet(src, *set);
  for (auto _ : state) {
    int solved = 0, levels = 0;
    std::vector<double> seconds;
    for (int cave = 0; cave < CaveCount; ++cave)
      for (int level = 0; level < LevelCount; ++level) {
        const auto start = std::chrono::steady_clock::now();
        const SolveAnswer a = SolveWithin(*set, cave, level, SolveBudget{});
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++levels;
        if (a.outcome == SolveOutcome::Way && s <= 60) ++solved;
        else std::fprintf(stderr, "%s %c level %d: %s\n", folder.c_str(), 'A' + cave, level + 1, AnswerLine(a).c_str());
        seconds.push_back(s);
      }
    std::sort(seconds.begin(), seconds.end());
    state.counters["levels"] = levels;
    state.counters["solved"] = solved;
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["longest_s"] = seconds.back();
  }
}

BENCHMARK_CAPTURE(SolveSet, gravlin, std::string("gravlin"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SolveSet, undermine, std::string("undermine"))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gravlin

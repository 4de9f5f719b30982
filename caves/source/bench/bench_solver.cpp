// Solving power on the shipped sets: every level of every cave solved from
// its sources with the default budget (60 s, no opening moves), one after
// the other on one thread. Reports the levels solved and the median and
// longest time a level took, for each set and over both.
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

struct Figures {
  int levels = 0, solved = 0;
  std::vector<double> seconds;
};

// Solves every level of one set's sources into `f`; false when they cannot be read.
bool SolveSet(const std::string& folder, Figures& f) {
  SetSource src;
  std::vector<SourceError> errors;
  if (!ReadSourceFolder(std::string(GRAVLIN_LEVELS_ROOT) + "/" + folder, src, errors)) return false;
  auto set = std::make_unique<CaveSet>();
  CompileCaveSet(src, *set);
  for (int cave = 0; cave < CaveCount; ++cave)
    for (int level = 0; level < LevelCount; ++level) {
      const auto start = std::chrono::steady_clock::now();
      const SolveAnswer a = SolveWithin(*set, cave, level, SolveBudget{});
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++f.levels;
      if (a.outcome == SolveOutcome::Way && s <= 60) ++f.solved;
      else std::fprintf(stderr, "%s %c level %d: %s\n", folder.c_str(), 'A' + cave, level + 1, AnswerLine(a).c_str());
      f.seconds.push_back(s);
    }
  return true;
}

void Report(benchmark::State& state, const std::string& name, Figures f) {
  std::sort(f.seconds.begin(), f.seconds.end());
  state.counters[name + "levels"] = f.levels;
  state.counters[name + "solved"] = f.solved;
  state.counters[name + "median_s"] = f.seconds.empty() ? 0 : f.seconds[f.seconds.size() / 2];
  state.counters[name + "longest_s"] = f.seconds.empty() ? 0 : f.seconds.back();
}

void SolveShippedSets(benchmark::State& state) {
  for (auto _ : state) {
    Figures both;
    for (const std::string folder : {"gravlin", "undermine"}) {
      Figures f;
      if (!SolveSet(folder, f)) {
        state.SkipWithError("cannot read the set's sources");
        return;
      }
      both.levels += f.levels;
      both.solved += f.solved;
      both.seconds.insert(both.seconds.end(), f.seconds.begin(), f.seconds.end());
      Report(state, folder + "_", std::move(f));
    }
    Report(state, "", std::move(both));
  }
}

BENCHMARK(SolveShippedSets)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gravlin

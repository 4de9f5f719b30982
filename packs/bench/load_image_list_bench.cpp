// Loading the 40 x 40 tile pack with every picture decoded ready to draw,
// as the game does when it switches to Zoom 2.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "packs/image_pack.h"

namespace {

void BM_LoadImageList40(benchmark::State& state) {
  const std::string path = GRAVLIN_PROGRAM_DIR "/data/Gravlin/40x40.gvg";
  gravlin::ImageList list;
  if (!gravlin::LoadImageList(path, list) || list.size() != 325) {
    state.SkipWithError("the generated 40x40 pack is missing; build the gravlin_data target");
    return;
  }
  for (auto _ : state) {
    gravlin::LoadImageList(path, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["pictures"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LoadImageList40)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

// The whole way from a composed frame to the window's pixels: placing,
// scaling and painting into an image of the window's size, as the window's
// backing store takes it, at 1 x, 2 x and on a 2560 x 1440 full screen,
// against a plain copy of a buffer of the target's size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <vector>

#include "shell/ui/frame_painter.h"

namespace gravlin {
namespace {

// A frame with some detail, so that no scaling path meets only one colour.
QImage BusyFrame() {
  QImage frame(800, 504, QImage::Format_RGB32);
  for (int y = 0; y < frame.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) row[x] = static_cast<uint32_t>((x * 7) ^ (y * 13)) * 0x010203u & 0xFFFFFFu;
  }
  return frame;
}

// Arguments: the window's width and height, and 1 for Smooth.
void BM_PresentFrame(benchmark::State& state) {
  const QImage frame = BusyFrame();
  QImage window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_RGB32);
  const FrameScaling scaling = state.range(2) ? FrameScaling::Smooth : FrameScaling::Sharp;
  FramePainter painter;
  for (auto _ : state) {
    QPainter p(&window);
    painter.Paint(p, frame, window.width(), window.height(), 1.0, scaling);
    p.end();
    benchmark::DoNotOptimize(window.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentFrame)
    ->ArgNames({"w", "h", "smooth"})
    ->Args({800, 504, 0})     // 1 x
    ->Args({1600, 1008, 0})   // 2 x
    ->Args({2560, 1440, 0})   // full screen, 2 x centred
    ->Args({2560, 1440, 1});  // full screen, smooth to the height

void BM_CopyTarget(benchmark::State& state) {
  const size_t pixels = static_cast<size_t>(state.range(0) * state.range(1));
  std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyTarget)->ArgNames({"w", "h"})->Args({800, 504})->Args({1600, 1008})->Args({2560, 1440});

}  // namespace
}  // namespace gravlin

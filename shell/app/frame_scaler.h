// Scales the composed frame to the size the window shows it at: whole
// factors as blocks of equal pixels, other sizes either to the nearest pixel
// (Sharp) or blended by how much of each frame pixel a target pixel covers
// (Smooth), so that every stroke keeps one width. Plain pixel work, reused
// frame after frame: the tables are made again only when a size changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/app/frame_scaling.h"

namespace gravlin {

// Pixels 0x00RRGGBB, rows `stride` pixels apart.
struct PixelRect {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  size_t stride = 0;
};

struct ConstPixelRect {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  size_t stride = 0;
};

class FrameScaler {
 public:
  // Fills all of `to` with `from` scaled to its size, every pixel opaque
  // (alpha 0xFF).
  void Scale(ConstPixelRect from, PixelRect to, FrameScaling scaling);

 private:
  // Source pixel and weight (0..256) of the next pixel for every target
  // column and row.
  struct Axis {
    std::vector<int32_t> index, next;  // next: the pixel after index, within the frame
    std::vector<uint16_t> weight;
    int from = 0, to = 0;
    FrameScaling scaling = FrameScaling::Sharp;
    // The same by source pixel, when each takes up to SpanPure whole target
    // pixels and then at most one mixed with the next: how many of each.
    static constexpr int SpanPure = 4;
    std::vector<uint8_t> pure, mixed;
    std::vector<uint16_t> mixWeight;
    bool spans = false;
    void Make(int from, int to, FrameScaling scaling);
    void MakeSpans();
  };
  void Blocks(ConstPixelRect from, PixelRect to, int factor);
  void Resampled(ConstPixelRect from, PixelRect to);
  // Row `row` of the source scaled across into one of the two row buffers.
  const uint32_t* Across(ConstPixelRect from, int row);

  Axis columns_, rows_;
  std::vector<uint32_t> across_[2];
  int acrossRow_[2] = {-1, -1};
};

}  // namespace gravlin

#include "shell/app/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace gravlin {

namespace {

// Every pixel written is opaque, as the window's 32-bit images want them.
constexpr uint32_t Opaque = 0xFF000000u;

// a and b mixed, w/256 of b: the red and blue bytes together, then green.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return Opaque | rb | g;
}

void MixRows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint32_t w) {
  for (int i = 0; i < n; ++i) out[i] = Mix(a[i], b[i], w);
}

template <int K>
void Repeat(uint32_t* out, const uint32_t* in, int n) {
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < K; ++k) out[i * K + k] = in[i] | Opaque;
}

void Repeat(uint32_t* out, const uint32_t* in, int n, int k) {
  switch (k) {
    case 1: Repeat<1>(out, in, n); return;
    case 2: Repeat<2>(out, in, n); return;
    case 3: Repeat<3>(out, in, n); return;
    case 4: Repeat<4>(out, in, n); return;
    default:
      for (int i = 0; i < n; ++i) std::fill_n(out + static_cast<ptrdiff_t>(i) * k, k, in[i] | Opaque);
  }
}

}  // namespace

void FrameScaler::Axis::Make(int f, int t, FrameScaling s) {
  if (from == f && to == t && scaling == s && index.size() == static_cast<size_t>(t)) return;
  from = f;
  to = t;
  scaling = s;
  index.assign(static_cast<size_t>(t), 0);
  next.assign(static_cast<size_t>(t), 0);
  weight.assign(static_cast<size_t>(t), 0);
  const int64_t F = f, T = t;
  for (int64_t d = 0; d < T; ++d) {
    int64_t i = 0, w = 0;
    if (s == FrameScaling::Sharp) {
      // The source pixel under the target pixel's centre.
      i = (2 * d + 1) * F / (2 * T);
    } else if (T >= F) {
      // Target pixel d covers source [d F / T, (d + 1) F / T): at most two
      // pixels; the next one weighs as much as it is covered.
      const int64_t a = d * F, b = (d + 1) * F;
      i = a / T;
      const int64_t edge = (i + 1) * T;
      if (b > edge) w = ((b - edge) * 256 + F / 2) / F;
    } else {
      // Smaller than the frame: the two source pixels around the centre.
      const int64_t pos = (2 * d + 1) * F * 256 / (2 * T) - 128;  // in 1/256 pixels
      i = std::max<int64_t>(0, pos) / 256;
      w = std::max<int64_t>(0, pos) % 256;
    }
    i = std::min<int64_t>(i, F - 1);
    if (i == F - 1) w = 0;
    index[static_cast<size_t>(d)] = static_cast<int32_t>(i);
    next[static_cast<size_t>(d)] = static_cast<int32_t>(std::min<int64_t>(i + 1, F - 1));
    weight[static_cast<size_t>(d)] = static_cast<uint16_t>(w);
  }
  MakeSpans();
}

void FrameScaler::Axis::MakeSpans() {
  spans = false;
  pure.assign(static_cast<size_t>(from), 0);
  mixed.assign(static_cast<size_t>(from), 0);
  mixWeight.assign(static_cast<size_t>(from), 0);
  int at = 0;  // the source pixel the columns have reached
  for (size_t d = 0; d < index.size(); ++d) {
    const int i = index[d];
    // In order, whole ones first, the mixed one last, and not too many.
    if (i < at || (i == at && mixed[static_cast<size_t>(at)] != 0)) return;
    at = i;
    const auto k = static_cast<size_t>(i);
    if (weight[d] == 0) {
      if (++pure[k] > SpanPure) return;
    } else {
      mixed[k] = 1;
      mixWeight[k] = weight[d];
    }
  }
  spans = true;
}

void FrameScaler::Scale(ConstPixelRect from, PixelRect to, FrameScaling scaling) {
  if (!from.pixels || !to.pixels || from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  const int factor = to.width / from.width;
  if (factor >= 1 && to.width == factor * from.width && to.height == factor * from.height) {
    Blocks(from, to, factor);
    return;
  }
  columns_.Make(from.width, to.width, scaling);
  rows_.Make(from.height, to.height, scaling);
  Resampled(from, to);
}

void FrameScaler::Blocks(ConstPixelRect from, PixelRect to, int factor) {
  for (int y = 0; y < from.height; ++y) {
    uint32_t* first = to.pixels + static_cast<size_t>(y) * static_cast<size_t>(factor) * to.stride;
    Repeat(first, from.pixels + static_cast<size_t>(y) * from.stride, from.width, factor);
    for (int k = 1; k < factor; ++k)
      std::memcpy(first + static_cast<size_t>(k) * to.stride, first, static_cast<size_t>(to.width) * sizeof(uint32_t));
  }
}

const uint32_t* FrameScaler::Across(ConstPixelRect from, int row) {
  for (int b = 0; b < 2; ++b)
    if (acrossRow_[b] == row && across_[b].size() > columns_.index.size()) return across_[b].data();
  // Rows come in order: the buffer of the lower row is the one to reuse.
  const int b = acrossRow_[0] < acrossRow_[1] ? 0 : 1;
  std::vector<uint32_t>& out = across_[b];
  // Room past the end for the spans' spare writes.
  out.resize(columns_.index.size() + Axis::SpanPure + 1);
  const uint32_t* in = from.pixels + static_cast<size_t>(row) * from.stride;
  acrossRow_[b] = row;
  if (columns_.spans) {
    // By source pixel: a fixed number of stores, then the mixed pixel, each
    // written whether wanted or not and overwritten by the next when not:
    // no branch to mispredict.
    uint32_t* o = out.data();
    const uint8_t* pure = columns_.pure.data();
    const uint8_t* mixed = columns_.mixed.data();
    const uint16_t* w = columns_.mixWeight.data();
    const int last = from.width - 1;
    for (int i = 0; i < from.width; ++i) {
      const uint32_t v = in[i] | Opaque;
      // One wide store of four copies.
      const uint32_t four[Axis::SpanPure] = {v, v, v, v};
      std::memcpy(o, four, sizeof four);
      o += pure[i];
      *o = Mix(in[i], in[std::min(i + 1, last)], w[i]);
      o += mixed[i];
    }
    return out.data();
  }
  const int32_t* index = columns_.index.data();
  const int32_t* next = columns_.next.data();
  const uint16_t* weight = columns_.weight.data();
  // Every column mixed, most of them with weight 0: no branch to mispredict.
  for (size_t d = 0; d < columns_.index.size(); ++d) out[d] = Mix(in[index[d]], in[next[d]], weight[d]);
  return out.data();
}

void FrameScaler::Resampled(ConstPixelRect from, PixelRect to) {
  acrossRow_[0] = acrossRow_[1] = -1;
  const int last = from.height - 1;
  const size_t rowBytes = static_cast<size_t>(to.width) * sizeof(uint32_t);
  for (int y = 0; y < to.height; ++y) {
    uint32_t* out = to.pixels + static_cast<size_t>(y) * to.stride;
    const int i = rows_.index[static_cast<size_t>(y)];
    const uint16_t w = rows_.weight[static_cast<size_t>(y)];
    if (w == 0) {
      std::memcpy(out, Across(from, i), rowBytes);
    } else {
      const uint32_t* a = Across(from, i);
      const uint32_t* b = Across(from, std::min(i + 1, last));
      MixRows(out, a, b, to.width, w);
    }
  }
}

}  // namespace gravlin

/*
 * Fits a frame centred into a target in device pixels, and maps frame rectangles and logical
 * points through that placement. PlaceFrame comes first; the other two mappings need its result
 * and the same frame size.
 */
#include "shell/app/frame_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gravlin {

int DevicePixels(int logical, double dpr) {
  // The negated test also catches NaN, which dpr <= 0 would let through.
  if (!(dpr > 0)) dpr = 1;
  return static_cast<int>(std::lround(logical * dpr));
}

FramePlacement PlaceFrame(int fw, int fh, int tw, int th, FrameScaling scaling) {
  FramePlacement p;
  if (fw <= 0 || fh <= 0 || tw <= 0 || th <= 0) return p;
  const int factor = std::min(tw / fw, th / fh);
  // A 320 x 200 frame in 1000 x 1000 gets factor 3 when Sharp, so 960 x 600 at (20, 200);
  // otherwise 1000 x 625 at (0, 187).
  if (scaling == FrameScaling::Sharp && factor >= 1) {
    p.factor = factor;
    p.width = fw * factor;
    p.height = fh * factor;
  } else if (static_cast<int64_t>(tw) * fh <= static_cast<int64_t>(th) * fw) {
    // The width limits: the frame fills it.
    p.width = tw;
    p.height = std::max(1, static_cast<int>(static_cast<int64_t>(fh) * tw / fw));
  } else {
    p.height = th;
    p.width = std::max(1, static_cast<int>(static_cast<int64_t>(fw) * th / fh));
  }
  p.x = (tw - p.width) / 2;
  p.y = (th - p.height) / 2;
  return p;
}

TargetRect FrameRectInTarget(const FramePlacement& p, int fw, int fh, int x, int y, int w, int h) {
  if (p.Empty() || fw <= 0 || fh <= 0) return {};
  const auto across = [&](int v) { return p.x + static_cast<int>(static_cast<int64_t>(v) * p.width / fw); };
  const auto down = [&](int v) { return p.y + static_cast<int>(static_cast<int64_t>(v) * p.height / fh); };
  // Sizes are differences of scaled edges, so adjacent rectangles meet without gaps despite
  // rounding.
  return {across(x), down(y), across(x + w) - across(x), down(y + h) - down(y)};
}

FramePixel FramePixelAt(const FramePlacement& p, int fw, int fh, double lx, double ly, double dpr) {
  if (p.Empty()) return {-1, -1};
  if (!(dpr > 0)) dpr = 1;
  // The device pixel under the point, then its centre scaled back, so that
  // every frame pixel owns exactly the device pixels it is drawn on.
  const double dx = std::floor(lx * dpr) - p.x + 0.5;
  const double dy = std::floor(ly * dpr) - p.y + 0.5;
  // Floor keeps points left of or above the frame negative, where a plain cast could give 0;
  // results are not clamped.
  return {static_cast<int>(std::floor(dx * fw / p.width)), static_cast<int>(std::floor(dy * fh / p.height))};
}

}  // namespace gravlin

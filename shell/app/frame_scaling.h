// Where the composed frame goes in the window and the way back: the frame is
// scaled by the largest whole factor that fits and centred on black; when no
// whole factor fits, or the player chose Smooth, it is fitted with its
// aspect kept. Everything here is in the window's device pixels, so that a
// HiDPI screen shows the frame sharp, never scaled again by the system.
#pragma once

namespace gravlin {

enum class FrameScaling { Sharp, Smooth };

struct FramePlacement {
  int x = 0, y = 0, width = 0, height = 0;  // the frame's rectangle in the target
  int factor = 0;                           // the whole factor, 0 when fitted
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};

// A window's length in logical pixels as device pixels at ratio dpr.
int DevicePixels(int logical, double dpr);

// The rectangle of a frame of fw x fh in a target of tw x th device pixels.
FramePlacement PlaceFrame(int fw, int fh, int tw, int th, FrameScaling scaling);

struct TargetRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const TargetRect&, const TargetRect&) = default;
};

// Where the frame's rectangle (x, y, w, h) lands in the target (device
// pixels): for controls that lie over the frame.
TargetRect FrameRectInTarget(const FramePlacement& p, int fw, int fh, int x, int y, int w, int h);

struct FramePixel {
  int x = 0, y = 0;
  friend bool operator==(const FramePixel&, const FramePixel&) = default;
};

// The frame pixel under the window point (lx, ly), given in logical pixels
// as mouse events bring it; outside the rectangle the result lies outside
// the frame (negative or beyond its size).
FramePixel FramePixelAt(const FramePlacement& p, int fw, int fh, double lx, double ly, double dpr);

}  // namespace gravlin

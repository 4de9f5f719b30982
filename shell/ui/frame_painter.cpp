#include "shell/ui/frame_painter.h"

#include <QPainter>

namespace gravlin {

FramePlacement FramePainter::Paint(QPainter& p, const QImage& frame, int width, int height, double dpr,
                                   FrameScaling scaling) {
  if (!(dpr > 0)) dpr = 1;
  const int tw = DevicePixels(width, dpr), th = DevicePixels(height, dpr);
  const FramePlacement at = PlaceFrame(frame.width(), frame.height(), tw, th, scaling);
  const QRectF target(at.x / dpr, at.y / dpr, at.width / dpr, at.height / dpr);
  // Black only around the frame: the frame covers the rest.
  const QRectF all(0, 0, width, height);
  p.fillRect(QRectF(0, 0, width, target.top()), Qt::black);
  p.fillRect(QRectF(0, target.bottom(), width, all.bottom() - target.bottom()), Qt::black);
  p.fillRect(QRectF(0, target.top(), target.left(), target.height()), Qt::black);
  p.fillRect(QRectF(target.right(), target.top(), all.right() - target.right(), target.height()), Qt::black);
  if (at.Empty()) return at;
  if (at.width == frame.width() && at.height == frame.height()) {
    // 1 x in device pixels: the frame as it is (a frame made for another
    // ratio is mapped onto the same device pixels).
    if (frame.devicePixelRatio() == dpr) p.drawImage(target.topLeft(), frame);
    else p.drawImage(target, frame);
    return at;
  }
  if (scaled_.width() != at.width || scaled_.height() != at.height || scaled_.format() != QImage::Format_RGB32)
    scaled_ = QImage(at.width, at.height, QImage::Format_RGB32);
  scaler_.Scale({reinterpret_cast<const uint32_t*>(frame.constBits()), frame.width(), frame.height(),
                 static_cast<size_t>(frame.bytesPerLine()) / 4},
                {reinterpret_cast<uint32_t*>(scaled_.bits()), at.width, at.height,
                 static_cast<size_t>(scaled_.bytesPerLine()) / 4},
                scaling);
  scaled_.setDevicePixelRatio(dpr);
  p.drawImage(target.topLeft(), scaled_);
  return at;
}

}  // namespace gravlin

#include "shell/ui/frame_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace gravlin {

namespace {

ConstPixelRect FrameRect(const QImage& frame) {
  return {reinterpret_cast<const uint32_t*>(frame.constBits()), frame.width(), frame.height(),
          static_cast<size_t>(frame.bytesPerLine()) / 4};
}

}  // namespace

QImage* FramePainter::DirectTarget(QPainter& p, const FramePlacement& at, double dpr) {
  // Only a raster image of 32-bit pixels, reached by a plain shift at the
  // painter's ratio, with the rectangle inside it.
  QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr) return nullptr;
  if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return nullptr;
  const QRect target(static_cast<int>(t.dx()) + at.x, static_cast<int>(t.dy()) + at.y, at.width, at.height);
  if (!image->rect().contains(target)) return nullptr;
  return image;
}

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
  if (QImage* device = DirectTarget(p, at, dpr)) {
    // Straight into the window's pixels: no image in between to copy.
    const int left = static_cast<int>(std::lround(p.deviceTransform().dx())) + at.x;
    const int top = static_cast<int>(std::lround(p.deviceTransform().dy())) + at.y;
    const size_t stride = static_cast<size_t>(device->bytesPerLine()) / 4;
    auto* first = reinterpret_cast<uint32_t*>(device->bits()) + static_cast<size_t>(top) * stride + left;
    scaler_.Scale(FrameRect(frame), {first, at.width, at.height, stride}, scaling);
    return at;
  }
  if (scaled_.width() != at.width || scaled_.height() != at.height || scaled_.format() != QImage::Format_RGB32)
    scaled_ = QImage(at.width, at.height, QImage::Format_RGB32);
  scaler_.Scale(FrameRect(frame),
                {reinterpret_cast<uint32_t*>(scaled_.bits()), at.width, at.height,
                 static_cast<size_t>(scaled_.bytesPerLine()) / 4},
                scaling);
  scaled_.setDevicePixelRatio(dpr);
  p.drawImage(target.topLeft(), scaled_);
  return at;
}

}  // namespace gravlin

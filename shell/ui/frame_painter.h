// Paints the composed frame into a widget the way the scaling core places
// it: at 1 x straight from the frame, scaled into an image of the device
// pixels otherwise, and black around it. The benchmark paints through it too.
#pragma once

#include <QImage>

#include "shell/app/frame_scaler.h"
#include "shell/app/frame_scaling.h"

class QPainter;

namespace gravlin {

class FramePainter {
 public:
  // Paints `frame` into a target of `width` x `height` logical pixels at
  // device pixel ratio dpr, and returns where the frame went (device pixels).
  FramePlacement Paint(QPainter& p, const QImage& frame, int width, int height, double dpr, FrameScaling scaling);

 private:
  // The image the painter writes into, when the frame can be scaled straight
  // into it; null otherwise.
  static QImage* DirectTarget(QPainter& p, const FramePlacement& at, double dpr);
  FrameScaler scaler_;
  QImage scaled_;
};

}  // namespace gravlin

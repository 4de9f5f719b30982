#include "shell/ui/draw_surface.h"

#include <QKeyEvent>
#include <QPainter>

namespace gravlin {

DrawSurface::DrawSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("DXDraw");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawSurface::ShowFrame(const Surface& s) {
  if (s.width <= 0 || s.height <= 0) return;
  frame_ = QImage(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4, QImage::Format_RGB32);
  update();
}

void DrawSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (frame_.isNull()) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  if (frame_.size() == size()) {
    p.drawImage(0, 0, frame_);
    return;
  }
  const QSize fit = frame_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit);
  p.fillRect(rect(), Qt::black);
  p.drawImage(target, frame_);
}

void DrawSurface::mouseDoubleClickEvent(QMouseEvent*) {
  if (onDoubleClick) onDoubleClick();
}

void DrawSurface::keyPressEvent(QKeyEvent* e) {
  if (onKeyPress) onKeyPress(e); else QWidget::keyPressEvent(e);
}

void DrawSurface::keyReleaseEvent(QKeyEvent* e) {
  if (onKeyRelease) onKeyRelease(e); else QWidget::keyReleaseEvent(e);
}

}  // namespace gravlin

namespace gravlin {

void DrawSurface::focusOutEvent(QFocusEvent* e) {
  if (onFocusOut) onFocusOut();
  QWidget::focusOutEvent(e);
}

}  // namespace gravlin

/*
 * Paints the latest game frame into the widget and turns Qt's input events into callbacks.
 * ShowFrame keeps a view of the caller's pixels, paintEvent later draws it through FramePainter,
 * and mouse positions go back through Placement, which works from the same frame size, widget size
 * and scaling, so a click is matched to the pixel seen there. A callback left empty is skipped, or
 * for keys replaced by the base class's handling.
 */
#include "shell/ui/draw_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gravlin {

namespace {

// 0 for buttons the game does not use.
unsigned ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

unsigned ButtonsOf(Qt::MouseButtons bs) {
  unsigned held = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (bs.testFlag(b)) held |= ButtonOf(b);
  return held;
}

}  // namespace

DrawSurface::DrawSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("DXDraw");
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
  // area itself, even with no frame yet.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the editor also follows moves without a button
}

void DrawSurface::ShowFrame(Surface& s) {
  if (s.width <= 0 || s.height <= 0) return;
  // Given as writable, so that the image takes its ratio without a copy.
  frame_ = QImage(reinterpret_cast<uchar*>(s.pixels.data()), s.width, s.height, s.width * 4, QImage::Format_RGB32);
  frame_.setDevicePixelRatio(devicePixelRatioF());
  update();
}

void DrawSurface::FrameComposed() { composed_ = true; }

void DrawSurface::SetScaling(FrameScaling scaling) {
  if (scaling == scaling_) return;
  scaling_ = scaling;
  update();
}

FramePlacement DrawSurface::Placement() const {
  // Widget sizes are in logical pixels; at a ratio of 1.5 a width of 400 is 600 device pixels.
  const double dpr = devicePixelRatioF();
  return PlaceFrame(frame_.width(), frame_.height(), DevicePixels(width(), dpr), DevicePixels(height(), dpr), scaling_);
}

void DrawSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (frame_.isNull()) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  painter_.Paint(p, frame_, width(), height(), devicePixelRatioF(), scaling_);
  if (composed_) firstFrame_.Mark();
}

bool DrawSurface::SurfacePoint(const QMouseEvent* e, int& x, int& y) const {
  if (frame_.isNull()) return false;
  const QPointF at = e->position();
  const FramePixel px = FramePixelAt(Placement(), frame_.width(), frame_.height(), at.x(), at.y(), devicePixelRatioF());
  x = px.x;
  y = px.y;
  return true;
}

void DrawSurface::mousePressEvent(QMouseEvent* e) {
  int x = 0, y = 0;
  const unsigned b = ButtonOf(e->button());
  // The point is worked out last, so x and y are used only after SurfacePoint has set them.
  if (b != 0 && onMouseDown && SurfacePoint(e, x, y)) onMouseDown(static_cast<MouseButton>(b), x, y);
}

void DrawSurface::mouseMoveEvent(QMouseEvent* e) {
  int x = 0, y = 0;
  if (onMouseMove && SurfacePoint(e, x, y)) onMouseMove(ButtonsOf(e->buttons()), x, y);
}

void DrawSurface::mouseReleaseEvent(QMouseEvent* e) {
  int x = 0, y = 0;
  const unsigned b = ButtonOf(e->button());
  if (b != 0 && onMouseUp && SurfacePoint(e, x, y)) onMouseUp(static_cast<MouseButton>(b), x, y);
}

void DrawSurface::leaveEvent(QEvent* e) {
  if (onMouseLeave) onMouseLeave();
  QWidget::leaveEvent(e);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so it brings no
// onMouseDown, while its release still goes to onMouseUp.
void DrawSurface::mouseDoubleClickEvent(QMouseEvent*) {
  if (onDoubleClick) onDoubleClick();
}

void DrawSurface::keyPressEvent(QKeyEvent* e) {
  if (onKeyPress) onKeyPress(e); else QWidget::keyPressEvent(e);
}

void DrawSurface::keyReleaseEvent(QKeyEvent* e) {
  if (onKeyRelease) onKeyRelease(e); else QWidget::keyReleaseEvent(e);
}

void DrawSurface::focusOutEvent(QFocusEvent* e) {
  if (onFocusOut) onFocusOut();
  QWidget::focusOutEvent(e);
}

}  // namespace gravlin

// DXDraw: the drawing surface. Shows the composed frame scaled to the widget
// as the scaling core places it, in device pixels, and hands mouse events
// on in frame pixels through the same placement.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/app/frame_scaling.h"
#include "shell/app/mouse.h"
#include "shell/ui/frame_painter.h"
#include "shell/surface.h"
#include "base/startup_stamp.h"

namespace gravlin {

class DrawSurface final : public QWidget {
  Q_OBJECT
 public:
  explicit DrawSurface(QWidget* parent);

  // Shows a copy-free view of the buffer; the buffer must outlive the next paint.
  void ShowFrame(Surface& surface);
  // The frame shown is one the game timer composed; the first paint of such
  // a frame is the mark of the start-up measurement.
  void FrameComposed();
  const QImage& Frame() const { return frame_; }
  // Sharp whole factors or smooth fitting; repaints when it changes.
  void SetScaling(FrameScaling scaling);
  // Where the frame is drawn in the widget, in device pixels.
  FramePlacement Placement() const;

  std::function<void()> onDoubleClick;
  std::function<void(QKeyEvent*)> onKeyPress, onKeyRelease;
  // The key-up events of held keys will go elsewhere from now on.
  std::function<void()> onFocusOut;
  // Mouse buttons and moves at surface pixel (x, y); no calls while no
  // frame has been shown.
  std::function<void(MouseButton, int x, int y)> onMouseDown, onMouseUp;
  std::function<void(unsigned held, int x, int y)> onMouseMove;
  // The mouse left the surface.
  std::function<void()> onMouseLeave;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The event's point in surface pixels; false without a frame.
  bool SurfacePoint(const QMouseEvent* e, int& x, int& y) const;
  QImage frame_;
  FrameScaling scaling_ = FrameScaling::Sharp;
  FramePainter painter_;
  bool composed_ = false;
  StartupStamp firstFrame_{"frame"};
};

}  // namespace gravlin

// DXDraw: the drawing surface. Shows the composed frame, scaled to the
// widget with its aspect kept (only full screen makes them differ).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/surface.h"

namespace gravlin {

class DrawSurface final : public QWidget {
  Q_OBJECT
 public:
  explicit DrawSurface(QWidget* parent);

  // Shows a copy-free view of the buffer; the buffer must outlive the next paint.
  void ShowFrame(const Surface& surface);
  const QImage& Frame() const { return frame_; }

  std::function<void()> onDoubleClick;
  std::function<void(QKeyEvent*)> onKeyPress, onKeyRelease;
  // The key-up events of held keys will go elsewhere from now on.
  std::function<void()> onFocusOut;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QImage frame_;
};

}  // namespace gravlin

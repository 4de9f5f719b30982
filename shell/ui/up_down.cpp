#include "shell/ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace gravlin {

TUpDown::TUpDown(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field) {
  Up = new QToolButton(this);
  Down = new QToolButton(this);
  Up->setObjectName("Up");
  Down->setObjectName("Down");
  Up->setArrowType(Qt::UpArrow);
  Down->setArrowType(Qt::DownArrow);
  Up->setAccessibleName("Up");
  Down->setAccessibleName("Down");
  for (QToolButton* b : {Up, Down}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(Up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(Down, &QToolButton::clicked, this, [this] { Step(-1); });
  field_->setReadOnly(true);
  field_->installEventFilter(this);
  SetPosition(position_);
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetPosition(position_);
}

void TUpDown::SetPosition(int value) {
  position_ = std::clamp(value, min_, max_);
  field_->setText(QString::number(position_));
}

void TUpDown::Step(int delta) {
  const int before = position_;
  SetPosition(position_ + delta);
  if (position_ != before) emit Changed(position_);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = height() / 2;
  Up->setGeometry(0, 0, width(), half);
  Down->setGeometry(0, half, width(), height() - half);
}

}  // namespace gravlin

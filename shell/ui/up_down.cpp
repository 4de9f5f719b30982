/*
 * Arrow clicks and the cursor keys of the bound field all end in Step, which reports the step and
 * then, when there is a field, moves the number. SetPosition stores the number and rewrites the
 * text together, so the two stay equal. The field is kept as a plain pointer and used at every
 * step, so it has to live as long as steps can arrive.
 */
#include "shell/ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace gravlin {

TUpDown::TUpDown(QLineEdit* field, QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), field_(field), orientation_(orientation) {
  Up = new QToolButton(this);
  Down = new QToolButton(this);
  Up->setObjectName("Up");
  Down->setObjectName("Down");
  const bool vertical = orientation == Qt::Vertical;
  Up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
  Down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  Up->setAccessibleName("Up");
  Down->setAccessibleName("Down");
  for (QToolButton* b : {Up, Down}) {
    b->setAutoRepeat(true);
    // Focus stays in the field while an arrow is clicked, so its cursor keys go on working.
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(Up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(Down, &QToolButton::clicked, this, [this] { Step(-1); });
  if (field_) {
    field_->setReadOnly(true);
    field_->installEventFilter(this);
    SetPosition(position_);
  }
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
}

void TUpDown::SetPosition(int value) {
  position_ = value;
  if (field_) field_->setText(QString::number(position_));
}

void TUpDown::Step(int delta) {
  // Sent before the move and also at a limit, so a handler still reads the old position.
  emit Stepped(delta);
  if (!field_) return;
  const int before = position_;
  // With 0..100, a step up at 100 stays there without Changed; a step down from 150 gives 149,
  // held to 100.
  SetPosition(std::clamp(position_ + delta, min_, max_));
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
  if (orientation_ == Qt::Vertical) {
    const int half = height() / 2;
    Up->setGeometry(0, 0, width(), half);
    Down->setGeometry(0, half, width(), height() - half);
  } else {
    const int half = width() / 2;
    Down->setGeometry(0, 0, half, height());
    Up->setGeometry(half, 0, width() - half, height());
  }
}

}  // namespace gravlin

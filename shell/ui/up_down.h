// TUpDown: the one up-down control of the game, a pair of arrow buttons.
// Bound to a field it steps a number within a range and shows it in the
// read-only field, so the value changes only through the arrows (or the
// cursor keys Up and Down in the field); without a field it only reports
// the steps, for owners that keep the number themselves.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace gravlin {

class TUpDown final : public QWidget {
  Q_OBJECT
 public:
  // Vertical: up above down. Horizontal: down on the left, up on the right.
  // A given field becomes read-only and shows the position.
  TUpDown(QLineEdit* field, QWidget* parent, Qt::Orientation orientation = Qt::Vertical);

  void SetRange(int min, int max);
  // Shows a value as it is, also one outside the range; emits nothing.
  void SetPosition(int value);
  int Position() const { return position_; }
  // One step by the user: +1 up, -1 down. Emits Stepped; with a field the
  // position moves by the step held to the range (so a value outside the
  // range steps into it) and Changed follows when it moved.
  void Step(int delta);

  QToolButton* Up = nullptr;
  QToolButton* Down = nullptr;

 signals:
  void Stepped(int delta);
  void Changed(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* field_;
  Qt::Orientation orientation_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace gravlin

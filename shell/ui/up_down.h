// TUpDown: a pair of arrow buttons that step a number within a range and show
// it in a read-only field beside them, so the value changes only through the
// arrows (or the cursor keys Up and Down in the field).
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace gravlin {

class TUpDown final : public QWidget {
  Q_OBJECT
 public:
  // The field becomes read-only and shows the position.
  TUpDown(QLineEdit* field, QWidget* parent);

  void SetRange(int min, int max);
  // Shows a value held to the range; emits nothing.
  void SetPosition(int value);
  int Position() const { return position_; }
  // One step by the user: +1 up, -1 down; emits Changed when the position moves.
  void Step(int delta);

  QToolButton* Up = nullptr;
  QToolButton* Down = nullptr;

 signals:
  void Changed(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* field_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace gravlin

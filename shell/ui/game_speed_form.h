// TGameSpeedForm: the game speed dialog with its track bar (0 fast .. 32 slow).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

namespace gravlin {

struct Session;

class TGameSpeedForm final : public QDialog {
  Q_OBJECT
 public:
  // Created after the main window has read the settings: the track bar takes
  // the current speed, cut to 0..32, which may change the speed at once.
  TGameSpeedForm(Session& s, QWidget* mainWindow);

  // ShowSpeedDialog: texts of the language in use, centred on the main window, modal.
  void ShowSpeedDialog();

  QSlider* TrackBar_Speed = nullptr;
  QPushButton* BGameSpeedClose = nullptr;
  QLabel* LabelFast = nullptr;
  QLabel* LabelSlow = nullptr;
  QLabel* LabelValue = nullptr;  // the speed in milliseconds per frame

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The S key closes the dialog with a click.
  bool HandleKey(QKeyEvent* e);
  // The track bar's value in milliseconds, in the language's unit.
  void ShowValue(int ms);
  Session& s_;
  QWidget* main_;
};

}  // namespace gravlin

// TCheckSetWindow: Editor > Check set, a window beside the editor (not
// modal) with one row for every cave and level of the set, filled in by a
// SetCheck on worker threads; a progress line, Stop, Refresh and Close; a
// double click on a row shows that cave and level in the editor.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/app/session.h"
#include "shell/app/set_check.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace gravlin {

class TCheckSetWindow final : public QWidget {
  Q_OBJECT
 public:
  // parent: the main window, which the window stays in front of.
  TCheckSetWindow(Session& s, QWidget* parent);
  // Stops the check and waits for its threads.
  ~TCheckSetWindow() override;

  // Checks a copy of the set as it is now (a running check is dropped) and
  // shows the window in front.
  void Start();
  // Stops the running check; the rows filled so far stay.
  void Stop();
  // Whether the check is still filling rows.
  bool Running() const;
  // The captions of the language in use.
  void ApplyLanguage();

 protected:
  // Closing stops the check.
  void closeEvent(QCloseEvent* e) override;

 private:
  // Shows the rows filled since the last look and the progress line; closes
  // the window once the editor is left.
  void Poll();
  void ShowRow(int i);
  void ShowProgress();

  Session& s_;
  std::unique_ptr<SetCheck> check_;
  std::vector<SetCheckRow> rows_;  // as shown
  int threads_ = 1;
  QElapsedTimer clock_;
  double seconds_ = 0;  // the check's time, kept once it is done
  bool finished_ = true;
  QTimer poll_;
  QLabel* progress_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace gravlin

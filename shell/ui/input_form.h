// TInputForm: the high-score name entry (at most 20 characters). Enter
// enters the name; closing the dialog otherwise enters nothing.
#pragma once

#include <QDialog>

class QLineEdit;

namespace gravlin {

struct Session;

class TInputForm final : public QDialog {
  Q_OBJECT
 public:
  TInputForm(Session& s, QWidget* mainWindow);
  // Empties the field, focuses it and shows the dialog modally.
  void AskHighScoreName();

  QLineEdit* Edit1 = nullptr;

 private:
  void PressingEnter();
  Session& s_;
  QWidget* main_;
};

}  // namespace gravlin

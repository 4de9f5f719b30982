// TInputForm: the high-score name entry (at most 20 characters). Enter
// enters the name; its close button closes it without entering anything.
// Escape does not close it: Escape is the key that ends the game and opens
// it, and a held Escape would otherwise throw the name away unasked.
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

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PressingEnter();
  Session& s_;
  QWidget* main_;
};

}  // namespace gravlin

// TInputForm: the high-score name entry (at most 20 characters), dressed as
// the game's screen: the prompt and the score in the game's font above the
// field. Enter enters the name; its close button closes it without entering anything.
// Escape does not close it: Escape is the key that ends the game and opens
// it, and a held Escape would otherwise throw the name away unasked.
#pragma once

#include <QDialog>

class QLabel;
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
  QLabel* Heading = nullptr;  // the prompt and the score, drawn in the game's font

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PressingEnter();
  Session& s_;
  QWidget* main_;
};

}  // namespace gravlin

// TKeysForm: Options > Keys, the keys (up to two) of every action of the
// keyboard table and the pad button of each play action. A key is chosen by
// selecting it and pressing the new key; OK puts the choice in force at once
// and stores it, Cancel leaves everything as it was.
#pragma once

#include <QDialog>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "shell/app/key_choice.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace gravlin {

struct Session;

// The list of actions and keys: on a key's cell every key press but Tab is
// the new key; Ctrl alone counts when it is released with nothing pressed
// after it (so that Ctrl+L can still be pressed).
class TKeyTable final : public QTableWidget {
  Q_OBJECT
 public:
  using QTableWidget::QTableWidget;
  // Whether the cell holds a key.
  std::function<bool(int row, int column)> isKeyCell;
  // A key was pressed on a key's cell.
  std::function<void(int row, int column, const NamedKey& key)> onKey;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  bool ctrlAlone_ = false;
};

class TKeysForm final : public QDialog {
  Q_OBJECT
 public:
  TKeysForm(Session& s, QWidget* mainWindow);

  // Texts of the language in use and the keys in force, centred on the main
  // window, modal; OK applies and stores the choice.
  void ShowKeysDialog();

  // The columns of the table.
  static constexpr int ActionColumn = 0, FirstKeyColumn = 1, SecondKeyColumn = 2, PadColumn = 3;

  TKeyTable* Table = nullptr;
  QLabel* Hint = nullptr;
  QLabel* Note = nullptr;  // why a key was refused
  QPushButton* BClear = nullptr;
  QPushButton* BReset = nullptr;
  QPushButton* BOk = nullptr;
  QPushButton* BCancel = nullptr;
  // The row of an action's keys.
  int RowOf(KeyAction a) const;
  // The pad button list of a play action's row.
  QComboBox* PadBox(KeyAction a) const;

 private:
  struct Row {
    const char* heading;  // language key of a group's heading, or null
    KeyAction action;
  };
  void BuildRows();
  void ApplyTexts();
  void ShowChoice();
  // Sizes the columns and rows to their texts and lists.
  void FitTable();
  void ShowPadBox(KeyAction a);
  void KeyPressed(int row, int column, const NamedKey& key);
  void PadChosen(KeyAction a, int index);
  void ClearCurrent();
  void Refuse(const QString& text);
  // The action's caption in the list.
  QString Caption(KeyAction a) const;
  QString T(const char* key) const;

  Session& s_;
  QWidget* main_;
  KeyChoice choice_;
  std::vector<Row> rows_;
  std::vector<QComboBox*> padBoxes_;  // by play action
};

}  // namespace gravlin

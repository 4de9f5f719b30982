// The converter's Info dialog: a help text and an OK button.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace gravlin {

class Info : public QDialog {
  Q_OBJECT

 public:
  explicit Info(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 public slots:
  void Button1Click();
};

QString ConverterHelpText();

}  // namespace gravlin

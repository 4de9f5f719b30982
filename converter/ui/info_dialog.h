// The converter's Info dialog: a help text and an OK button.
#pragma once

#include <QDialog>

#include "settings/language_file.h"

class QPlainTextEdit;
class QPushButton;

namespace gravlin {

class Info : public QDialog {
  Q_OBJECT

 public:
  explicit Info(const Language& language, QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 public slots:
  void Button1Click();
};

// The help text in the language's words, paragraph by paragraph.
QString ConverterHelpText(const Language& language);

}  // namespace gravlin

/*
 * Joins the help lines of the language file into one text and shows it in a small read-only dialog
 * that its OK button closes.
 */
#include "converter/ui/info_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace gravlin {

QString ConverterHelpText(const Language& language) {
  // The lines after which a blank line parts the paragraphs.
  constexpr int kParagraphEnds[] = {1, 2, 7, 12, 13};
  QString text;
  for (int line = 1; line <= 18; ++line) {
    const std::string key = (line < 10 ? "Help0" : "Help") + std::to_string(line);
    text += QString::fromStdString(language.Text("Converter", key)) + "\n";
    for (int end : kParagraphEnds)
      if (line == end) text += "\n";
  }
  return text;
}

Info::Info(const Language& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Info"));
  setWindowTitle(QString::fromStdString(language.Text("Converter", "Info")));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(313, 325);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(6, 6, 301, 257);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(QFont(QStringLiteral("Tahoma"), 8));
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ccffcc; color: black; }"));
  Memo1->setPlainText(ConverterHelpText(language));

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(118, 278, 83, 31);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &Info::Button1Click);
}

// Accepting hides the dialog but does not delete it, so the owning window can show the same one
// again.
void Info::Button1Click() { accept(); }

}  // namespace gravlin

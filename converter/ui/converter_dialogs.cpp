/*
 * Puts the converter window's questions to the user through Qt's own dialogs. The file and message
 * functions build a dialog on the stack and run it modally, so nothing is kept between calls. A
 * cancelled file dialog comes back as an empty string.
 */
#include "converter/ui/converter_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace gravlin {

// Blocks until the dialog closes and drops its result, so callers cannot tell OK from a cancel.
void ConverterDialogs::ShowModal(QDialog& dialog) { dialog.exec(); }

QString QtConverterDialogs::OpenFile(QWidget* parent, const QString& folder, const QString& filter,
                                     const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(defaultSuffix);
  // The second test guards constFirst(), which needs a non-empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtConverterDialogs::SaveFile(QWidget* parent, const QString& proposedName, const QString& filter,
                                     const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  // Keeps Qt's question before an existing file is replaced, as the interface promises.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void QtConverterDialogs::Message(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("gravconv"), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace gravlin

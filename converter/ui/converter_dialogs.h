// The file dialogs and message boxes of the converter window, behind one
// interface so that tests can answer them.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace gravlin {

class ConverterDialogs {
 public:
  virtual ~ConverterDialogs() = default;
  // The chosen file, or empty when the user cancelled. Filters are Qt filters.
  virtual QString OpenFile(QWidget* parent, const QString& folder, const QString& filter,
                           const QString& defaultSuffix) = 0;
  // Asks before overwriting an existing file.
  virtual QString SaveFile(QWidget* parent, const QString& proposedName, const QString& filter,
                           const QString& defaultSuffix) = 0;
  // A modal message; returns when the user has closed it.
  virtual void Message(QWidget* parent, const QString& text) = 0;
  // Shows a dialog modally.
  virtual void ShowModal(QDialog& dialog);
};

class QtConverterDialogs final : public ConverterDialogs {
 public:
  QString OpenFile(QWidget* parent, const QString& folder, const QString& filter,
                   const QString& defaultSuffix) override;
  QString SaveFile(QWidget* parent, const QString& proposedName, const QString& filter,
                   const QString& defaultSuffix) override;
  void Message(QWidget* parent, const QString& text) override;
};

}  // namespace gravlin

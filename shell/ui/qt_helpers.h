// The small Qt helpers every window and dialog of the game shares: text
// conversion, centring a dialog and the dialogs' common look.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace gravlin {

// Our texts are UTF-8.
inline QString Qs(const std::string& s) { return QString::fromStdString(s); }
inline QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString Qs(const char* s) { return QString::fromUtf8(s); }

// Places a dialog centred on the main window.
void CentreOn(QWidget* dialog, const QWidget* mainWindow);

// The look of the dialogs with group boxes and lists: a group's caption sits
// on its frame line, clear of the first control, and a drop-down list opens
// as a scrolling list of its maximum visible lines (not as one column as tall
// as the list, which some styles make of a fixed list).
void UseDialogStyle(QWidget* dialog);

}  // namespace gravlin

// The small Qt helpers every window and dialog of the game shares: text
// conversion, fitting a caption's font, centring a dialog and the dialogs'
// common look.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QFont;
class QWidget;

namespace gravlin {

// Our texts are UTF-8.
inline QString Qs(const std::string& s) { return QString::fromStdString(s); }
inline QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString Qs(const char* s) { return QString::fromUtf8(s); }

// The font in which text fits into room pixels: font itself when it fits,
// else the largest smaller pixel size that fits, and no smaller than 7 pixels.
QFont FittedFont(QFont font, const QString& text, int room);

// Places a dialog centred on the main window.
void CentreOn(QWidget* dialog, const QWidget* mainWindow);

// The look of the dialogs with group boxes and lists: a group's caption sits
// on its frame line, clear of the first control, and a drop-down list opens
// as a scrolling list of its maximum visible lines (not as one column as tall
// as the list, which some styles make of a fixed list).
void UseDialogStyle(QWidget* dialog);

}  // namespace gravlin

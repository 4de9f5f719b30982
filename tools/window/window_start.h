// What the two window programs do alike before and after opening their Qt
// application: a clear line instead of an abort when no display can be
// reached, the identity that ties the window to its desktop entry, and Qt's
// own texts in the user's language.
#pragma once

#include <QString>
#include <string>

class QApplication;
class QTranslator;

namespace gravlin {

// Until EndDisplayWatch: Qt's start-up messages are held back, and when the
// platform cannot be opened the program writes "program: cannot open the
// window: why" on standard error and ends with status 1 instead of aborting.
void WatchDisplayStart(const char* program);
void EndDisplayWatch();

// The desktop file name (the Wayland app id, e.g. "org.gravlin.Gravlin"),
// the class name of X11's WM_CLASS ("Gravlin", as the entry's
// StartupWMClass says) and the window icon drawn for the program, found
// beside a portable program (icons/hicolor/) or in the installed tree
// (../share/icons/hicolor/), else in the icon theme.
void SetWindowIdentity(QApplication& app, const QString& desktopName, const QString& className,
                       const QString& iconName, const std::string& programFolder);

// Qt's own texts (the Yes, No and Cancel of message boxes, the file dialogs)
// in the language of the user's locale, as the system's other programs show
// them, when Qt's translations are installed; else they stay English.
void UseLocaleForQtTexts(QApplication& app);

// Qt's own texts in the language of code ("de", the Code of the language
// file in use), through translator; English for a code Qt has no
// translation of.
void UseQtTranslation(QTranslator& translator, const std::string& code);

}  // namespace gravlin

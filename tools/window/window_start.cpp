/*
 * Covers the window program's start in two phases. Before the Qt application is constructed, a
 * message handler keeps the first non-empty warning in file-level state, and a fatal message turns
 * it into one line and an exit. Once the application exists, the remaining functions give it its
 * names and icon and load Qt's texts.
 */
#include "tools/window/window_start.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace gravlin {

namespace {

const char* watchedProgram = nullptr;
QString lastStartMessage;

void StartMessageFilter(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    // The reason Qt gives before it gives up ("could not connect to display").
    if (lastStartMessage.isEmpty()) lastStartMessage = message.section('\n', 0, 0).trimmed();
    return;
  }
  const QString why = lastStartMessage.isEmpty() ? message.section('\n', 0, 0) : lastStartMessage;
  std::fprintf(stderr, "%s: cannot open the window: no display can be reached (%s)\n", watchedProgram,
               why.toLocal8Bit().constData());
  // Ends at once, without static destructors or atexit handlers, so Qt never gets to abort.
  std::_Exit(1);
}

}  // namespace

void WatchDisplayStart(const char* program) {
  // Only the pointer is kept, so the string must outlive the watch.
  watchedProgram = program;
  lastStartMessage.clear();
  qInstallMessageHandler(StartMessageFilter);
}

void EndDisplayWatch() { qInstallMessageHandler(nullptr); }

void SetWindowIdentity(QApplication& app, const QString& desktopName, const QString& className,
                       const QString& iconName, const std::string& programFolder) {
  QGuiApplication::setDesktopFileName(desktopName);
  app.setApplicationName(className);
  const QString folder = QString::fromStdString(programFolder);
  QIcon icon;
  // The folder must end in a slash: "/opt/g/" gives "/opt/g/icons/hicolor/16x16/apps/". The first
  // root with any size wins; sizes from both are never mixed.
  for (const QString& root : {folder + "icons/hicolor/", folder + "../share/icons/hicolor/"}) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const QString file = root + QString("%1x%1/apps/").arg(size) + iconName + ".png";
      if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull()) break;
  }
  if (icon.isNull()) icon = QIcon::fromTheme(iconName);
  app.setWindowIcon(icon);
}

void UseLocaleForQtTexts(QApplication& app) {
  auto* texts = new QTranslator(&app);
  if (texts->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(texts);
  else
    delete texts;
}

void UseQtTranslation(QTranslator& translator, const std::string& code) {
  // Removed first, so when loading fails the previous language does not stay installed.
  QCoreApplication::removeTranslator(&translator);
  if (translator.load("qtbase_" + QString::fromStdString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

}  // namespace gravlin

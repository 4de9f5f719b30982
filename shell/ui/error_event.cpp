/*
 * Reports errors on standard error and in a modal box; ErrorEvent then also calls a replaceable
 * hook to end the program. GravlinApplication delivers events through Guarded, so an exception
 * that escapes an event handler is reported here.
 */
#include "shell/ui/error_event.h"

#include <QMessageBox>
#include <cstdlib>
#include <iostream>

namespace gravlin {

namespace {
std::function<void()>& EndProgramHook() {
  static std::function<void()> hook = [] { std::exit(1); };
  return hook;
}
}  // namespace

void SetEndProgramHook(std::function<void()> hook) { EndProgramHook() = std::move(hook); }

void ShowError(const QString& message) {
  std::cerr << "gravlin: " << message.toLocal8Bit().toStdString() << '\n';
  QMessageBox box(QMessageBox::Critical, "Gravlin", message, QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("ErrorBox");
  box.exec();
}

void ErrorEvent(const QString& message) {
  ShowError(message);
  EndProgramHook()();
}

GravlinApplication::GravlinApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Gravlin");
}

bool GravlinApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when the handler throws, so Qt sees the event as unhandled.
  bool handled = false;
  Guarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace gravlin

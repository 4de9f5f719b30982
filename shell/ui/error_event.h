// The application's error event: an error that no handler dealt with shows
// its message in the standard error box and ends the program.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace gravlin {

// Shows the error box, then calls the end-program hook (std::exit(1) unless
// a test replaced it).
void ErrorEvent(const QString& message);
void SetEndProgramHook(std::function<void()> hook);

// Runs a handler body, sending any exception to the error event.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ErrorEvent(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ErrorEvent("Unknown error.");
  }
}

class GravlinApplication final : public QApplication {
 public:
  GravlinApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace gravlin

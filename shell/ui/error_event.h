// The application's error event: an error that no handler dealt with shows
// its message in the standard error box (and on standard error) and ends the
// program. A pack that fails while the program runs leaves the packs in use,
// so it is only shown and the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

#include "packs/pack_error.h"

namespace gravlin {

// Shows the error box, then calls the end-program hook (std::exit(1) unless
// a test replaced it).
void ErrorEvent(const QString& message);
// Shows the error box and the same line on standard error.
void ShowError(const QString& message);
void SetEndProgramHook(std::function<void()> hook);

// Runs a handler body, sending any exception to the error event.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const PackError& e) {
    ShowError(QString::fromLocal8Bit(e.what()));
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

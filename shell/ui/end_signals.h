// SIGTERM and SIGHUP reach the window's thread as an ordinary event: the
// handler only writes a byte into a pipe, and a socket notifier on the
// window's thread runs what ending needs (the recovery copy, the settings).
#pragma once

#include <QObject>
#include <functional>

namespace gravlin {

// Installs the handlers; onSignal(signal number) runs on parent's thread.
// False when the pipe cannot be made (the signals then end the program as
// they would by default).
bool WatchEndSignals(QObject* parent, std::function<void(int)> onSignal);

}  // namespace gravlin

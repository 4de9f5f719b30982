#include "shell/ui/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace gravlin {

namespace {

// A signal handler can reach only static storage; the pipe is the one
// piece, written with nothing but write(2), which is async-signal-safe.
int signalPipe[2] = {-1, -1};

void OnSignal(int number) {
  const auto byte = static_cast<unsigned char>(number);
  const ssize_t written = write(signalPipe[1], &byte, 1);
  (void)written;  // a full pipe already holds a byte that wakes the window
}

}  // namespace

bool WatchEndSignals(QObject* parent, std::function<void(int)> onSignal) {
  if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [onSignal = std::move(onSignal)] {
    unsigned char byte = 0;
    int last = 0;
    while (read(signalPipe[0], &byte, 1) == 1) last = byte;
    if (last != 0) onSignal(last);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  return true;
}

}  // namespace gravlin

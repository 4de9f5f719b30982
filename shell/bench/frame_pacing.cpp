// Measures the game timer of the real window: the intervals between frames
// over a run of frames at one game speed. A measurement, not a test.
//   gravlin-frame-pacing [--speed N] [--frames N] [--play] [cave-set]
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "shell/app/commands.h"
#include "settings/folders.h"
#include "shell/app/virtual_keys.h"
#include "shell/ui/error_event.h"
#include "shell/ui/gravlin_form.h"

int main(int argc, char** argv) {
  gravlin::GravlinApplication app(argc, argv);
  int speed = 14, frames = 1000;
  bool play = false;
  std::vector<std::string> args;
  const QStringList a = app.arguments();
  for (qsizetype i = 1; i < a.size(); ++i) {
    // A flag given last, without its number, fails the i + 1 check and ends up among the form's
    // arguments.
    if (a[i] == "--speed" && i + 1 < a.size()) speed = a[++i].toInt();
    else if (a[i] == "--frames" && i + 1 < a.size()) frames = std::max(2, a[++i].toInt());
    else if (a[i] == "--play") play = true;
    else args.push_back(a[i].toStdString());
  }
  // The game as it runs, sound and pads included.
  const gravlin::Folders folders = gravlin::RunningFolders();
  gravlin::TGravlinForm form(folders, args, nullptr, gravlin::ModuleDevices(folders.program));
  if (!form.Created()) {
    std::fprintf(stderr, "the packs could not be loaded\n");
    return 1;
  }
  gravlin::SetGameSpeed(form.session(), speed);
  form.show();
  form.activateWindow();
  if (play) gravlin::FormKeyDown(form.session(), gravlin::KeyPress{gravlin::vk::Space});

  std::vector<qint64> stamps;
  // Each interval lies between two stamps, so 1000 frames need 1001.
  stamps.reserve(static_cast<size_t>(frames) + 1);
  QElapsedTimer clock;
  clock.start();
  form.onFrame = [&] {
    stamps.push_back(clock.nsecsElapsed());
    // Frames that still come after this are stamped too, so the printed count is taken from ms,
    // not from frames.
    if (stamps.size() == static_cast<size_t>(frames) + 1) app.quit();
  };
  app.exec();
  std::vector<double> ms;
  for (size_t i = 1; i < stamps.size(); ++i) ms.push_back(static_cast<double>(stamps[i] - stamps[i - 1]) / 1e6);
  // A loop that ends before the second stamp leaves no interval, and the mean and percentile below
  // need at least one.
  if (ms.empty()) return 1;
  const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  // For 1000 intervals this is index 990, with nine entries after it; rounding down keeps the
  // index below the size.
  const double p99 = sorted[sorted.size() * 99 / 100];
  // The speed is compared with the mean as milliseconds: at 14, a mean of 14.7 prints 5.00% off. A
  // speed of zero or less prints 0.00, which also avoids dividing by zero.
  std::printf("frames %zu speed %d mode %s: mean %.3f ms (%.2f%% off), min %.3f ms, p99 %.3f ms, max %.3f ms, over 30 ms %ld\n",
              ms.size(), speed, play ? "play" : "title", mean, speed > 0 ? 100.0 * (mean - speed) / speed : 0.0, sorted.front(),
              p99, sorted.back(), static_cast<long>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 30.0; })));
  return 0;
}

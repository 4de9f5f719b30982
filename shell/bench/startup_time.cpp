// Measures how soon the programs show something: starts the game and the
// converter in turn under the current display and reports, for each, the
// median and worst time from process start to its window becoming viewable
// (mapped on the X server, as the server tells us) and to the first frame
// painted in it, and for the game also until the title music plays, with the
// load average the machine had before and after (other work on the machine
// slows both programs and makes the figures vary), and the processor time
// each had used by its first frame (which that work stretches far less). A
// measurement, not a test; run it under one X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" gravlin-startup [--runs N]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/startup_stamp.h"

extern char** environ;

namespace {

// Milliseconds from the start of one process to its window being viewable
// and to each of its stamps, and the processor time all its threads had
// used when the first frame came.
struct Start {
  std::optional<double> viewable, frame, music, frameCpu;
};

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }

// A connection to the display that hears of every top-level window being
// mapped, so that the moment a window becomes viewable is taken from the
// server's side, the same way for both programs.
class MapWatch {
 public:
  MapWatch() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    if (!screen) return;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error =
        xcb_request_check(conn_, xcb_change_window_attributes_checked(conn_, screen->root, XCB_CW_EVENT_MASK, &mask));
    ok_ = error == nullptr;
    std::free(error);
  }
  ~MapWatch() { xcb_disconnect(conn_); }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  bool Ok() const { return ok_; }
  int Fd() const { return ok_ ? xcb_get_file_descriptor(conn_) : -1; }
  // Reads what the server sent; true when a top-level window was mapped.
  bool TakeMapped() {
    bool mapped = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
      if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
          !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect)
        mapped = true;
      std::free(e);
    }
    return mapped;
  }

 private:
  xcb_connection_t* conn_ = nullptr;
  bool ok_ = false;
};

// Nanoseconds on a processor, summed over the process's threads (the first
// field of each thread's schedstat). Other work on the machine stretches
// this far less than the time on the clock.
std::optional<long long> ProcessorNs(pid_t pid) {
  std::error_code ec;
  long long sum = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::FILE* f = std::fopen((task.path() / "schedstat").c_str(), "r");
    if (!f) continue;
    long long ns = 0;
    if (std::fscanf(f, "%lld", &ns) == 1) sum += ns;
    std::fclose(f);
  }
  if (ec || sum == 0) return std::nullopt;
  return sum;
}

// Starts the program with the stamps switched on and waits until it has
// written every wanted stamp or the time is up; then ends it.
Start Measure(const std::string& program, bool wantMusic, double timeoutMs, MapWatch& maps) {
  Start result;
  maps.TakeMapped();  // what an earlier program left behind
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return result;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, gravlin::StartupStampVariable, std::strlen(gravlin::StartupStampVariable)) != 0) env.push_back(*e);
  env.push_back(std::string(gravlin::StartupStampVariable) + "=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long t0 = gravlin::MonotonicNs();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  std::string text;
  for (;;) {
    const double left = timeoutMs - Ms(gravlin::MonotonicNs() - t0);
    if (left <= 0) break;
    pollfd p[2] = {{out[0], POLLIN, 0}, {maps.Fd(), POLLIN, 0}};
    if (poll(p, maps.Ok() ? 2 : 1, static_cast<int>(left) + 1) <= 0) break;
    if (maps.Ok() && (p[1].revents & POLLIN) && maps.TakeMapped() && !result.viewable)
      result.viewable = Ms(gravlin::MonotonicNs() - t0);
    if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buf[256];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;  // the program ended
    text.append(buf, static_cast<size_t>(n));
    size_t eol;
    while ((eol = text.find('\n')) != std::string::npos) {
      const std::string line = text.substr(0, eol);
      text.erase(0, eol + 1);
      char name[32];
      long long ns = 0;
      if (std::sscanf(line.c_str(), "%31s %lld", name, &ns) != 2) continue;
      if (std::strcmp(name, "frame") == 0 && !result.frame) {
        result.frame = Ms(ns - t0);
        if (const auto cpu = ProcessorNs(pid)) result.frameCpu = Ms(*cpu);
      }
      if (std::strcmp(name, "music") == 0) result.music = Ms(ns - t0);
    }
    if (result.frame && (!wantMusic || result.music) && (result.viewable || !maps.Ok())) break;
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  return result;
}

// The 1-, 5- and 15-minute load averages; negative when unknown.
std::array<double, 3> LoadAverage() {
  std::array<double, 3> load{-1, -1, -1};
  if (getloadavg(load.data(), 3) != 3) load.fill(-1);
  return load;
}

void PrintLoad(const char* when, const std::array<double, 3>& load, long processors) {
  if (load[0] < 0) {
    std::printf("load average %s: unknown\n", when);
    return;
  }
  std::printf("load average %s: %.2f %.2f %.2f (1, 5, 15 minutes) on %ld processors\n", when, load[0], load[1],
              load[2], processors);
}

void Report(const char* what, std::vector<double> ms, int runs, double* median) {
  if (ms.empty()) {
    std::printf("%-22s no stamp in %d starts\n", what, runs);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const size_t n = ms.size();
  const double mid = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
  if (median) *median = mid;
  std::printf("%-22s median %7.1f ms, worst %7.1f ms (%zu of %d starts)\n", what, mid, ms.back(), n, runs);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  double timeoutMs = 10000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--timeout" && i + 1 < argc) timeoutMs = std::max(100.0, 1000.0 * std::atof(argv[++i]));
    else {
      std::fprintf(stderr, "usage: gravlin-startup [--runs N] [--timeout SECONDS]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "gravlin-startup: no display; run it under xvfb-run\n");
    return 2;
  }
  // A machine is quiet while the other work on it keeps less than this
  // share of each processor busy.
  constexpr double QuietLoadPerProcessor = 0.15;
  const long processors = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  const std::array<double, 3> loadBefore = LoadAverage();
  PrintLoad("before", loadBefore, processors);
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string game = (bin / "gravlin").string(), converter = (bin / "gravconv").string();
  MapWatch maps;
  if (!maps.Ok()) std::printf("the display does not tell of windows being mapped: no viewable times\n");
  std::vector<double> conv, frame, music, convCpu, frameCpu, convView, gameView;
  for (int r = 0; r < runs; ++r) {
    // In turn, so that both see the same load on the machine.
    const Start c = Measure(converter, false, timeoutMs, maps);
    if (c.viewable) convView.push_back(*c.viewable);
    if (c.frame) conv.push_back(*c.frame);
    if (c.frameCpu) convCpu.push_back(*c.frameCpu);
    const Start g = Measure(game, true, timeoutMs, maps);
    if (g.viewable) gameView.push_back(*g.viewable);
    if (g.frame) frame.push_back(*g.frame);
    if (g.frameCpu) frameCpu.push_back(*g.frameCpu);
    if (g.music) music.push_back(*g.music);
  }
  // The measured programs add to the load themselves: the figure after the
  // runs is higher even on a quiet machine.
  PrintLoad("after", LoadAverage(), processors);
  double convMedian = 0, frameMedian = 0, convViewMedian = 0, gameViewMedian = 0;
  Report("gravconv viewable", convView, runs, &convViewMedian);
  Report("gravlin viewable", gameView, runs, &gameViewMedian);
  Report("gravconv window", conv, runs, &convMedian);
  Report("gravlin first frame", frame, runs, &frameMedian);
  Report("gravlin title music", music, runs, nullptr);
  double convCpuMedian = 0, frameCpuMedian = 0;
  Report("gravconv processor", convCpu, runs, &convCpuMedian);
  Report("gravlin processor", frameCpu, runs, &frameCpuMedian);
  if (convMedian <= 0 || frameMedian <= 0) return 1;
  std::printf("ratio gravlin / gravconv %.2f (goal at most 1.50)\n", frameMedian / convMedian);
  if (convViewMedian > 0 && gameViewMedian > 0)
    std::printf("ratio of the times until the window is viewable %.2f (goal at most 1.50)\n",
                gameViewMedian / convViewMedian);
  if (convCpuMedian > 0 && frameCpuMedian > 0)
    std::printf("ratio of the processor times until the first frame %.2f\n", frameCpuMedian / convCpuMedian);
  if (loadBefore[0] > QuietLoadPerProcessor * static_cast<double>(processors))
    std::printf("warning: the machine was busy (1-minute load %.2f on %ld processors; quiet is below %.2f): "
                "all figures are slower than on a quiet machine and vary from run to run\n",
                loadBefore[0], processors, QuietLoadPerProcessor * static_cast<double>(processors));
  return 0;
}

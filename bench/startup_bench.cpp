// Start-up cost, two ways.
// - BM_StartUp: every long-lived window of the program created, the login window shown
//   and the first events processed, repeated in one warm process.
// - BM_ExecToLoginPainted: what a user meets. The real `velmora` executable is started
//   afresh each time, from exec to its login window painted (the program writes the
//   monotonic clock on its output at that moment when VELMORA_STARTUP_MARK is set, and
//   ends), with the page cache warm and, as root, dropped before each start (cold).
//   Headless (QT_QPA_PLATFORM=offscreen) unless the environment names a platform, e.g.
//   QT_QPA_PLATFORM=xcb DISPLAY=:7 under Xvfb. Reported as min, median and max of the
//   repetitions, with the load average of the machine when they ended.
//   VELMORA_BENCH_EXECUTABLE names another build of the program to start (one with the
//   same mark), to compare two builds under the same load.
#include "bench_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/form.h"
#include "shell/frm_password.h"

extern char** environ;

static void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    app().createWindows();
    app().frmPassword->showWindow();
    QApplication::processEvents();
    state.PauseTiming();
    app().destroyWindows();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  app().createWindows();
  state.counters["windows"] = static_cast<double>(app().windows().size());
  app().destroyWindows();
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

namespace {

long long monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

const char* executable() {
  const char* other = std::getenv("VELMORA_BENCH_EXECUTABLE");
  return other && *other ? other : VELMORA_EXECUTABLE;
}

// Starts the program with the mark asked for and returns the milliseconds from just
// before exec to its login painted; a negative value with `failure` said when there was
// no mark.
double execToLoginPainted(std::string& failure) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    failure = "no pipe";
    return -1;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back("VELMORA_STARTUP_MARK=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(executable()), nullptr};
  pid_t pid = 0;
  const long long started = monotonicNs();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    failure = std::string("cannot start ") + argv[0];
    return -1;
  }
  // The mark, or the end of the program's output; a program that shows nothing within
  // ten seconds is ended.
  std::string text;
  char buffer[64];
  pollfd waiting{out[0], POLLIN, 0};
  bool timedOut = false;
  for (;;) {
    if (::poll(&waiting, 1, 10000) <= 0) {
      timedOut = true;
      break;
    }
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find('\n') != std::string::npos) break;
  }
  ::close(out[0]);
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (text.find('\n') == std::string::npos) {
    failure = timedOut ? "the login was not painted within 10 s" : "the program ended without painting its login";
    return -1;
  }
  return static_cast<double>(std::stoll(text) - started) / 1e6;
}

// Empties the page cache (root only); false, with `failure` said, when it cannot.
bool dropPageCache(std::string& failure) {
  if (::geteuid() != 0) {
    failure = "cold start skipped: dropping the page cache needs root";
    return false;
  }
  ::sync();
  std::ofstream drop("/proc/sys/vm/drop_caches");
  if (!(drop << "3\n" << std::flush)) {
    failure = "cold start skipped: /proc/sys/vm/drop_caches cannot be written here";
    return false;
  }
  return true;
}

double loadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

void execToLoginPaintedLoop(benchmark::State& state, bool cold) {
  std::string failure;
  // The first start of a warm series fills the cache; it is not counted.
  static bool warmed = false;
  if (!cold && !warmed) {
    warmed = true;
    execToLoginPainted(failure);
  }
  for (auto _ : state) {
    if (cold && !dropPageCache(failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    const double ms = execToLoginPainted(failure);
    if (ms < 0) {
      state.SkipWithError(failure.c_str());
      return;
    }
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["load1"] = loadAverage();
}

void BM_ExecToLoginPainted_Warm(benchmark::State& state) { execToLoginPaintedLoop(state, false); }
void BM_ExecToLoginPainted_Cold(benchmark::State& state) { execToLoginPaintedLoop(state, true); }

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

#define EXEC_BENCH(f, repetitions)                                                                      \
  BENCHMARK(f)                                                                                          \
      ->Unit(benchmark::kMillisecond)                                                                   \
      ->UseManualTime()                                                                                 \
      ->Iterations(1)                                                                                   \
      ->Repetitions(repetitions)                                                                        \
      ->ComputeStatistics("min", minimum)                                                               \
      ->ComputeStatistics("max", maximum)                                                               \
      ->ReportAggregatesOnly(true)
EXEC_BENCH(BM_ExecToLoginPainted_Warm, 20);
EXEC_BENCH(BM_ExecToLoginPainted_Cold, 5);

int main(int argc, char** argv) {
  bench::Program program(argc, argv, /*programApplication=*/true);
  if (!program.readFlags()) return 1;
  return program.run();
}

#pragma once
// Fills timed as a user meets them. A benchmark that shows a window again and again
// times a warm process: part threads already running, large blocks kept from the last
// fill, pages already the program's. A user meets the first fill, in a fresh process,
// and clicks a second or more after the window has shown.
//
// freshFill() runs each measurement in a new copy of the benchmark program (started
// with --fresh NAME DATA WARM START), which runs the fill registered as NAME over the
// archive in DATA once and reports its wall time, its CPU time (all the process's
// threads) and the peak memory it added. START says how the child comes to the fill:
//   paused  the fill's window (or, for a window whose show is the fill, the launcher it
//           is opened from) is the first of the process; once it has painted, a second
//           passes in the event loop, then the click: what a user meets;
//   first   the same without the pause: the click as soon as the window has painted;
//   warmed  the same window first shown and filled over a small archive in WARM (Qt's
//           first uses, fonts, style sheets, the list view, paid there; the small archive
//           is read in one part and starts no part thread), then the fill at once.
// Each iteration starts one child of each (VELMORA_BENCH_FRESH_STARTS chooses some), and
// right before each child the parent reads the plain archive file once, so each fill has
// its plain read beside it in time; the ratios are taken pair by pair and their median
// reported, "paused" as the benchmark's time. Then each iteration runs the paused child
// again beside other programs (freshConditions: quiet, busy, churn; on all CPUs and on
// two), and, with VELMORA_BENCH_REFERENCE, the same children of other builds beside them.
//
// interleaved() does the same in this process, for the warm measurements.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "other_programs.h"
#include "core/archive.h"
#include "app/first_fills.h"
#include "platform/paths.h"
#include "shell/frm_avvio.h"

namespace bench {

// ---- measuring -------------------------------------------------------------------

// CPU time of the whole process (every thread), in seconds.
inline double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

struct Cost {
  double wall = 0, cpu = 0;  // seconds
};

template <typename F>
Cost timed(F&& f) {
  const double cpu0 = processCpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), processCpuSeconds() - cpu0};
}

// One plain read of `path` in 1 MiB blocks, timed.
inline Cost timedPlainRead(const std::string& path, std::vector<char>& block) {
  return timed([&] { benchmark::DoNotOptimize(plainRead(path, block)); });
}

inline double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The pairs of (plain read, fill) measured one after the other, and what is reported.
class Pairs {
 public:
  void add(Cost plain, Cost fill, double peakBytes = -1) {
    plainWall_.push_back(plain.wall);
    plainCpu_.push_back(plain.cpu);
    fillWall_.push_back(fill.wall);
    fillCpu_.push_back(fill.cpu);
    ratio_.push_back(plain.wall > 0 ? fill.wall / plain.wall : 0);
    cpuRatio_.push_back(plain.cpu > 0 ? fill.cpu / plain.cpu : 0);
    if (peakBytes >= 0) peak_.push_back(peakBytes);
  }
  // The medians as the benchmark's counters, each name after `prefix` ("paused_fill_ms").
  void report(benchmark::State& state, const std::string& prefix = std::string()) const {
    state.counters[prefix + "plain_ms"] = medianOf(plainWall_) * 1e3;
    state.counters[prefix + "plain_cpu_ms"] = medianOf(plainCpu_) * 1e3;
    state.counters[prefix + "fill_ms"] = medianOf(fillWall_) * 1e3;
    state.counters[prefix + "fill_cpu_ms"] = medianOf(fillCpu_) * 1e3;
    state.counters[prefix + "ratio"] = medianOf(ratio_);
    state.counters[prefix + "cpu_ratio"] = medianOf(cpuRatio_);
    if (!peak_.empty()) state.counters[prefix + "peak_added_MB"] = medianOf(peak_) / 1e6;
  }

 private:
  std::vector<double> plainWall_, plainCpu_, fillWall_, fillCpu_, ratio_, cpuRatio_, peak_;
};

// Each iteration: `baseline` (the plain work the fill is held against, timed), then
// `fill` (which returns false when it did not fill as expected), in this process;
// `between` (not timed) after each. Use with UseManualTime(): the time
// reported is the fill's.
inline void interleaved(benchmark::State& state, const std::function<Cost()>& baseline,
                        const std::function<bool()>& fill, const std::function<void()>& between = {}) {
  Pairs pairs;
  for (auto _ : state) {
    const Cost plain = baseline();
    bool ok = true;
    const Cost cost = timed([&] { ok = fill(); });
    state.SetIterationTime(cost.wall);
    if (!ok) {
      state.SkipWithError("not filled as expected");
      return;
    }
    pairs.add(plain, cost);
    if (between) between();
  }
  pairs.report(state);
}
inline void interleaved(benchmark::State& state, const std::string& plainPath, const std::function<bool()>& fill,
                        const std::function<void()>& between = {}) {
  std::vector<char> block(1 << 20);
  interleaved(state, [&] { return timedPlainRead(plainPath, block); }, fill, between);
}

// ---- the child's side ----------------------------------------------------------------

// VmRSS and VmHWM of this process, in KiB.
struct ProcMemory {
  long rss = -1, hwm = -1;
};
inline ProcMemory readProcMemory() {
  ProcMemory m;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.rss = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) m.hwm = std::atol(line.c_str() + 6);
  }
  return m;
}

// Resets VmHWM to the current VmRSS (Linux 4.0 on); false when the kernel refuses.
inline bool resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// How a fresh child comes to its fill (see the top of this file).
enum class FreshStart { Paused, First, Warmed };
inline const char* freshStartName(FreshStart start) {
  switch (start) {
    case FreshStart::Paused: return "paused";
    case FreshStart::First: return "first";
    case FreshStart::Warmed: return "warmed";
  }
  return "";
}

// This child's start (runFreshChild sets it; a parent process is never started).
inline FreshStart& childStart() {
  static FreshStart start = FreshStart::Warmed;
  return start;
}

// What a fresh fill is given: the folder of the measured archive and the folder of the
// small one. It makes its window, warms up on `warm` when the child starts warmed
// (warmUpIfAsked, childStart), then returns measureFill(...) around the fill itself.
struct FreshFolders {
  QString data, warm;
};

// Runs `warmUp` (false: not filled as expected) over the small archive, the executable
// folder set to it, when the child starts warmed; then, whatever the start, sets the
// executable folder to the measured archive's. False when the warm-up failed.
template <typename F>
bool warmUpIfAsked(const FreshFolders& f, F&& warmUp) {
  if (childStart() == FreshStart::Warmed) {
    platform::setExeDir(f.warm);
    if (!warmUp()) return false;
    QApplication::processEvents();
  }
  platform::setExeDir(f.data);
  return true;
}

// The pause before a paused child's click: a second, or VELMORA_BENCH_PAUSE_MS.
inline int pauseMilliseconds() {
  const char* ms = std::getenv("VELMORA_BENCH_PAUSE_MS");
  return ms && std::atoi(ms) >= 0 ? std::atoi(ms) : 1000;
}

// What comes between the window shown and the click: for a child that starts first, the
// window's pending events (its paint); for one paused, then the pause, spent in the
// event loop as a user's process spends it (timers, posted events, the threads idle).
inline void untilTheClick() {
  if (childStart() == FreshStart::Warmed) return;
  QApplication::processEvents();
  if (childStart() == FreshStart::Paused) {
    QEventLoop loop;
    QTimer::singleShot(pauseMilliseconds(), &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// For a fill that is a window's show, in a child that does not start warmed: the
// launcher a user opens windows from, shown and painted as the first window of the
// process (the window it opens is then the fill).
inline std::unique_ptr<QWidget> showOpener() {
  if (childStart() == FreshStart::Warmed) return nullptr;
  auto launcher = std::make_unique<TfrmAvvio>(nullptr);
  launcher->show();
  QApplication::processEvents();
  return launcher;
}
using FreshFill = std::function<int(const FreshFolders&)>;

inline std::map<std::string, FreshFill>& freshFills() {
  static std::map<std::string, FreshFill> fills;
  return fills;
}

// Registers a fresh fill at start-up: static const bench::FreshRegistration r("Name", fill);
struct FreshRegistration {
  FreshRegistration(const std::string& name, FreshFill fill) { freshFills()[name] = std::move(fill); }
};

// Under `perf record -D -1 --control fifo:CTL,ACK`, with VELMORA_PERF_CTL=CTL and
// VELMORA_PERF_ACK=ACK, the profile covers the measured fill only.
inline void perfControl(const char* command) {
  const char* ctl = std::getenv("VELMORA_PERF_CTL");
  const char* ack = std::getenv("VELMORA_PERF_ACK");
  if (!ctl || !ack) return;
  std::ofstream(ctl) << command << std::endl;
  std::string answer;
  std::ifstream(ack) >> answer;
}

// Times `fill` (false: not filled as expected) and prints "wall cpu peak_added_bytes";
// returns the child's exit status.
template <typename F>
int measureFill(F&& fill) {
  untilTheClick();
  const bool reset = resetPeak();
  const ProcMemory before = readProcMemory();
  bool ok = false;
  rusage u0{}, u1{};
  getrusage(RUSAGE_SELF, &u0);
  perfControl("enable");
  const Cost cost = timed([&] { ok = fill(); });
  perfControl("disable");
  getrusage(RUSAGE_SELF, &u1);
  const ProcMemory after = readProcMemory();
  if (!ok) return 3;
  const long peak = reset ? after.hwm : std::max(after.hwm, after.rss);
  // Then, for a look by hand: the page faults and the context switches (voluntary,
  // involuntary) of all the process's threads during the fill.
  std::printf("FRESH %.9f %.9f %.0f %ld %ld %ld\n", cost.wall, cost.cpu, static_cast<double>(peak - before.rss) * 1024.0,
              u1.ru_minflt - u0.ru_minflt, u1.ru_nvcsw - u0.ru_nvcsw, u1.ru_nivcsw - u0.ru_nivcsw);
  std::fflush(stdout);
  return 0;
}

// In main(), after the Qt application is made: when this process is a fresh child,
// runs its fill and returns true with the exit status in `status`. The child starts
// as the program does once its login has painted (readyFirstFills, app/first_fills.h): the
// part threads, Qt's pool threads and the lists' font readied (not with
// VELMORA_BENCH_COLD_THREADS set).
inline bool runFreshChild(int argc, char** argv, int& status) {
  if (argc != 6 || std::strcmp(argv[1], "--fresh") != 0) return false;
  for (FreshStart s : {FreshStart::Paused, FreshStart::First, FreshStart::Warmed})
    if (std::strcmp(argv[5], freshStartName(s)) == 0) childStart() = s;
  if (!std::getenv("VELMORA_BENCH_COLD_THREADS")) readyFirstFills();
  const auto it = freshFills().find(argv[2]);
  status = it == freshFills().end()
               ? 4
               : it->second({QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])});
  return true;
}

// An export window opened (its grid fills) and its export clicked, the answers given by
// an ExportHost, as the first of a fresh process: opened from the launcher (started
// warmed: after the same over the small archive).
template <typename Window>
int freshOpenAndExport(const FreshFolders& f) {
  ExportHost host;
  auto openAndExport = [&] {
    Window w(nullptr);
    w.show();
    w.cmdEsportaClick();
    return w.rowCount() > 0 && !host.failed;
  };
  if (!warmUpIfAsked(f, openAndExport)) return 2;
  const auto opener = showOpener();
  return measureFill(openAndExport);
}

// A window shown (its list or grid fills) as the first of a fresh process: `make(folder)`
// makes it over the archive in `folder`, the executable folder set just before, and
// `filled(window)` says whether it filled. It is made before the pause, as the program
// makes its windows at start-up, and shown over the launcher (started warmed: after one
// made and shown over the small archive).
template <typename Make, typename Filled>
int freshShown(const FreshFolders& f, Make make, Filled filled) {
  const bool warmed = warmUpIfAsked(f, [&] {
    auto warm = make(f.warm);
    warm->show();
    const bool ok = filled(*warm);
    warm->hide();
    return ok;
  });
  if (!warmed) return 2;
  const auto opener = showOpener();
  auto w = make(f.data);
  return measureFill([&] {
    w->show();
    return filled(*w);
  });
}

// Counts the paint events a widget receives.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;

 private:
  QWidget* widget_;
};

// Runs `action` (a click that fills `list`), then processes events until the list has
// been painted; returns its rows, -1 when it was never painted.
template <typename Action>
int rowsWhenPainted(QAbstractItemView* list, Action&& action) {
  PaintWatch watch(list->viewport());
  action();
  for (int i = 0; i < 1000 && watch.paints == 0; ++i) QApplication::processEvents();
  return watch.paints ? list->model()->rowCount() : -1;
}

// ---- the parent's side ---------------------------------------------------------------

// With VELMORA_BENCH_KEEP set, a generated folder stays after the run and its path is
// said, so that a fill can be run again by hand (`<bench> --fresh NAME DATA WARM`,
// under a profiler say).
inline void keepIfAsked(QTemporaryDir& dir, const char* what) {
  if (!std::getenv("VELMORA_BENCH_KEEP")) return;
  dir.setAutoRemove(false);
  std::fprintf(stderr, "%s kept in %s\n", what, qPrintable(dir.path()));
}

// How many fresh processes a fresh benchmark starts: 7, or VELMORA_BENCH_FRESH_RUNS.
inline int freshIterations() {
  const char* n = std::getenv("VELMORA_BENCH_FRESH_RUNS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 7;
}

// The starts a fresh benchmark times, in the order each iteration runs them: paused,
// first and warmed, or those VELMORA_BENCH_FRESH_STARTS names ("paused,warmed").
inline std::vector<FreshStart> freshStarts() {
  std::vector<FreshStart> starts;
  const char* names = std::getenv("VELMORA_BENCH_FRESH_STARTS");
  for (FreshStart s : {FreshStart::Paused, FreshStart::First, FreshStart::Warmed})
    if (!names || std::strstr(names, freshStartName(s))) starts.push_back(s);
  if (starts.empty()) starts.push_back(FreshStart::Paused);
  return starts;
}

// The system's load average over the last minute, as /proc/loadavg says it.
inline double loadAverage() {
  double load = -1;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// A reference build's name in the tables: "ref1", "ref2"... in the order
// VELMORA_BENCH_REFERENCE names them.
inline std::string referenceName(int reference) { return "ref" + std::to_string(reference); }

// A paused child run beside other programs (bench/other_programs.h), on all the bench's
// CPUs or on the first two (cpus 2), from this build or from a reference build.
struct FreshCondition {
  OtherLoad load = OtherLoad::Quiet;
  int cpus = 0;       // 0: all
  int reference = 0;  // 0: this build; n: the n-th reference build
  std::string label() const {
    return std::string(otherLoadName(load)) + "/" + (cpus ? std::to_string(cpus) : std::string("all")) + "/" +
           (reference ? referenceName(reference) : std::string("this"));
  }
};

// The builds the conditions are also run from: VELMORA_BENCH_REFERENCE names the bench
// folder of another build, or several separated by ':' (each one's program of this name
// starts the children); none when unset.
inline std::vector<QString> referencePrograms() {
  std::vector<QString> programs;
  const char* folders = std::getenv("VELMORA_BENCH_REFERENCE");
  if (!folders) return programs;
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  for (const QString& folder : QString::fromLocal8Bit(folders).split(QLatin1Char(':'), Qt::SkipEmptyParts))
    programs.push_back(folder + QLatin1Char('/') + self);
  return programs;
}

// The conditions each iteration also runs a paused child in, after its starts: each load
// of VELMORA_BENCH_LOADS ("quiet,busy" unless set; "churn" too when named; "none": no
// condition), on all CPUs and on two, from this build and from each reference build
// (VELMORA_BENCH_REFERENCE), which this build is held against, one child after the other.
inline std::vector<FreshCondition> freshConditions() {
  const char* set = std::getenv("VELMORA_BENCH_LOADS");
  const std::string loads = set ? set : "quiet,busy";
  const int references = static_cast<int>(referencePrograms().size());
  std::vector<FreshCondition> conditions;
  for (OtherLoad load : {OtherLoad::Quiet, OtherLoad::Busy, OtherLoad::Churn}) {
    if (loads.find(otherLoadName(load)) == std::string::npos) continue;
    for (int cpus : {0, 2})
      for (int ref = 0; ref <= references; ++ref) conditions.push_back({load, cpus, ref});
  }
  return conditions;
}

// One fresh child of `program`: the fill `name` over `folders`, started as `start`.
// False (with the child's errors said) when it did not fill.
inline bool startFreshChild(const QString& program, const std::string& name, const FreshFolders& folders,
                            FreshStart start, Cost& cost, double& peak) {
  QProcess child;
  child.start(program, {QStringLiteral("--fresh"), QString::fromStdString(name), folders.data, folders.warm,
                        QString::fromLatin1(freshStartName(start))});
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
      std::sscanf(child.readAllStandardOutput().constData(), "FRESH %lf %lf %lf", &cost.wall, &cost.cpu, &peak) != 3) {
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    return false;
  }
  return true;
}

// Each iteration, for each start (freshStarts): `baseline` (the plain work the fill is
// held against), then the fresh fill `name` in a new process over `folders` started so;
// then, for each condition (freshConditions), the same with the paused start, the other
// programs running through both. The first start's figures are the benchmark's time and
// its plain counters (fill_ms, ratio...); each start's are also given as counters named
// after it (paused_fill_ms...), and each condition's as "cond:<label>:..." (its fill, its
// ratio to the plain read beside it, and this build's fill over each reference build's in
// the same iteration: the median of those ratios, vs_ref<n>, and their geometric mean,
// gm_ref<n>), for RatioReporter's tables. Use with UseManualTime() and a few
// iterations.
inline void freshFill(benchmark::State& state, const std::string& name, const std::function<Cost()>& baseline,
                      const FreshFolders& folders) {
  const std::vector<FreshStart> starts = freshStarts();
  const std::vector<FreshCondition> conditions = freshConditions();
  const QString self = QCoreApplication::applicationFilePath();
  const std::vector<QString> references = referencePrograms();
  std::map<FreshStart, Pairs> pairs;
  std::map<std::string, Pairs> conditionPairs;
  std::map<std::string, std::vector<double>> versusReference;
  const double loadBefore = loadAverage();
  for (auto _ : state) {
    for (FreshStart start : starts) {
      const Cost plain = baseline();
      Cost cost;
      double peak = 0;
      if (!startFreshChild(self, name, folders, start, cost, peak)) {
        state.SkipWithError(("the fresh fill " + name + " (" + freshStartName(start) + ") failed").c_str());
        return;
      }
      if (start == starts.front()) state.SetIterationTime(cost.wall);
      pairs[start].add(plain, cost, peak);
    }
    std::map<std::string, double> walls;  // this iteration's, by label
    for (const FreshCondition& c : conditions) {
      Cost plain, cost;
      double peak = 0;
      bool ok = false;
      {
        const OtherPrograms others(c.load, c.cpus);
        plain = baseline();
        ok = startFreshChild(c.reference ? references[static_cast<std::size_t>(c.reference - 1)] : self, name, folders,
                             FreshStart::Paused, cost, peak);
      }
      if (!ok) {
        state.SkipWithError(("the fresh fill " + name + " (" + c.label() + ") failed").c_str());
        return;
      }
      conditionPairs[c.label()].add(plain, cost, peak);
      walls[c.label()] = cost.wall;
    }
    for (const FreshCondition& c : conditions) {
      if (c.reference) continue;
      for (int r = 1; r <= static_cast<int>(references.size()); ++r) {
        FreshCondition ref = c;
        ref.reference = r;
        if (walls[ref.label()] > 0)
          versusReference[c.label() + ":" + referenceName(r)].push_back(walls[c.label()] / walls[ref.label()]);
      }
    }
  }
  pairs[starts.front()].report(state);
  for (const auto& [start, p] : pairs) p.report(state, std::string(freshStartName(start)) + "_");
  for (const auto& [label, p] : conditionPairs) p.report(state, "cond:" + label + ":");
  for (const auto& [labelAndReference, ratios] : versusReference) {
    // "<label>:<ref>": the counters "cond:<label>:vs_<ref>" and "cond:<label>:gm_<ref>".
    const std::size_t colon = labelAndReference.rfind(':');
    const std::string label = labelAndReference.substr(0, colon), ref = labelAndReference.substr(colon + 1);
    double logs = 0;
    for (double r : ratios) logs += std::log(r);
    state.counters["cond:" + label + ":vs_" + ref] = medianOf(ratios);
    state.counters["cond:" + label + ":gm_" + ref] = std::exp(logs / static_cast<double>(ratios.size()));
  }
  state.counters["load_before"] = loadBefore;
  state.counters["load_after"] = loadAverage();
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) state.counters["cpus"] = CPU_COUNT(&cpus);
}

// A plain read of `path` and `writeSize` bytes written into `out` and flushed, as an
// export file is: what an export window is held against.
inline std::function<Cost()> plainReadWriteFlush(const std::string& path, const std::string& out,
                                                 std::size_t writeSize) {
  auto block = std::make_shared<std::vector<char>>(1 << 20, 'x');
  return [=] { return timed([&] { plainReadWrite(path, out, writeSize, true, *block); }); };
}

// The same against a plain read of `plainPath`.
inline void freshFill(benchmark::State& state, const std::string& name, const std::string& plainPath,
                      const FreshFolders& folders) {
  std::vector<char> block(1 << 20);
  freshFill(state, name, [&] { return timedPlainRead(plainPath, block); }, folders);
}

// The number of records the benchmarks generate: `usual`, or VELMORA_BENCH_RECORDS.
inline int recordCount(int usual) {
  const char* n = std::getenv("VELMORA_BENCH_RECORDS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : usual;
}

}  // namespace bench

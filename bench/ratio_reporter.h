#pragma once
// A console reporter that also keeps each benchmark's time, so a program can print
// how its paths compare with the plain read measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown = runs;
    for (Run& r : shown) {
      if (r.error_occurred) continue;
      // With repetitions the median speaks for the benchmark, else its one run.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (median || r.run_type == Run::RT_Iteration) times_[r.run_name.str()] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Iteration) {
        notePair(r);
        noteStarts(r);
        noteConditions(r);
      }
      // The figures of each start go into the table at the end, not on the line.
      for (auto it = r.counters.begin(); it != r.counters.end();)
        it = isStartCounter(it->first) ? r.counters.erase(it) : std::next(it);
    }
    ConsoleReporter::ReportRuns(shown);
  }

  // The time of the first benchmark whose full name begins with `prefix`; 0 when none ran.
  double time(const std::string& prefix) const {
    for (const auto& [name, t] : times_)
      if (name.rfind(prefix, 0) == 0) return t;
    return 0;
  }

  // One line for each of `names` that ran: `format` (printf) with the name and its time
  // over the time of `base`, when `base` ran. A name is looked up as `name + suffix`.
  void printRatios(const char* format, std::initializer_list<std::string> names, const std::string& base,
                   const std::string& suffix = std::string()) const {
    const double b = time(base);
    if (b <= 0) return;
    for (const std::string& name : names)
      if (const double t = time(name + suffix); t > 0) std::printf(format, name.c_str(), t / b);
  }
  // The same with two ratios a line: against `base` and against `other`, when both ran.
  void printRatios(const char* format, std::initializer_list<std::string> names, const std::string& base,
                   const std::string& other, const std::string& suffix) const {
    const double b = time(base), o = time(other);
    if (b <= 0 || o <= 0) return;
    for (const std::string& name : names)
      if (const double t = time(name + suffix); t > 0) std::printf(format, name.c_str(), t / b, t / o);
  }

  // The fills measured beside a plain read (bench/fresh_fill.h), one line each, then the
  // table of the first fills of fresh processes, a column for each start.
  void printPairs() const {
    if (!pairs_.empty()) {
      std::printf("\nFills beside the plain read before each (medians; ratios taken pair by pair):\n");
      for (const std::string& l : pairs_) std::printf("%s\n", l.c_str());
    }
    if (starts_.empty()) return;
    std::printf(
        "\nFirst fills of fresh processes (medians of each child's wall time, its ratio to the plain read\n"
        "right before it, its CPU time over all threads; load: 1-minute load average before/after):\n"
        "  paused  the fill's window (or the launcher it opens from) first of the process, then 1 s in the\n"
        "          event loop, then the click: what a user meets\n"
        "  first   the same, the click as soon as the window has painted\n"
        "  warmed  the same window shown and filled over a small archive first, then the fill at once\n");
    std::printf("%-45s%27s%27s%27s\n", "", "paused (as a user clicks)", "first window, at once", "warmed, at once");
    std::printf("%-40s %4s", "fill", "cpus");
    for (int i = 0; i < 3; ++i) std::printf("%10s%8s%9s", "wall ms", "ratio", "cpu ms");
    std::printf("%10s  %s\n", "plain ms", "load");
    for (const std::string& l : starts_) std::printf("%s\n", l.c_str());
    printConditions();
  }

 private:
  void notePair(const Run& r) {
    const auto c = [&](const char* k) {
      const auto it = r.counters.find(k);
      return it == r.counters.end() ? -1.0 : static_cast<double>(it->second);
    };
    if (c("ratio") < 0 || c("plain_ms") < 0 || c("fill_ms") < 0) return;
    char line[512];
    std::snprintf(line, sizeof line,
                  "%-48s %9.1f ms (cpu %9.1f)  plain read %8.1f ms (cpu %7.1f)  %6.2fx (cpu %6.2fx)",
                  r.run_name.str().c_str(), c("fill_ms"), c("fill_cpu_ms"), c("plain_ms"), c("plain_cpu_ms"),
                  c("ratio"), c("cpu_ratio"));
    std::string s = line;
    if (const double p = c("peak_added_MB"); p >= 0) {
      std::snprintf(line, sizeof line, "  peak +%.1f MB", p);
      s += line;
    }
    pairs_.push_back(s);
  }

  // A fresh fill's name, without the iterations its runs add.
  static std::string fillName(const Run& r) {
    std::string name = r.run_name.str();
    if (const auto slash = name.find("/iterations:"); slash != std::string::npos) name.resize(slash);
    return name;
  }

  static bool isStartCounter(const std::string& name) {
    for (const char* start : {"paused_", "first_", "warmed_", "cond:"})
      if (name.rfind(start, 0) == 0) return true;
    return name == "load_before" || name == "load_after" || name == "cpus";
  }

  // One row of the table of starts (bench/fresh_fill.h's freshFill), when it has any.
  void noteStarts(const Run& r) {
    const auto c = [&](const std::string& k) {
      const auto it = r.counters.find(k);
      return it == r.counters.end() ? -1.0 : static_cast<double>(it->second);
    };
    if (c("paused_fill_ms") < 0 && c("first_fill_ms") < 0 && c("warmed_fill_ms") < 0) return;
    const std::string name = fillName(r);
    char cell[128];
    std::snprintf(cell, sizeof cell, "%-40s %4.0f", name.c_str(), c("cpus"));
    std::string row = cell;
    for (const char* start : {"paused_", "first_", "warmed_"}) {
      const std::string p = start;
      if (c(p + "fill_ms") < 0)
        std::snprintf(cell, sizeof cell, "%27s", "-");
      else
        std::snprintf(cell, sizeof cell, " %9.1f %6.2fx %8.1f", c(p + "fill_ms"), c(p + "ratio"),
                      c(p + "fill_cpu_ms"));
      row += cell;
    }
    std::snprintf(cell, sizeof cell, "%10.1f  %.1f/%.1f", c("plain_ms"), c("load_before"), c("load_after"));
    starts_.push_back(row + cell);
  }

  // The conditions of one fresh fill (bench/fresh_fill.h's freshConditions): counters
  // "cond:<load>/<cpus>/<build>:<figure>".
  void noteConditions(const Run& r) {
    const std::string name = fillName(r);
    for (const auto& [key, value] : r.counters) {
      if (key.rfind("cond:", 0) != 0) continue;
      const std::size_t colon = key.rfind(':');
      const std::string label = key.substr(5, colon - 5), figure = key.substr(colon + 1);
      const std::size_t slash = label.rfind('/');
      Conditions& c = conditions_[name];
      const std::string row = label.substr(0, slash), build = label.substr(slash + 1);
      if (std::find(c.rows.begin(), c.rows.end(), row) == c.rows.end()) c.rows.push_back(row);
      if (std::find(c.builds.begin(), c.builds.end(), build) == c.builds.end()) c.builds.push_back(build);
      c.figures[row + "/" + build + ":" + figure] = value;
    }
  }

  void printConditions() const {
    if (conditions_.empty()) return;
    std::printf(
        "\nPaused fills beside other programs (medians; quiet: none; busy: half as many CPU-bound loops as the\n"
        "fill's CPUs; churn: as many short-lived processes at a time), on all CPUs or on two; from this\n"
        "build and from each reference build (VELMORA_BENCH_REFERENCE: ref1, ref2... in its order); vs refN:\n"
        "the median of this build's wall time over refN's, iteration by iteration, and their geometric mean):\n");
    if (const char* refs = std::getenv("VELMORA_BENCH_REFERENCE")) std::printf("references: %s\n", refs);
    for (const auto& [name, c] : conditions_) {
      // This build first, then the references in their order.
      std::vector<std::string> builds, references;
      for (const std::string& b : c.builds) (b == "this" ? builds : references).push_back(b);
      std::sort(references.begin(), references.end(), [](const std::string& x, const std::string& y) {
        return x.size() != y.size() ? x.size() < y.size() : x < y;
      });
      builds.insert(builds.end(), references.begin(), references.end());
      const bool self = !builds.empty() && builds.front() == "this";
      std::printf("%s\n%-16s", name.c_str(), "");
      for (const std::string& b : builds) std::printf("%20s", (b + " build").c_str());
      if (self)
        for (const std::string& r : references) std::printf("%16s", ("vs " + r).c_str());
      std::printf("\n%-16s", "");
      for (std::size_t i = 0; i < builds.size(); ++i) std::printf("%10s%10s", "wall ms", "cpu ms");
      if (self)
        for (std::size_t i = 0; i < references.size(); ++i) std::printf("%8s%8s", "median", "geo");
      std::printf("\n");
      for (const std::string& row : c.rows) {
        const auto f = [&](const std::string& b, const std::string& figure) {
          const auto it = c.figures.find(row + "/" + b + ":" + figure);
          return it == c.figures.end() ? -1.0 : it->second;
        };
        std::printf("  %-14s", row.c_str());
        for (const std::string& b : builds) std::printf("%10.1f%10.1f", f(b, "fill_ms"), f(b, "fill_cpu_ms"));
        if (self)
          for (const std::string& r : references) std::printf("%7.3fx%7.3fx", f("this", "vs_" + r), f("this", "gm_" + r));
        std::printf("\n");
      }
    }
  }

  struct Conditions {
    std::vector<std::string> rows, builds;
    std::map<std::string, double> figures;
  };

  std::map<std::string, double> times_;
  std::map<std::string, Conditions> conditions_;
  std::vector<std::string> pairs_, starts_;
};

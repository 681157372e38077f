#pragma once
// Other programs beside a fill: a desktop program shares its CPUs with a browser, an
// indexer, a build. The bench starts them itself, for one fill, and ends them after it.
//   busy   half as many CPU-bound loops as the fill's CPUs, each a process of its own,
//          unpinned, at normal priority (a browser's tab, an indexer);
//   churn  as many processes at a time, each short-lived: it spins for 2 to 40 ms and
//          ends, and another starts in its place (a build's compilers).
// And the CPUs the fill runs on: all the bench's, or only the first two of them (a
// program the user held to two cores, a small virtual machine).
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace bench {

enum class OtherLoad { Quiet, Busy, Churn };
inline const char* otherLoadName(OtherLoad load) {
  switch (load) {
    case OtherLoad::Quiet: return "quiet";
    case OtherLoad::Busy: return "busy";
    case OtherLoad::Churn: return "churn";
  }
  return "";
}

namespace detail {

// The child's side of fork(): only what is safe in a copy of a threaded process.
[[noreturn]] inline void spinForever() {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (volatile unsigned long i = 0;; i = i + 1) {
  }
}

[[noreturn]] inline void spin(long microseconds) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  timespec start{}, now{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if ((now.tv_sec - start.tv_sec) * 1000000L + (now.tv_nsec - start.tv_nsec) / 1000 >= microseconds) ::_exit(0);
  }
}

// Keeps `count` short-lived spinning processes going until it is killed.
[[noreturn]] inline void churnForever(int count, unsigned seed) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::minstd_rand random(seed);
  int running = 0;
  for (;;) {
    while (running < count) {
      const long us = 2000 + static_cast<long>(random() % 38000);
      const pid_t child = ::fork();
      if (child == 0) spin(us);
      if (child > 0) ++running;
      if (child < 0) break;
    }
    if (::waitpid(-1, nullptr, 0) > 0) --running;
  }
}

}  // namespace detail

// For the life of this object: the calling thread held to the first `cpus` of the CPUs it
// had (0: all of them), and `load` running beside it on those same CPUs, not on others. Only the calling thread is narrowed (the
// process's other threads keep theirs); the children it starts from now on, the fill's
// fresh processes and the loads, inherit its CPUs.
class OtherPrograms {
 public:
  OtherPrograms(OtherLoad load, int cpus) {
    CPU_ZERO(&before_);
    if (::sched_getaffinity(0, sizeof before_, &before_) != 0) return;
    cpu_set_t used = before_;
    if (cpus > 0 && cpus < CPU_COUNT(&before_)) {
      CPU_ZERO(&used);
      for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < cpus; ++cpu)
        if (CPU_ISSET(cpu, &before_)) CPU_SET(cpu, &used), ++n;
      narrowed_ = ::sched_setaffinity(0, sizeof used, &used) == 0;
    }
    const int others = std::max(1, CPU_COUNT(&used) / 2);
    if (load == OtherLoad::Busy) {
      for (int i = 0; i < others; ++i) start([] { detail::spinForever(); });
    } else if (load == OtherLoad::Churn) {
      const unsigned seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
      start([&] { detail::churnForever(others, seed); });
    }
    // Under way before the fill starts.
    if (load != OtherLoad::Quiet) ::usleep(50000);
  }
  ~OtherPrograms() {
    for (pid_t p : children_) ::kill(p, SIGKILL);
    for (pid_t p : children_) ::waitpid(p, nullptr, 0);
    if (narrowed_) ::sched_setaffinity(0, sizeof before_, &before_);
  }
  OtherPrograms(const OtherPrograms&) = delete;
  OtherPrograms& operator=(const OtherPrograms&) = delete;

 private:
  template <typename F>
  void start(F&& body) {
    const pid_t child = ::fork();
    if (child == 0) body();
    if (child > 0) children_.push_back(child);
  }

  cpu_set_t before_;
  bool narrowed_ = false;
  std::vector<pid_t> children_;
};

}  // namespace bench

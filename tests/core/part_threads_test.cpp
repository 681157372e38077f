// The part threads: every part once, failures in part order, jobs from several callers
// and from inside parts; and the CPUs each thread may run on are the user's, never the
// program's.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/archive.h"
#include "core/part_threads.h"

namespace {

TEST(RunParts, EveryPartRunsOnceAndTheFirstFailureInPartOrderIsReturned) {
  for (std::size_t parts : {0u, 1u, 3u, 8u, 20u}) {
    std::vector<std::atomic<int>> runs(parts);
    const core::PartFailure none = core::runParts(parts, [&](std::size_t p) { ++runs[p]; });
    EXPECT_EQ(none.part, parts);
    EXPECT_FALSE(none.failure);
    for (std::size_t p = 0; p < parts; ++p) EXPECT_EQ(runs[p].load(), 1) << parts << " parts, part " << p;
  }
  // Parts 2 and 5 fail; the others still run to their end.
  std::vector<std::atomic<int>> runs(8);
  const core::PartFailure failed = core::runParts(8, [&](std::size_t p) {
    ++runs[p];
    if (p == 2 || p == 5) throw core::ArchiveError("part " + std::to_string(p));
  });
  EXPECT_EQ(failed.part, 2u);
  ASSERT_TRUE(failed.failure);
  EXPECT_THROW(std::rethrow_exception(failed.failure), core::ArchiveError);
  for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
}

TEST(RunParts, PartsThatRunPartsAndCallersOnSeveralThreadsAllFinish) {
  // The part threads are shared: a part running parts, and several windows' scans at
  // once, must neither wait for ever nor lose a part.
  std::atomic<int> inner{0};
  auto nested = [&] {
    const core::PartFailure f = core::runParts(6, [&](std::size_t) {
      const core::PartFailure g = core::runParts(5, [&](std::size_t) { ++inner; });
      if (g.failure) std::rethrow_exception(g.failure);
    });
    if (f.failure) std::rethrow_exception(f.failure);
  };
  std::vector<std::thread> callers;
  for (int i = 0; i < 4; ++i) callers.emplace_back(nested);
  nested();
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(inner.load(), 5 * 6 * 5);
}

TEST(RunParts, AJobOfManyPartsRunsOnNoMoreThreadsThanItMay) {
  // A scan is cut into several parts a thread; the threads it runs on are still counted
  // by its records. Threads back from another job's parts (a second window scanning at
  // the same time) must not join it beyond that either.
  const std::size_t most = core::threadsAtMost();
  std::atomic<bool> stop{false};
  std::thread other([&] {
    while (!stop.load()) (void)core::runParts(8, [](std::size_t) { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
  });
  for (std::size_t threads : {std::size_t{1}, std::size_t{2}, std::size_t{3}, most, most + 5}) {
    for (int trial = 0; trial < 5; ++trial) {
      SCOPED_TRACE(std::to_string(threads) + " threads, trial " + std::to_string(trial));
      std::mutex mutex;
      std::set<std::thread::id> seen;
      std::vector<std::atomic<int>> runs(40);
      const core::PartFailure none = core::runParts(runs.size(), threads, [&](std::size_t p) {
        ++runs[p];
        {
          const std::lock_guard<std::mutex> lock(mutex);
          seen.insert(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
      });
      EXPECT_EQ(none.part, runs.size());
      for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
      EXPECT_GE(seen.size(), 1u);
      EXPECT_LE(seen.size(), std::min(threads, most));
    }
  }
  stop = true;
  other.join();
}

std::vector<int> cpusIn(const cpu_set_t& set) {
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  return cpus;
}

// The CPUs each thread of this process may run on, by thread.
std::map<pid_t, std::vector<int>> cpusOfEveryThread() {
  std::map<pid_t, std::vector<int>> cpus;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
    cpu_set_t set;
    if (::sched_getaffinity(tid, sizeof set, &set) != 0) continue;  // a thread that ended
    cpus[tid] = cpusIn(set);
  }
  return cpus;
}

std::vector<int> cpusOfThisThread() {
  cpu_set_t set;
  EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
  return cpusIn(set);
}

// Sets the CPUs of every thread of this process, as `taskset -a -p` does.
void setCpusOfEveryThread(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu : cpus) CPU_SET(cpu, &set);
  for (const auto& [tid, unused] : cpusOfEveryThread()) ::sched_setaffinity(tid, sizeof set, &set);
}

// The CPU sets the tests below give the whole process: all it has, the first two, and
// all but the first (with a single CPU, all three are that one).
struct CpuSets {
  std::vector<int> all, two, allButFirst;
};
CpuSets cpuSets() {
  CpuSets s;
  s.all = cpusOfThisThread();
  s.two.assign(s.all.begin(), s.all.begin() + std::min<std::ptrdiff_t>(2, std::ssize(s.all)));
  s.allButFirst.assign(s.all.begin() + (s.all.size() > 1 ? 1 : 0), s.all.end());
  return s;
}

TEST(RunParts, AJobLeavesEveryThreadOnTheCpusItHad) {
  // Another program may keep any CPU busy: a part held on one would run at its pace and
  // the whole job wait for it. And what the user set (taskset) stays set.
  const CpuSets sets = cpuSets();
  (void)core::runParts(8, [](std::size_t) {});  // the part threads made and idle

  for (const std::vector<int>& before : {sets.all, sets.two, sets.all}) {
    setCpusOfEveryThread(before);
    struct Job {
      const char* name;
      std::size_t parts;
      bool nested;
      bool fails;
    };
    for (const Job& job : {Job{"two parts (one thread woken)", 2, false, false}, Job{"eight parts", 8, false, false},
                           Job{"a part that fails", 4, false, true}, Job{"parts that run parts", 3, true, false}}) {
      SCOPED_TRACE(std::string(job.name) + " on " + std::to_string(before.size()) + " CPUs");
      std::mutex mutex;
      std::vector<std::vector<int>> seenInParts;
      const core::PartFailure failed = core::runParts(job.parts, [&](std::size_t p) {
        if (job.nested) (void)core::runParts(3, [&](std::size_t) {
          const std::vector<int> now = cpusOfThisThread();
          const std::lock_guard<std::mutex> lock(mutex);
          seenInParts.push_back(now);
        });
        const std::vector<int> now = cpusOfThisThread();
        {
          const std::lock_guard<std::mutex> lock(mutex);
          seenInParts.push_back(now);
        }
        if (job.fails && p == 1) throw core::ArchiveError("part 1");
      });
      EXPECT_EQ(failed.part, job.fails ? 1u : job.parts);
      for (const std::vector<int>& seen : seenInParts) EXPECT_EQ(seen, before);
      for (const auto& [tid, cpus] : cpusOfEveryThread()) EXPECT_EQ(cpus, before) << "thread " << tid;
    }
  }
}

TEST(RunParts, ACpuSetGivenToTheProgramWhileJobsRunStaysOnEveryThread) {
  // The user narrows (or widens) the running program's CPUs with `taskset -a -p` or the
  // desktop's own tools while windows scan: once the scans are over, every thread must
  // be on the CPUs given, none left on a set of its own from before.
  const CpuSets sets = cpuSets();
  (void)core::runParts(8, [](std::size_t) {});  // the part threads made and idle
  const std::vector<int> given[] = {sets.allButFirst, sets.two, sets.all};

  for (int trial = 0; trial < 30; ++trial) {
    const std::vector<int>& cpus = given[trial % std::size(given)];
    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(cpus.size()) + " CPUs given");
    std::atomic<bool> stop{false};
    std::atomic<long> jobs{0};
    std::vector<std::thread> callers;
    for (std::size_t parts : {2u, 3u, 8u, 5u}) {
      callers.emplace_back([&, parts] {
        while (!stop.load()) {
          const core::PartFailure f = core::runParts(parts, [&](std::size_t) {
            if (parts == 3) (void)core::runParts(2, [](std::size_t) {});
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          });
          EXPECT_EQ(f.part, parts);
          ++jobs;
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    setCpusOfEveryThread(cpus);
    // Jobs go on under the new set before the scans end.
    const long atTheSet = jobs.load();
    while (jobs.load() < atTheSet + 8) std::this_thread::sleep_for(std::chrono::microseconds(500));
    stop = true;
    for (std::thread& t : callers) t.join();
    for (const auto& [tid, now] : cpusOfEveryThread()) EXPECT_EQ(now, cpus) << "thread " << tid;
  }
  setCpusOfEveryThread(sets.all);
}

}  // namespace

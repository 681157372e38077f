#include "core/part_threads.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/large_memory.h"

namespace core {

namespace {

// The most threads a job runs on: more cores than this find the disk cache's copy of
// the file, not the work, the limit.
constexpr std::size_t kMaxThreads = 8;

// The CPUs this process may run on: its affinity mask (taskset, a container's share),
// which std::thread::hardware_concurrency() ignores; more threads than those only take
// turns on them, each costing its switches and its share of fresh memory.
std::size_t usableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

// Runs part p, keeping its failure.
void runCaught(const std::function<void(std::size_t)>& run, std::size_t p, std::exception_ptr& failure) {
  try {
    run(p);
  } catch (...) {
    failure = std::current_exception();
  }
}

// The threads the parts of scans and sorts run on: made once, when first needed, and
// kept for the life of the program. Making and ending a thread for every part of every
// scan costs about a millisecond a scan, more than a scan of thousands of records.
//
// A job's parts are claimed one by one, by the caller and by the threads it has called,
// so a job never waits on threads that are busy elsewhere (a part may itself run parts):
// the caller runs whatever nobody else has claimed. A job calls as many idle threads as
// it may run on besides the caller's, each by a signal of its own, and leaves the others
// asleep; a thread back from another job's parts joins one with parts left only while
// that job has fewer threads than it may.
//
// No thread's CPUs are ever set: the program shares its CPUs with others (a browser,
// an indexer, a build), and the system, which sees them all, places each thread it
// wakes where it sees room and moves it when room opens elsewhere. The CPUs the user
// gives the program (taskset) are every thread's, and stay so.
class PartThreads {
 public:
  struct Job {
    const std::function<void(std::size_t)>* run = nullptr;
    std::size_t parts = 0;
    std::size_t threads = 1;  // the most that take its parts, the caller's included
    std::size_t joined = 1;   // those that have (or were called to), under the lock
    std::atomic<std::size_t> next{1};      // the next part not yet claimed (0 is the caller's)
    std::atomic<std::size_t> finished{0};  // the last one to finish tells the caller, under the lock
    std::vector<std::exception_ptr> failures;
    std::condition_variable allFinished;
  };

  // The threads, made at the first call (each running `ready` as it starts); null when
  // no thread could be had.
  static PartThreads* get(const std::function<void()>& ready = {}) {
    static PartThreads* threads = make(ready);
    return threads;
  }

  // Runs every part of the job (the calling thread takes part in it) and returns when
  // all have ended.
  void run(const std::shared_ptr<Job>& job) {
    std::vector<Worker*> called;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(job);
      called = callIdle(job);
    }
    // Signalled once the lock is free, so that a thread woken does not wait for it.
    for (Worker* w : called) w->call.notify_one();
    // Part 0 is the caller's own, as when there are no threads.
    runPart(*job, 0);
    work(*job);
    std::unique_lock<std::mutex> lock(mutex_);
    job->allFinished.wait(lock, [&] { return job->finished.load() == job->parts; });
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
  }

 private:
  // A part thread, as the threads' lock guards it.
  struct Worker {
    bool idle = false;         // waiting to be called
    std::shared_ptr<Job> job;  // the job it was called to, until it wakes
    std::condition_variable call;
  };

  // The process keeps the threads to its end: they are never joined, so no part can
  // be waiting on them while the program's statics go.
  static PartThreads* make(const std::function<void()>& ready) {
    const std::size_t count = threadsAtMost() - 1;
    if (count == 0) return nullptr;
    auto* threads = new PartThreads(count);
    try {
      for (std::size_t made = 0; made < count; ++made)
        std::thread([threads, made, ready] {
          if (ready) ready();  // before the first part comes
          threads->serve(threads->workers_[made]);
        }).detach();
    } catch (const std::system_error&) {
      // Fewer threads: the callers run the parts left.
    }
    return threads;
  }

  explicit PartThreads(std::size_t count) : workers_(count) {}

  void runPart(Job& job, std::size_t p) {
    runCaught(*job.run, p, job.failures[p]);
    // The lock only for the last: a part that finishes never waits for another's.
    if (job.finished.fetch_add(1) + 1 == job.parts) {
      std::lock_guard<std::mutex> lock(mutex_);
      job.allFinished.notify_all();
    }
  }

  // Runs parts of `job` as long as any is left unclaimed.
  void work(Job& job) {
    for (std::size_t p; (p = job.next.fetch_add(1)) < job.parts;) runPart(job, p);
  }

  // Under the lock: the first job with a part nobody has claimed yet and room for
  // another thread, or null.
  std::shared_ptr<Job> openJob() const {
    for (const std::shared_ptr<Job>& job : jobs_)
      if (job->next.load() < job->parts && job->joined < job->threads) return job;
    return nullptr;
  }

  void serve(Worker& me) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // A thread back from a job first joins any job left open (another's, whose caller
      // found it busy); then it sleeps until a job calls it.
      me.idle = true;
      me.call.wait(lock, [&] { return me.job || openJob(); });
      me.idle = false;
      std::shared_ptr<Job> job = std::move(me.job);  // kept while its parts run
      me.job = nullptr;
      if (!job && (job = openJob())) ++job->joined;
      if (job) {
        lock.unlock();
        work(*job);
        lock.lock();
      }
    }
  }

  // Under the lock: calls idle threads to `job`, as many as it may have besides its
  // caller; returns them, to be signalled once the lock is free.
  std::vector<Worker*> callIdle(const std::shared_ptr<Job>& job) {
    std::vector<Worker*> called;
    const std::size_t wanted = std::min(job->threads, job->parts) - job->joined;
    for (Worker& w : workers_) {
      if (called.size() == wanted) break;
      if (!w.idle || w.job) continue;
      w.job = job;
      ++job->joined;
      called.push_back(&w);
    }
    return called;
  }

  std::mutex mutex_;
  std::vector<std::shared_ptr<Job>> jobs_;  // jobs with parts not all ended
  std::deque<Worker> workers_;              // a deque: a Worker is never moved
};

// The large pages readied as the program starts: what the first fill of a list of
// 100,000 records takes (its lines, their sort), kept for reuse from then on anyway.
constexpr std::size_t kFirstFillsBytes = std::size_t{16} << 20;

}  // namespace

std::size_t threadsAtMost() {
  static const std::size_t threads = std::clamp<std::size_t>(usableCpus(), 1, kMaxThreads);
  return threads;
}

void preparePartThreads(const std::function<void()>& ready) {
  if (ready) ready();
  try {
    std::thread([ready] {
      PartThreads::get(ready);
      // Then, on this thread (the part threads are made already), large pages for the
      // first long lists: see prepareLargeBlocks. At the usual priority: a page is readied
      // holding the process's memory map, which every thread's mmap, munmap and new
      // thread waits for, and a thread at the lowest priority on a busy machine may hold
      // it, waiting for a CPU, for a second or more, with the window's thread stalled
      // behind it. The few milliseconds of work are over well before a user clicks.
      prepareLargeBlocks(kFirstFillsBytes);
    }).detach();
  } catch (const std::system_error&) {
    // Made at the first long scan instead.
  }
}

PartFailure runParts(std::size_t parts, std::size_t threads, const std::function<void(std::size_t)>& run) {
  auto job = std::make_shared<PartThreads::Job>();
  job->run = &run;
  job->parts = parts;
  job->threads = std::clamp<std::size_t>(threads, 1, threadsAtMost());
  job->failures.resize(parts);
  PartThreads* threadsMade = parts > 1 && job->threads > 1 ? PartThreads::get() : nullptr;
  if (threadsMade) {
    threadsMade->run(job);
  } else {
    for (std::size_t p = 0; p < parts; ++p) runCaught(run, p, job->failures[p]);
  }
  for (std::size_t p = 0; p < parts; ++p)
    if (job->failures[p]) return {p, job->failures[p]};
  return {parts, nullptr};
}

PartFailure runParts(std::size_t parts, const std::function<void(std::size_t)>& run) {
  return runParts(parts, parts, run);
}

}  // namespace core

#include "core/archive.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "core/cpu_load.h"
#include "core/large_memory.h"
#include "core/record.h"

namespace core {

namespace {
// The most parts a scan is cut into: more cores than this find the disk cache's copy
// of the file, not the work, the limit.
constexpr std::size_t kMaxParts = 8;

// The CPUs this process may run on: its affinity mask (taskset, a container's share),
// which std::thread::hardware_concurrency() ignores; more threads than those only take
// turns on them, each costing its switches and its share of fresh memory.
std::size_t usableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

// As many parts as the CPUs, at most kMaxParts; counted once (the part threads are made
// once too).
std::size_t partsAtMost() {
  static const std::size_t parts = std::clamp<std::size_t>(usableCpus(), 1, kMaxParts);
  return parts;
}

// Runs part p, keeping its failure.
void runCaught(const std::function<void(std::size_t)>& run, std::size_t p, std::exception_ptr& failure) {
  try {
    run(p);
  } catch (...) {
    failure = std::current_exception();
  }
}

std::string describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Flushes the folder holding `path`, where the file system can.
void syncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  [[maybe_unused]] const int rc = ::fsync(fd);
  ::close(fd);
}
}  // namespace

Archive::Archive(const std::string& path, std::size_t recordSize) : recordSize_(recordSize), path_(path) {
  if (recordSize_ == 0) throw ArchiveError("record size 0");
  fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0 && errno == ENOENT) {
    // Only a missing file is created; O_EXCL keeps us from ever clobbering one.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
      created_ = true;
      // Its name is on the disk too, so the records about to be written into it
      // cannot be lost with it in a power cut.
      syncFolderOf(path);
    } else if (errno == EEXIST) {
      // Someone else created it meanwhile: open theirs.
      fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
  }
  if (fd_ < 0) throw ArchiveError(describe("cannot open", path));
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw ArchiveError("not an archive file: " + path);
  }
}

Archive::~Archive() { close(); }

void Archive::close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

std::size_t Archive::count() const {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw ArchiveError(describe("cannot stat", path_));
  return static_cast<std::size_t>(st.st_size) / recordSize_;
}

void Archive::seek(std::size_t index) {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  position_ = index;
}

namespace {

// Reads up to `len` bytes at `offset`; returns how many were there (fewer at the end).
std::size_t readAt(int fd, std::uint8_t* out, std::size_t len, off_t offset, const std::string& path) {
  std::size_t done = 0;
  while (done < len) {
    ssize_t n = ::pread(fd, out + done, len - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ArchiveError(describe("cannot read", path));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Writes all `len` bytes at `offset`; false (errno set) on failure.
bool writeAt(int fd, const std::uint8_t* data, std::size_t len, off_t offset) {
  std::size_t done = 0;
  while (done < len) {
    ssize_t n = ::pwrite(fd, data + done, len - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void Archive::read(std::uint8_t* out) {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  const off_t base = static_cast<off_t>(position_ * recordSize_);
  if (readAt(fd_, out, recordSize_, base, path_) != recordSize_)
    throw ArchiveError("read past the end of " + path_);
  ++position_;
}

std::size_t Archive::readRecords(std::uint8_t* out, std::size_t count) {
  const std::size_t records = readRecordsAt(position_, out, count);
  position_ += records;
  return records;
}

std::size_t Archive::readRecordsAt(std::size_t index, std::uint8_t* out, std::size_t count) const {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  const off_t base = static_cast<off_t>(index * recordSize_);
  return readAt(fd_, out, count * recordSize_, base, path_) / recordSize_;
}

std::size_t Archive::readCutRecordAt(std::size_t index, std::uint8_t* out) const {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  return readAt(fd_, out, recordSize_, static_cast<off_t>(index * recordSize_), path_);
}

void Archive::write(const std::uint8_t* data) {
  if (fd_ < 0) throw ArchiveError("archive closed: " + path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw ArchiveError(describe("cannot stat", path_));
  const auto size = static_cast<std::size_t>(st.st_size);
  // Records are overwritten or appended, never written past the end (that would
  // leave a gap of empty records).
  if (position_ > size / recordSize_) throw ArchiveError("write past the end of " + path_);
  const off_t base = static_cast<off_t>(position_ * recordSize_);
  // What the write replaces, so a failed write can put it back: the old record,
  // or for an append the old end of the file.
  std::vector<std::uint8_t> old(recordSize_);
  const std::size_t oldLen = readAt(fd_, old.data(), recordSize_, base, path_);
  // A record reported saved must survive a power cut: it is on the disk before
  // write() returns (fdatasync also carries the new size of an append).
  if (!writeAt(fd_, data, recordSize_, base) || ::fdatasync(fd_) != 0) {
    const int failure = errno;
    writeAt(fd_, old.data(), oldLen, base);
    if (oldLen < recordSize_) {
      [[maybe_unused]] const int rc = ::ftruncate(fd_, static_cast<off_t>(size));
    }
    [[maybe_unused]] const int rc = ::fdatasync(fd_);
    // A file this archive created for records that could not be written goes again:
    // the folder is as it was (a full disk leaves no empty archive behind).
    if (created_ && size == 0) removeCreatedFile();
    errno = failure;
    throw ArchiveError(describe("cannot write", path_));
  }
  created_ = false;  // it holds a record now: it stays
  ++position_;
}

void Archive::removeCreatedFile() {
  created_ = false;
  // Only the file this archive opened: never another that took its name meanwhile.
  struct stat mine {}, named {};
  if (::fstat(fd_, &mine) != 0 || ::stat(path_.c_str(), &named) != 0) return;
  if (mine.st_dev != named.st_dev || mine.st_ino != named.st_ino || named.st_size != 0) return;
  if (::unlink(path_.c_str()) == 0) syncFolderOf(path_);
}

void Archive::read(RecordBuffer& buffer) {
  if (buffer.size() != recordSize_) throw ArchiveError("record size mismatch: " + path_);
  read(buffer.data());
}

void Archive::write(const RecordBuffer& buffer) {
  if (buffer.size() != recordSize_) throw ArchiveError("record size mismatch: " + path_);
  write(buffer.data());
}

ArchiveRecords::ArchiveRecords(const Archive& archive) : recordSize_(archive.recordSize()) {
  if (archive.fd_ < 0) throw ArchiveError("archive closed: " + archive.path_);
  fd_ = ::fcntl(archive.fd_, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) throw ArchiveError(describe("cannot keep open", archive.path_));
}

ArchiveRecords::~ArchiveRecords() { ::close(fd_); }

std::size_t ArchiveRecords::read(std::size_t index, std::uint8_t* out, std::size_t count) const {
  try {
    return readAt(fd_, out, count * recordSize_, static_cast<off_t>(index * recordSize_), std::string()) / recordSize_;
  } catch (const ArchiveError&) {
    return 0;
  }
}

namespace {

// The buffer a part of a scan reads its records into: 256 KiB, large enough for its
// reads' own cost (a system call each) to be small beside their copying, small enough
// to stay in the cache while the records are looked at. Each thread keeps its own for
// its life (the part threads live as long as the program), so a scan touches no new
// memory for it after the thread's first; a scan that runs inside another's part on the
// same thread uses one of its own.
constexpr std::size_t kReadBytes = std::size_t{256} << 10;

// This thread's kept buffer, made (and its pages touched) at the first call.
std::uint8_t* threadReadBuffer() {
  thread_local std::unique_ptr<std::uint8_t[]> kept;
  if (!kept) {
    kept.reset(new std::uint8_t[kReadBytes]);
    std::memset(kept.get(), 0, kReadBytes);
  }
  return kept.get();
}

class ReadBuffer {
 public:
  explicit ReadBuffer(std::size_t bytes) {
    thread_local bool inUse = false;
    if (bytes <= kReadBytes && !inUse) {
      inUse = true;
      inUse_ = &inUse;
      data_ = threadReadBuffer();
    } else {
      own_.reset(new std::uint8_t[bytes]);
      data_ = own_.get();
    }
  }
  ~ReadBuffer() {
    if (inUse_) *inUse_ = false;
  }
  ReadBuffer(const ReadBuffer&) = delete;
  ReadBuffer& operator=(const ReadBuffer&) = delete;
  std::uint8_t* data() { return data_; }

 private:
  std::uint8_t* data_ = nullptr;
  bool* inUse_ = nullptr;
  std::unique_ptr<std::uint8_t[]> own_;
};

}  // namespace

void forEachRecordBytesIn(const Archive& archive, ScanPart part,
                          const std::function<bool(const std::uint8_t*, std::size_t)>& visit) {
  const std::size_t size = archive.recordSize();
  if (part.end <= part.first) return;
  const std::size_t perBatch = std::max<std::size_t>(1, kReadBytes / size);
  ReadBuffer batch(std::min(perBatch, part.end - part.first) * size);
  for (std::size_t index = part.first; index < part.end;) {
    const std::size_t got = archive.readRecordsAt(index, batch.data(), std::min(perBatch, part.end - index));
    if (got == 0) throw ArchiveError("the archive ended while it was read");
    for (std::size_t k = 0; k < got; ++k, ++index) {
      if (!visit(batch.data() + k * size, index)) return;
    }
  }
}

void forEachRecordBytes(Archive& archive,
                        const std::function<bool(const std::uint8_t*, std::size_t)>& visit) {
  const std::size_t count = archive.count();
  archive.seek(0);
  forEachRecordBytesIn(archive, {0, count}, visit);
}

std::vector<ScanPart> scanParts(std::size_t count) {
  // A part of fewer records is over before its thread would pay for itself: a part of
  // its own for every so many records, at most one a CPU.
  constexpr std::size_t kRecordsPerPart = 10000;
  const std::size_t parts = std::clamp<std::size_t>(count / kRecordsPerPart, 1, partsAtMost());
  std::vector<ScanPart> out;
  for (std::size_t p = 0; p < parts; ++p) out.push_back({count * p / parts, count * (p + 1) / parts});
  return out;
}

namespace {

// The threads the parts of scans and sorts run on: made once, when first needed, and
// kept for the life of the program. Making and ending a thread for every part of every
// scan costs about a millisecond a scan, more than a scan of thousands of records.
//
// A job's parts are claimed one by one, by the caller and by any idle thread, so a job
// never waits on threads that are busy elsewhere (a part may itself run parts): the
// caller runs whatever nobody else has claimed. A job calls as many idle threads as it
// has parts besides the caller's, each by a signal of its own.
//
// Where a called thread starts: a system that knows of no cache the CPUs share (a
// virtual machine that tells none) wakes a thread on the CPU it last ran on or on the
// waker's, so after a pause, such as the second before a user's click, a scan's parts
// would take turns on one or two CPUs while the others sleep. So each called thread is
// first sent to a CPU of its own among those other programs have left idle lately
// (core::idleCpus; never to a CPU another program keeps busy, where it would run at
// that program's pace), and it may run on all its CPUs again as soon as it wakes: no
// part is ever held on a CPU while it runs, and the system moves it where room opens.
// A thread sent but not woken by the end of the job gets its CPUs back then; the CPUs
// given back are those the thread had just before (a `taskset` applied meanwhile stays).
class PartThreads {
 public:
  struct Job {
    const std::function<void(std::size_t)>* run = nullptr;
    std::size_t parts = 0;
    std::atomic<std::size_t> next{1};      // the next part not yet claimed (0 is the caller's)
    std::atomic<std::size_t> finished{0};  // the last one to finish tells the caller, under the lock
    std::vector<std::exception_ptr> failures;
    std::condition_variable allFinished;
  };

  // The threads, made at the first call; null when no thread could be had.
  static PartThreads* get() {
    static PartThreads* threads = make();
    return threads;
  }

  // Runs every part of the job (the calling thread takes part in it) and returns when
  // all have ended.
  void run(const std::shared_ptr<Job>& job) {
    std::vector<Worker*> called;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(job);
      called = callIdle(*job);
    }
    // Signalled once the lock is free, so that a thread woken does not wait for it.
    for (Worker* w : called) w->call.notify_one();
    // Part 0 is the caller's own, as when there are no threads.
    runPart(*job, 0);
    work(*job);
    std::unique_lock<std::mutex> lock(mutex_);
    job->allFinished.wait(lock, [&] { return job->finished.load() == job->parts; });
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
    for (Worker& w : workers_)
      if (w.sentBy == job.get()) putBack(w, w.tid);
  }

 private:
  // A part thread, as the threads' lock guards it.
  struct Worker {
    pid_t tid = 0;               // 0 until it runs
    bool idle = false;           // waiting to be called
    bool called = false;         // called to a job, not yet awake
    const Job* sentBy = nullptr;  // the job that sent it to one CPU, until it has its CPUs back
    cpu_set_t before;            // its CPUs before it was sent
    std::condition_variable call;
  };

  // The process keeps the threads to its end: they are never joined, so no part can
  // be waiting on them while the program's statics go.
  static PartThreads* make() {
    const std::size_t count = partsAtMost() - 1;
    if (count == 0) return nullptr;
    auto* threads = new PartThreads(count);
    threads->cpuTimes_ = readCpuTimes();
    threads->lastLook_ = std::chrono::steady_clock::now();
    try {
      for (std::size_t made = 0; made < count; ++made)
        std::thread([threads, made] {
          threadReadBuffer();  // ready before the first part comes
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

  // Under the lock: the first job with a part nobody has claimed yet, or null.
  std::shared_ptr<Job> openJob() const {
    for (const std::shared_ptr<Job>& job : jobs_)
      if (job->next.load() < job->parts) return job;
    return nullptr;
  }

  void serve(Worker& me) {
    std::unique_lock<std::mutex> lock(mutex_);
    me.tid = ::gettid();
    for (;;) {
      // A thread back from a job first takes any part left open (another job's, whose
      // caller found it busy); then it sleeps until a job calls it.
      me.idle = true;
      me.call.wait(lock, [&] { return me.called || openJob(); });
      me.idle = false;
      me.called = false;
      if (me.sentBy) putBack(me, 0);  // where it was sent, it has woken
      if (const std::shared_ptr<Job> job = openJob()) {  // kept while its parts run
        lock.unlock();
        work(*job);
        lock.lock();
      }
    }
  }

  // Under the lock: calls idle threads for the parts of `job` beside the caller's, each
  // sent first to an idle CPU of its own while there is one; returns them, to be
  // signalled once the lock is free.
  std::vector<Worker*> callIdle(const Job& job) {
    std::vector<Worker*> called;
    std::vector<int> cpus = idleCpusBesideCaller();
    auto cpu = cpus.begin();
    for (Worker& w : workers_) {
      if (called.size() + 1 >= job.parts) break;
      if (!w.idle || w.called || w.tid == 0) continue;
      // The first idle CPU the thread may run on.
      if (cpu != cpus.end() && ::sched_getaffinity(w.tid, sizeof w.before, &w.before) == 0) {
        auto usable = std::find_if(cpu, cpus.end(), [&](int c) { return CPU_ISSET(c, &w.before); });
        if (usable != cpus.end()) {
          std::iter_swap(cpu, usable);
          cpu_set_t one;
          CPU_ZERO(&one);
          CPU_SET(*cpu++, &one);
          if (::sched_setaffinity(w.tid, sizeof one, &one) == 0) w.sentBy = &job;
        }
      }
      w.called = true;
      called.push_back(&w);
    }
    return called;
  }

  // Under the lock: the CPUs other programs have left idle lately, of those the caller
  // may run on, but its own. The system's counts are read again at most every 100 ms: a
  // job that follows another at once goes by the same reading.
  std::vector<int> idleCpusBesideCaller() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ >= std::chrono::milliseconds(100)) {
      std::vector<CpuTime> times = readCpuTimes();
      idle_ = idleCpus(cpuTimes_, times);
      cpuTimes_ = std::move(times);
      lastLook_ = now;
    }
    const int here = ::sched_getcpu();
    cpu_set_t mine;
    if (here < 0 || ::sched_getaffinity(0, sizeof mine, &mine) != 0) return {};
    std::vector<int> cpus;
    for (int cpu : idle_)
      if (cpu != here && cpu < CPU_SETSIZE && CPU_ISSET(cpu, &mine)) cpus.push_back(cpu);
    return cpus;
  }

  // Under the lock: `w` (the thread `tid`, 0 for itself) may run on its CPUs again.
  static void putBack(Worker& w, pid_t tid) {
    ::sched_setaffinity(tid, sizeof w.before, &w.before);
    w.sentBy = nullptr;
  }

  std::mutex mutex_;
  std::vector<std::shared_ptr<Job>> jobs_;  // jobs with parts not all ended
  std::deque<Worker> workers_;              // a deque: a Worker is never moved
  std::vector<CpuTime> cpuTimes_;           // the system's counts at the last look
  std::vector<int> idle_;                   // the CPUs idle between the last two looks
  std::chrono::steady_clock::time_point lastLook_;
};

// The large pages readied as the program starts: what the first fill of a list of
// 100,000 records takes (its lines, their sort), kept for reuse from then on anyway.
constexpr std::size_t kFirstFillsBytes = std::size_t{16} << 20;

}  // namespace

void preparePartThreads() {
  threadReadBuffer();
  try {
    std::thread([] {
      PartThreads::get();
      // Then, on this thread only and at the lowest priority (the part threads are made
      // already), large pages for the first long lists: see prepareLargeBlocks.
      ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
      prepareLargeBlocks(kFirstFillsBytes);
    }).detach();
  } catch (const std::system_error&) {
    // Made at the first long scan instead.
  }
}

PartFailure runParts(std::size_t parts, const std::function<void(std::size_t)>& run) {
  auto job = std::make_shared<PartThreads::Job>();
  job->run = &run;
  job->parts = parts;
  job->failures.resize(parts);
  PartThreads* threads = parts > 1 ? PartThreads::get() : nullptr;
  if (threads) {
    threads->run(job);
  } else {
    for (std::size_t p = 0; p < parts; ++p) runCaught(run, p, job->failures[p]);
  }
  for (std::size_t p = 0; p < parts; ++p)
    if (job->failures[p]) return {p, job->failures[p]};
  return {parts, nullptr};
}

void forEachRecord(Archive& archive, RecordBuffer& buffer,
                   const std::function<bool(const RecordBuffer&, std::size_t)>& visit) {
  if (buffer.size() != archive.recordSize()) throw ArchiveError("record size mismatch");
  forEachRecordBytes(archive, [&](const std::uint8_t* bytes, std::size_t index) {
    std::memcpy(buffer.data(), bytes, buffer.size());
    return visit(buffer, index);
  });
}

}  // namespace core

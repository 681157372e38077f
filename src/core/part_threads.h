#pragma once
// The part threads: a long job (a scan of a whole archive, a sort of its keys) cut into
// parts that a few threads take side by side, the calling thread and threads the program
// keeps for its whole run. They know nothing of what the parts do. Where and when a
// thread runs is the system's business: the program never changes the CPUs or the
// priority of any of its threads.
#include <cstddef>
#include <exception>
#include <functional>

namespace core {

// The most threads a job runs on side by side: one for each CPU this process may run on
// (its affinity mask), at most eight, the caller's own thread included. Counted once, at
// the first call, and the part threads are made to that number: a CPU set given to the
// program later changes where they run, not how many threads a job has.
std::size_t threadsAtMost();

// Runs run(p) for every part p, on at most `threads` threads side by side (the calling
// thread included; at most threadsAtMost()): part 0 on the calling thread, the others
// claimed one by one, in part order, by the calling thread and by the program's part
// threads it calls (kept from the first call on). A job of more parts than threads
// keeps every thread busy to its end: a thread woken late, or sharing its CPU with
// another program, takes fewer parts rather than holding the job for a whole share.
// Parts left when the part threads are busy or cannot be had run here. Returns when all
// have ended: the first part, in part order, that failed and its failure, or
// {parts, nullptr} when none did; the caller keeps what the parts before it (and the
// failed part, up to its failure) found, in part order, and rethrows.
struct PartFailure {
  std::size_t part;
  std::exception_ptr failure;
};
PartFailure runParts(std::size_t parts, std::size_t threads, const std::function<void(std::size_t)>& run);
// The same with a thread for each part.
PartFailure runParts(std::size_t parts, const std::function<void(std::size_t)>& run);

// Makes the part threads now, in the background, each running `ready` first as it
// starts (what its parts will need: the program hands over the scans' read buffer), and
// runs `ready` on the calling thread, which takes part in every job it starts: the
// program calls it as it starts, so that the first long scan a user starts finds them
// ready (made at that scan, they would cost it a few milliseconds more). Without it,
// they are made then, and make what they need at their first part. Threads made before
// this call (by an earlier job) do not run `ready`.
// The same background thread then readies the large pages of a first long list
// (core::prepareLargeBlocks, 16 MiB).
void preparePartThreads(const std::function<void()>& ready);

}  // namespace core

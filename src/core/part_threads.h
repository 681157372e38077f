#pragma once
// The part threads: a long job (a scan of a whole archive, a sort of its keys) cut into
// a few parts that run side by side, one on the calling thread and the others on
// threads the program keeps for its whole run. Where a thread runs is the system's
// business: the program never changes the CPUs of any of its threads.
#include <cstddef>
#include <exception>
#include <functional>

namespace core {

// The most parts that run side by side: one for each CPU this process may run on (its
// affinity mask, counted at the first call), at most eight. There are as many part
// threads, the caller's own thread included.
std::size_t partsAtMost();

// Runs run(p) for every part p: part 0 on the calling thread, the others on the
// program's part threads (kept from the first call on) or, when those are busy or
// cannot be had, here after part 0; returns when all have ended. Returns the first
// part, in part order, that failed and its failure, or {parts, nullptr} when none did:
// the caller keeps what the parts before it (and the failed part, up to its failure)
// found, in file order, and rethrows.
struct PartFailure {
  std::size_t part;
  std::exception_ptr failure;
};
PartFailure runParts(std::size_t parts, const std::function<void(std::size_t)>& run);

// Makes the part threads now, in the background, each with the buffer its parts read
// records into, and readies the calling thread's buffer: the program calls it as it
// starts, so that the first long scan a user starts finds them ready (made at that
// scan, they would cost it a few milliseconds more). Without it, they are made then.
// The same background thread then readies, at the lowest priority, the large pages of
// a first long list (core::prepareLargeBlocks, 16 MiB).
void preparePartThreads();

}  // namespace core

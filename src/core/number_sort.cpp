#include "core/number_sort.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>

#include "core/archive.h"
#include "core/part_threads.h"

namespace core {

namespace {

constexpr unsigned kDigitBits = 8;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
// Ranges shorter than this are sorted by comparisons: dealing a range costs a pass over
// its 256 buckets whatever its length.
constexpr std::size_t kDealFrom = 256;

struct Buckets {
  std::array<std::size_t, kBuckets + 1> start{};  // bucket b is [start[b], start[b + 1])
};

// Deals v[0, n) into the buckets of their digit at `shift` (the `digitBits` bits above it).
Buckets deal(std::uint64_t* v, std::size_t n, unsigned shift, unsigned digitBits) {
  const std::uint64_t mask = (std::uint64_t{1} << digitBits) - 1;
  std::array<std::size_t, kBuckets> count{};
  for (std::size_t i = 0; i < n; ++i) ++count[(v[i] >> shift) & mask];
  Buckets b;
  for (std::size_t d = 0; d < kBuckets; ++d) b.start[d + 1] = b.start[d] + count[d];
  std::array<std::size_t, kBuckets> next{};
  std::copy(b.start.begin(), b.start.end() - 1, next.begin());
  // Each number taken from where it is not yet in place is carried along the numbers it
  // displaces until one belongs there.
  for (std::size_t d = 0; d < kBuckets; ++d) {
    while (next[d] < b.start[d + 1]) {
      std::uint64_t x = v[next[d]];
      for (std::size_t to = (x >> shift) & mask; to != d; to = (x >> shift) & mask) std::swap(x, v[next[to]++]);
      v[next[d]++] = x;
    }
  }
  return b;
}

// Sorts v[0, n), whose numbers agree on every bit from `bits` up.
void sortBelow(std::uint64_t* v, std::size_t n, unsigned bits) {
  if (bits == 0) return;  // all equal
  if (n < kDealFrom) {
    std::sort(v, v + n);
    return;
  }
  const unsigned digitBits = std::min(bits, kDigitBits);
  const unsigned shift = bits - digitBits;
  const Buckets b = deal(v, n, shift, digitBits);
  for (std::size_t d = 0; d < (std::size_t{1} << digitBits); ++d)
    if (b.start[d + 1] - b.start[d] > 1) sortBelow(v + b.start[d], b.start[d + 1] - b.start[d], shift);
}

}  // namespace

void sortNumbers(std::span<std::uint64_t> numbers, unsigned bits) {
  std::uint64_t* v = numbers.data();
  const std::size_t n = numbers.size();
  bits = std::min(bits, 64u);
  const std::size_t workers = scanThreads(n);
  if (workers == 1 || bits == 0 || n < kDealFrom) {
    sortBelow(v, n, bits);
    return;
  }
  // The first level here; its buckets then taken by the workers one by one, the longest
  // first.
  const unsigned digitBits = std::min(bits, kDigitBits);
  const unsigned shift = bits - digitBits;
  const Buckets b = deal(v, n, shift, digitBits);
  std::array<std::size_t, kBuckets> byLength{};
  const std::size_t buckets = std::size_t{1} << digitBits;
  for (std::size_t d = 0; d < buckets; ++d) byLength[d] = d;
  std::sort(byLength.begin(), byLength.begin() + static_cast<std::ptrdiff_t>(buckets), [&](std::size_t x, std::size_t y) {
    return b.start[x + 1] - b.start[x] > b.start[y + 1] - b.start[y];
  });
  std::atomic<std::size_t> taken{0};
  const PartFailure failed = runParts(workers, [&](std::size_t) {
    for (std::size_t k; (k = taken.fetch_add(1)) < buckets;) {
      const std::size_t d = byLength[k];
      if (b.start[d + 1] - b.start[d] > 1) sortBelow(v + b.start[d], b.start[d + 1] - b.start[d], shift);
    }
  });
  if (failed.failure) std::rethrow_exception(failed.failure);
}

}  // namespace core

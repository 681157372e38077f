#pragma once
// Sorting plain 64-bit numbers (packed sort keys) without comparing them: cheaper than
// a comparison sort, whose every comparison is a branch the processor guesses at.
#include <cstdint>
#include <span>

namespace core {

// Puts `numbers`, each below 2^bits (bits <= 64), in increasing order, in place: a radix
// sort on their bits from the highest down, eight at a time, each level dealing a range
// into its 256 buckets by swaps (no second array), short ranges sorted by comparisons.
// A long array has the buckets of its first level sorted side by side on the part
// threads (core::runParts).
void sortNumbers(std::span<std::uint64_t> numbers, unsigned bits);

}  // namespace core

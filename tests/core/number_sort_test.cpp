// The radix sort of packed keys against std::sort.
#include "core/number_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(SortNumbers, SortsAsStdSortDoes) {
  std::mt19937_64 random(5);
  auto numbers = [&](std::size_t n, unsigned bits, std::uint64_t step = 1) {
    std::vector<std::uint64_t> v(n);
    const std::uint64_t below = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    for (auto& x : v) x = (random() & below) / step * step;
    return v;
  };
  struct Case {
    const char* name;
    std::vector<std::uint64_t> numbers;
    unsigned bits;
  };
  std::vector<std::uint64_t> oneBucket = numbers(30000, 20);
  for (auto& x : oneBucket) x |= std::uint64_t{0x5A} << 40;  // every number in one first-level bucket
  std::vector<std::uint64_t> ascending(20000), descending(20000);
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    ascending[i] = i * 3;
    descending[i] = (descending.size() - i) << 30;
  }
  Case cases[] = {
      {"none", {}, 49},
      {"one", {7}, 3},
      {"a few, with repeats", {5, 1, 5, 0, 7, 1, 5}, 3},
      {"all equal", std::vector<std::uint64_t>(5000, 42), 6},
      {"no bits at all", std::vector<std::uint64_t>(100, 0), 0},
      {"one bit", numbers(3000, 1), 1},
      {"bits not a whole number of bytes", numbers(5000, 13), 13},
      {"the highest bit used", numbers(40000, 64), 64},
      {"long, many repeats, sorted side by side", numbers(100000, 49, std::uint64_t{1} << 40), 49},
      {"long, all different", numbers(100000, 49), 49},
      {"all in one first bucket", oneBucket, 47},
      {"ascending", ascending, 16},
      {"descending", descending, 45},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint64_t> expected = c.numbers;
    std::sort(expected.begin(), expected.end());
    core::sortNumbers(c.numbers, c.bits);
    EXPECT_EQ(c.numbers, expected);
  }
}

}  // namespace

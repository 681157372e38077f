// Which CPUs other programs have left idle, from two readings of the system's counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cpu_load.h"

namespace {

TEST(CpuLoad, EachCpusBusyAndTotalTimeIsReadFromItsLine) {
  const std::string stat =
      "cpu  1000 10 300 5000 50 0 20 0 0 0\n"
      "cpu0 100 1 30 500 5 0 2 0 0 0\n"
      "cpu2 7 0 3 90\n"                        // an older kernel's four fields; cpu1 offline
      "cpu3 100 1 30 500 5 0 2 0 abc\n"        // a field that is no number ends the line
      "cpux 1 2 3 4\n"
      "cpu4 1 2\n"                             // too few to tell
      "intr 12345 0 0 0\n"
      "ctxt 99\n";
  const std::vector<core::CpuTime> times = core::parseCpuTimes(stat);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[0].busy, 133);  // user, nice, system, irq, softirq, steal
  EXPECT_EQ(times[0].total, 638);
  EXPECT_EQ(times[1].total, -1);
  EXPECT_EQ(times[2].busy, 10);
  EXPECT_EQ(times[2].total, 100);
  EXPECT_EQ(times[3].busy, 133);
}

TEST(CpuLoad, IdleAreTheCpusBusyLessThanHalfTheTimeBetweenTwoReadings) {
  const std::vector<core::CpuTime> before = {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}, {-1, -1}, {50, 500}};
  const std::vector<core::CpuTime> after = {
      {110, 1100},  // 10% busy: idle
      {195, 1100},  // 95%: another program's
      {150, 1100},  // exactly half: busy
      {100, 1000},  // no time passed: nothing known
      {10, 100},    // offline at the first reading
      {40, 600},    // counts that went back (a CPU brought online again)
  };
  EXPECT_EQ(core::idleCpus(before, after), std::vector<int>{0});
  EXPECT_TRUE(core::idleCpus({}, after).empty());
}

TEST(CpuLoad, TheSystemsCountsAreRead) {
  const std::vector<core::CpuTime> times = core::readCpuTimes();
  ASSERT_FALSE(times.empty());
  bool any = false;
  for (const core::CpuTime& t : times) any = any || (t.total > 0 && t.busy >= 0 && t.busy <= t.total);
  EXPECT_TRUE(any);
}

}  // namespace

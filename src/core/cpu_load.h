#pragma once
// Which CPUs other programs have left idle lately, read from the system's count of the
// time each CPU spent busy and idle (Linux's /proc/stat). A job of part threads is
// placed by it (core/archive.cpp): a part started on a CPU another program keeps busy
// runs at that program's pace.
#include <string_view>
#include <vector>

namespace core {

// One CPU's counts, in the system's ticks since it started; -1 for a CPU not listed.
struct CpuTime {
  long long busy = -1;
  long long total = -1;
};

// The counts of each CPU ("cpu<N> user nice system idle iowait irq softirq steal ..."),
// indexed by CPU number; the line of all CPUs ("cpu ") and every other line are passed
// over.
std::vector<CpuTime> parseCpuTimes(std::string_view procStat);

// The CPUs that were busy less than half the time between the two readings; none where
// a CPU's counts did not move forward.
std::vector<int> idleCpus(const std::vector<CpuTime>& before, const std::vector<CpuTime>& after);

// The system's counts now (empty when /proc/stat cannot be read).
std::vector<CpuTime> readCpuTimes();

}  // namespace core

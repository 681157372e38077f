#include "core/cpu_load.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>

namespace core {

std::vector<CpuTime> parseCpuTimes(std::string_view procStat) {
  std::vector<CpuTime> times;
  while (!procStat.empty()) {
    const std::size_t end = procStat.find('\n');
    std::string_view line = procStat.substr(0, end);
    procStat.remove_prefix(end == std::string_view::npos ? procStat.size() : end + 1);
    if (!line.starts_with("cpu") || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
    line.remove_prefix(3);
    std::size_t cpu = 0;
    auto [at, ec] = std::from_chars(line.data(), line.data() + line.size(), cpu);
    if (ec != std::errc() || cpu >= 1024) continue;
    // user nice system idle iowait irq softirq steal: idle and iowait are the idle time.
    long long fields[8] = {};
    int read = 0;
    const char* const last = line.data() + line.size();
    for (; read < 8; ++read) {
      while (at < last && *at == ' ') ++at;
      const auto [next, e] = std::from_chars(at, last, fields[read]);
      if (e != std::errc()) break;
      at = next;
    }
    if (read < 4) continue;
    long long total = 0;
    for (int i = 0; i < read; ++i) total += fields[i];
    if (times.size() <= cpu) times.resize(cpu + 1);
    times[cpu] = {total - fields[3] - (read > 4 ? fields[4] : 0), total};
  }
  return times;
}

std::vector<int> idleCpus(const std::vector<CpuTime>& before, const std::vector<CpuTime>& after) {
  std::vector<int> idle;
  for (std::size_t cpu = 0; cpu < before.size() && cpu < after.size(); ++cpu) {
    const CpuTime& a = before[cpu];
    const CpuTime& b = after[cpu];
    if (a.total < 0 || b.total <= a.total || b.busy < a.busy) continue;
    if ((b.busy - a.busy) * 2 < b.total - a.total) idle.push_back(static_cast<int>(cpu));
  }
  return idle;
}

std::vector<CpuTime> readCpuTimes() {
  const int fd = ::open("/proc/stat", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  // The CPUs' lines come first; what follows them is not needed.
  char text[16384];
  std::size_t size = 0;
  for (ssize_t got; size < sizeof text && (got = ::read(fd, text + size, sizeof text - size)) > 0;)
    size += static_cast<std::size_t>(got);
  ::close(fd);
  // A line the buffer cut short is left out whole.
  const std::string_view whole(text, size);
  const std::size_t end = whole.rfind('\n');
  return end == std::string_view::npos ? std::vector<CpuTime>() : parseCpuTimes(whole.substr(0, end + 1));
}

}  // namespace core

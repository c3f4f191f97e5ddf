// What the benchmarks measure with: CPU time, and a series of figures told
// by its median and its spread.
#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

// CPU time of this process, in nanoseconds: unlike wall time, it does not
// grow when the machine is busy with other work.
inline double cpuNanoseconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

struct Spread {
  double median, min, max;
};

inline Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {0, 0, 0};
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.front(), values.back()};
}

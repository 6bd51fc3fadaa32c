// Statistics shared by the benchmarks. The machines we measure on are shared: with
// --benchmark_repetitions=N, the "_min" row is the repetition least disturbed by other work.
#pragma once

#include <algorithm>
#include <vector>

namespace pf::bench {

inline double fastest(const std::vector<double>& runs) {
  return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

}  // namespace pf::bench

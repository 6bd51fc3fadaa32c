// The career bot plays eleven in-game years of a new career (target: under 2 s of CPU per career).
// Each iteration is a whole career from the start menu on, on the in-memory store.
#include <benchmark/benchmark.h>

#include <sstream>

#include "autoplay.h"
#include "runner.h"

namespace pf::bench {
namespace {

void BM_AutoplayElevenYears(benchmark::State& state) {
  for (auto _ : state) {
    Runner::Options opt;
    opt.seed = 3;
    opt.dataDir = PF_SOURCE_DATA_DIR;
    std::ostringstream out, err;
    Runner runner(opt, out);
    AutoplayOptions ap;
    ap.years = 11;
    if (autoplay(runner, ap, out, err) != 0) state.SkipWithError("the career did not start");
    benchmark::DoNotOptimize(out.str());
  }
}
BENCHMARK(BM_AutoplayElevenYears)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace pf::bench

// A stage of development in the studio's last building with all eight places at work: every
// timed frame runs the clock's stage timers, the player's ball scheduler and the staff's
// production (eight places, two timers each, their balls and counter refreshes).
//
//   BM_StudioStageFrame        seconds pass, the day is held back: the stage's own frame
//   BM_StudioStaffStep         the staff's step alone, on a running clock
#include <benchmark/benchmark.h>

#include "bench/game_frames.h"
#include "bench/late_career.h"
#include "bench/stats.h"
#include "player/player_stats.h"
#include "studio/studio_script.h"

namespace pf::bench {
namespace {

constexpr int kMinute = 60 * 60;

bool ready(benchmark::State& state) {
  if (!PlayerStats::instance().Stage || !StudioScript::get()) {
    state.SkipWithError("the stage did not resume in the studio");
    return false;
  }
  return true;
}

void BM_StudioStageFrame(benchmark::State& state) {
  NewCareer game(":memory:", studioStageAtWork);
  if (!ready(state)) return;
  Save& sv = game.sv();
  Counted counted(state, game);
  StagePoints points(state, game);
  for (auto _ : state) {
    sv.timeDayDelay = 0;  // seconds pass, the day never completes
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
}
BENCHMARK(BM_StudioStageFrame)->Iterations(kMinute)->ComputeStatistics("min", fastest);

void BM_StudioStaffStep(benchmark::State& state) {
  NewCareer game(":memory:", studioStageAtWork);
  if (!ready(state)) return;
  Save& sv = game.sv();
  auto& studio = StudioScript::instance();
  StagePoints points(state, game);
  for (auto _ : state) {
    state.PauseTiming();
    sv.timeDayDelay = 0;
    game.engine.loop.step(kFrame);         // the staff's own step ran inside; the timed one follows
    studio.gameTechDelta.assign(8, 0.0f);  // every place due, as in its busiest frame
    state.ResumeTiming();
    studio.productionStep();
  }
}
BENCHMARK(BM_StudioStaffStep)->Iterations(kMinute)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace pf::bench

// The late-career frame: fifty released games behind the career, twelve of them on sale, and a
// stage of development running in the studio's last building with all eight places at work.
// Every timed frame sells all twelve games (their panels, fans and pay) while the clock's stage
// timers, the player's ball scheduler and the staff's production run.
//
//   BM_LateCareerFrame         seconds pass, the day is held back: the frame of play itself
//   BM_LateCareerFrame_Days    days pass as in play too: the average frame
#include <benchmark/benchmark.h>

#include "bench/game_frames.h"
#include "bench/late_career.h"
#include "bench/stats.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "studio/studio_script.h"

namespace pf::bench {
namespace {

constexpr int kMinute = 60 * 60;

bool ready(benchmark::State& state) {
  auto* releaseScript = RelizGameScript::get();
  if (!releaseScript || releaseScript->Panelgames.size() != kGamesOnSale ||
      SV().releasedGames.size() != kGamesOnSale) {
    state.SkipWithError("the twelve games are not on sale");
    return false;
  }
  if (!PlayerStats::instance().Stage || !StudioScript::get()) {
    state.SkipWithError("the stage did not resume in the studio");
    return false;
  }
  return true;
}

void lateFrames(benchmark::State& state, bool days) {
  NewCareer game(":memory:", lateCareerAtWork);
  if (!ready(state)) return;
  Save& sv = game.sv();
  Counted counted(state, game);
  StagePoints points(state, game);
  for (auto _ : state) {
    if (!days) sv.timeDayDelay = 0;  // seconds pass, the day never completes
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
  ready(state);
}

void BM_LateCareerFrame(benchmark::State& state) { lateFrames(state, false); }
BENCHMARK(BM_LateCareerFrame)->Iterations(kMinute)->ComputeStatistics("min", fastest);

void BM_LateCareerFrame_Days(benchmark::State& state) { lateFrames(state, true); }
BENCHMARK(BM_LateCareerFrame_Days)->Iterations(kMinute)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace pf::bench

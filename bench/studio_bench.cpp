// A stage of development in the studio's last building with all eight places at work: every
// timed frame runs the clock's stage timers, the player's ball scheduler and the staff's
// production (eight places, two timers each, their balls and counter refreshes).
//
//   BM_StudioStageFrame        seconds pass, the day is held back: the stage's own frame
//   BM_StudioStaffStep         the staff's step alone, on a running clock
#include <benchmark/benchmark.h>

#include "bench/game_frames.h"
#include "bench/stats.h"
#include "player/player_stats.h"
#include "studio/studio_script.h"

namespace pf::bench {
namespace {

constexpr int kMinute = 60 * 60;

void studioAtWork(Save& s) {
  s.tutors = {true, true, true};
  s.isStudio = true;
  s.Studio.Name = "Bench";
  s.Studio.Number = 2;
  s.Studio.Stage = 4;
  s.Studio.delayCoastMoney = 30;
  for (int k = 0; k < 8; ++k) {
    WorkerParametr& w = s.Studio.ListWorker[static_cast<std::size_t>(k)];
    w.inPlace = true;
    w.isMan = k % 2 == 0;
    w.Money = 6000;
    w.energi = w.maxEnergi = 140;
    w.Texnol = 300 + 90 * k, w.Disain = 900 - 80 * k, w.Speed = 500;
  }
  s.isGameCreate = true;
  s.GameConcept.nameGame = "Bench";
  s.CreatGame.Stage = 1;
  s.CreatGame.TimeStage = s.CreatGame.TimeStageAll = 1e7f;  // runs through the benchmark
  s.CreatGame.MGDelay = -1;                                 // no mini-game
}

bool ready(benchmark::State& state) {
  if (!PlayerStats::instance().Stage || !StudioScript::get()) {
    state.SkipWithError("the stage did not resume in the studio");
    return false;
  }
  return true;
}

void BM_StudioStageFrame(benchmark::State& state) {
  NewCareer game(":memory:", studioAtWork);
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
  NewCareer game(":memory:", studioAtWork);
  if (!ready(state)) return;
  Save& sv = game.sv();
  auto& studio = StudioScript::instance();
  StagePoints points(state, game);
  for (auto _ : state) {
    state.PauseTiming();
    sv.timeDayDelay = 0;
    game.engine.loop.step(kFrame);  // the staff's own step ran inside; the timed one follows
    studio.creatgameDeltaTexnol.assign(8, 0.0f);  // every place due, as in its busiest frame
    state.ResumeTiming();
    studio.productionStep();
  }
}
BENCHMARK(BM_StudioStaffStep)->Iterations(kMinute)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace pf::bench

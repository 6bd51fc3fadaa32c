// A running development stage: the first-year career of the clock benchmarks conceives a small
// game as a player does (name, genre, theme, free platform), waits out the first balls and starts
// stage 1 at the default sliders. The stage is then stretched so that it runs for the whole
// benchmark, without the mini-game's pause; every timed frame is a frame of the running stage:
// the clock's work timers, the player's ball scheduler (balls, points, level), the work panel.
//
//   BM_DevelopmentFrame           seconds and days pass as in play: the average frame
//   BM_DevelopmentFrame_NoDay     the same frames with the day held back: the stage's own cost
#include <benchmark/benchmark.h>

#include "bench/game_frames.h"
#include "bench/stats.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_indi.h"

namespace pf::bench {
namespace {

constexpr int kMinute = 60 * 60;  // one minute of play: 12 in-game days, about 80 balls

// True once stage 1 runs; skips the benchmark otherwise.
bool startStage(benchmark::State& state, NewCareer& game) {
  Save& sv = game.sv();
  sv.tutors[1] = true;  // the development tutorial was read
  auto& idea = ConceptGame::instance();
  idea.OpenConceptPanel(true);
  idea.enterGameName("Тихая гавань");
  idea.pressGenre(0);
  idea.pressTheme(sv.themeOrder[0]);
  idea.pressPlatform(0);
  idea.conceptWork.idGamesize = 1;
  idea.StartCreatGames();
  for (int i = 0; i < 4 * 60 + 30; ++i) game.engine.loop.step(kFrame);  // the first balls
  MiniIndi::instance().NextPage();  // the sliders as they stand, no design function
  auto& cg = sv.CreatGame;
  if (!sv.isGameInDevelopment || cg.Stage != 1 || !PlayerStats::instance().Stage ||
      ToolBox::pauseBool) {
    state.SkipWithError("stage 1 did not start");
    return false;
  }
  cg.MGDelay = -1;  // the mini-game was played
  // A stage long enough for the benchmark, its three phases in the shares the sliders gave.
  const float stretch = 4.0f * kMinute * kFrame / cg.TimeStage;
  cg.TimeStage *= stretch;
  cg.TimeStageAll *= stretch;
  for (float& phase : cg.StageTime[0]) phase *= stretch;
  return true;
}

// The balls' points per frame; the stage must still run when the timing ends.
struct CountedBalls {
  CountedBalls(benchmark::State& s, NewCareer& g) : points(s, g) {}
  ~CountedBalls() {
    if (points.game.sv().CreatGame.Stage != 1)
      points.state.SkipWithError("the stage ended inside the benchmark");
  }
  StagePoints points;
};

void BM_DevelopmentFrame(benchmark::State& state) {
  NewCareer game;
  if (!startStage(state, game)) return;
  Counted counted(state, game);
  CountedBalls balls(state, game);
  for (auto _ : state) {
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
}
BENCHMARK(BM_DevelopmentFrame)->Iterations(kMinute)->ComputeStatistics("min", fastest);

void BM_DevelopmentFrame_NoDay(benchmark::State& state) {
  NewCareer game;
  if (!startStage(state, game)) return;
  Save& sv = game.sv();
  Counted counted(state, game);
  CountedBalls balls(state, game);
  for (auto _ : state) {
    sv.timeDayDelay = 0;  // one store: seconds pass, the day never completes
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
}
BENCHMARK(BM_DevelopmentFrame_NoDay)->Iterations(kMinute)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace pf::bench

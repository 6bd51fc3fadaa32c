// Twelve games on sale: the first-year career of the clock benchmarks comes back with twelve
// released games of every size on four platforms, at different days and weeks of their sales, so
// that their week ends (pay, the bank's SMS) fall on different frames. Nothing else is in
// progress. Every timed frame sells all twelve: days and weeks, pay, downloads, fans, hype and
// campaign timers, and each game's sales panel.
//
//   BM_SalesFrame_Twelve          seconds and days pass as in play: the average frame
//   BM_SalesFrame_Twelve_NoDay    the same frames with the clock's day held back
#include <benchmark/benchmark.h>

#include <string>

#include "bench/game_frames.h"
#include "bench/late_career.h"
#include "bench/stats.h"
#include "market/reliz_game_script.h"

namespace pf::bench {
namespace {

constexpr int kMinute = 60 * 60;  // one minute of play: no game reaches its twelfth week
constexpr int kGames = kGamesOnSale;

bool onSale(benchmark::State& state) {
  auto* releaseScript = RelizGameScript::get();
  if (releaseScript && releaseScript->Panelgames.size() == kGames &&
      SV().releasedGames.size() == kGames)
    return true;
  state.SkipWithError("the twelve games are not on sale");
  return false;
}

void BM_SalesFrame_Twelve(benchmark::State& state) {
  NewCareer game(":memory:", twelveGamesOnSale);
  if (!onSale(state)) return;
  Counted counted(state, game);
  for (auto _ : state) {
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
  onSale(state);
}
BENCHMARK(BM_SalesFrame_Twelve)->Iterations(kMinute)->ComputeStatistics("min", fastest);

void BM_SalesFrame_Twelve_NoDay(benchmark::State& state) {
  NewCareer game(":memory:", twelveGamesOnSale);
  if (!onSale(state)) return;
  Save& sv = game.sv();
  Counted counted(state, game);
  for (auto _ : state) {
    sv.timeDayDelay = 0;  // one store: seconds pass, the clock's day never completes
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
  onSale(state);
}
BENCHMARK(BM_SalesFrame_Twelve_NoDay)->Iterations(kMinute)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace pf::bench

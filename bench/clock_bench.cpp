// The clock's idle frame: the first in-game year of a new career on the game screen with nothing
// in progress (no contract, no development, no game on sale), stepped at 60 frames a second.
// The career has money for its bills (below the studio offer), and the player reads every news
// article and closes it; that reading is not timed, so every timed frame is one of the clock's.
//
//   BM_IdleFrame_Session / _Loop   seconds and days pass as in play: the average frame, day
//                                  changes and their write-back included
//   BM_IdleFrame_WithinSecond      the floor: frames in which no in-game second passes
//   BM_DayChangeFrame_*            only the frames that change the day (one in 300 in play), on the
//                                  in-memory store and on a store file as the player has it
//   BM_DayWriteBack_FrameShare     what the write-back leaves on the frame: the record's copy
// allocs/frame counts the game thread's operator new calls in the timed loop; days/frame shows
// how often the day changed. The day's write-back is stored by the store's writer thread; the
// day-change benchmarks wait for it between frames (untimed, as in play the next day is five
// seconds away) and report that wait as writer_us: the writer's work per day.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "bench/game_frames.h"
#include "bench/stats.h"

namespace pf::bench {
namespace {

void BM_IdleFrame_Session(benchmark::State& state) {
  NewCareer game;
  Counted counted(state, game);
  for (auto _ : state) {
    game.session.frame(kFrame);
    if (!readNews(state, game)) break;
  }
}
BENCHMARK(BM_IdleFrame_Session)->Iterations(kYear)->ComputeStatistics("min", fastest);

void BM_IdleFrame_Loop(benchmark::State& state) {
  NewCareer game;
  Counted counted(state, game);
  for (auto _ : state) {
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
}
BENCHMARK(BM_IdleFrame_Loop)->Iterations(kYear)->ComputeStatistics("min", fastest);

void BM_IdleFrame_WithinSecond(benchmark::State& state) {
  NewCareer game;
  Save& sv = game.sv();
  Counted counted(state, game);
  for (auto _ : state) {
    sv.secondTime = 0;  // one store: the second never completes
    game.engine.loop.step(kFrame);
  }
}
BENCHMARK(BM_IdleFrame_WithinSecond)->Iterations(kYear)->ComputeStatistics("min", fastest);

// Every timed frame completes a second and the day: the clock's daily update, then the record's
// write-back handed to the store's writer. 300 days, well inside the first year.
void dayChangeFrames(benchmark::State& state, NewCareer& game) {
  using Clock = std::chrono::steady_clock;
  Save& sv = game.sv();
  Clock::duration writer{};
  Counted counted(state, game);
  for (auto _ : state) {
    sv.secondTime = sv.timeOnSec;
    sv.timeDayDelay = ToolBox::SecondTimeDelay;
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
    state.PauseTiming();
    const auto start = Clock::now();
    game.engine.store.flush();
    writer += Clock::now() - start;
    state.ResumeTiming();
  }
  state.counters["writer_us"] =
      benchmark::Counter(std::chrono::duration<double, std::micro>(writer).count(),
                         benchmark::Counter::kAvgIterations);
}

void BM_DayChangeFrame_MemoryStore(benchmark::State& state) {
  NewCareer game;
  dayChangeFrames(state, game);
}
BENCHMARK(BM_DayChangeFrame_MemoryStore)
    ->Iterations(300)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

// The frame's share of the daily write-back alone: the record's copy handed to the writer.
void BM_DayWriteBack_FrameShare(benchmark::State& state) {
  NewCareer game;
  Counted counted(state, game);
  for (auto _ : state) {
    PlayerSaves::instance().storeLater();
    state.PauseTiming();
    game.engine.store.flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DayWriteBack_FrameShare)
    ->Iterations(300)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

// A store file in the temporary folder, removed with its journal files afterwards.
struct TempStore {
  TempStore() {
    char name[] = "/tmp/pixelforge-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path = name;
  }
  ~TempStore() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) unlink((path + suffix).c_str());
  }
  std::string path;
};

void BM_DayChangeFrame_FileStore(benchmark::State& state) {
  TempStore file;
  {
    NewCareer game(file.path);
    dayChangeFrames(state, game);
  }  // the engine, and with it the store, goes before its file
}
BENCHMARK(BM_DayChangeFrame_FileStore)
    ->Iterations(300)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf::bench

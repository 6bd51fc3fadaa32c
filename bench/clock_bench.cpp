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
// allocs/frame counts every operator new of the process in the timed loop; days/frame shows how
// often the day changed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/stats.h"
#include "engine/engine.h"
#include "events/push_sent.h"
#include "game/session.h"
#include "player/times.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace {
std::uint64_t g_allocations = 0;
}

// GCC takes the free() in a replaced operator delete for a mismatch with new; it is the pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pf::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerDay = 300;  // 5 in-game seconds of one real second each
constexpr int kYear = 365 * kFramesPerDay;

// An engine with a new career open on the game screen, as the start tutorial leaves it.
struct NewCareer {
  explicit NewCareer(std::string store = ":memory:")
      : engine(Engine::Options{1, std::move(store), PF_SOURCE_DATA_DIR}), session(engine) {
    Save& s = sv();
    s = Save();
    s.Default();
    s.tutors[0] = true;
    s.money = 300000;  // a year of bills, and short of the 325000 that brings the studio offer
    session.openGame();
  }
  Save& sv() { return PlayerSaves::instance().sv; }
  long dayNumber() {
    const Save& s = sv();
    long days = s.year * 365L + s.day;
    for (int m = 1; m < s.mouth && m <= 12; ++m)
      days += Times::Calendar[static_cast<std::size_t>(m - 1)];
    return days;
  }
  Engine engine;
  Session session;
};

// The player reads the article that paused the game and closes it once its button shows. Not
// timed: the frames spent waiting for the button are paused frames, not the clock's. False when
// the game stays paused (a panel that asks for a choice).
bool readNews(benchmark::State& state, NewCareer& game) {
  if (!ToolBox::pauseBool) return true;
  state.PauseTiming();
  for (int i = 0; i < 600 && ToolBox::pauseBool; ++i) {
    if (auto* p = PushSent::get()) game.engine.ops.press(p->closeButton);
    if (ToolBox::pauseBool) game.engine.loop.step(kFrame);
  }
  state.ResumeTiming();
  if (!ToolBox::pauseBool) return true;
  state.SkipWithError("the game stays paused: a news panel asks for a choice");
  return false;
}

// Allocations and in-game days per timed frame, reported when the benchmark ends.
struct Counted {
  Counted(benchmark::State& s, NewCareer& g)
      : state(s), game(g), allocations(g_allocations), day(g.dayNumber()) {
    if (!ToolBox::GameActive) state.SkipWithError("the career did not start");
  }
  ~Counted() {
    const double days = static_cast<double>(game.dayNumber() - day);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - allocations), benchmark::Counter::kAvgIterations);
    state.counters["days/frame"] = benchmark::Counter(days, benchmark::Counter::kAvgIterations);
  }
  benchmark::State& state;
  NewCareer& game;
  std::uint64_t allocations;
  long day;
};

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
// write-back to the store. 300 days, well inside the first year.
void dayChangeFrames(benchmark::State& state, NewCareer& game) {
  Save& sv = game.sv();
  Counted counted(state, game);
  for (auto _ : state) {
    sv.secondTime = sv.timeOnSec;
    sv.timeDayDelay = ToolBox::SecondTimeDelay;
    game.engine.loop.step(kFrame);
    if (!readNews(state, game)) break;
  }
}

void BM_DayChangeFrame_MemoryStore(benchmark::State& state) {
  NewCareer game;
  dayChangeFrames(state, game);
}
BENCHMARK(BM_DayChangeFrame_MemoryStore)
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
  NewCareer game(file.path);
  dayChangeFrames(state, game);
}
BENCHMARK(BM_DayChangeFrame_FileStore)
    ->Iterations(300)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf::bench
